/*
 * Exercises two stacks of limited capacity, TVariantStack for QVariant values and TAnyValueStack
 * for copied blocks of bytes. Each keeps its entries in a ring that forgets the oldest when full,
 * and holds apart from it the prime, the first value pushed since construction or the last Clear.
 * A stack without entries is therefore either clean, with no prime yet, or merely empty, with the
 * prime still held, and the error texts tell the two apart. Fixed scenarios come first; a random
 * run then compares TAnyValueStack with a simple model after every step.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <optional>
#include <random>
#include <string>

#include "model/DiagrmsFormat.h"
#include "model/stacks.h"

namespace eg {
namespace {

// The texts are compared literally. "Clean" means nothing was pushed since construction or Clear,
// "empty" that the entries have run out.
constexpr const char* kVariantClean = "TVariantStack ERROR: Pop(x) called under clean stack";
constexpr const char* kVariantEmpty = "TVariantStack ERROR: Pop(x) called under empty stack";
constexpr const char* kAnyClean = "TAnyValueStack ERROR: Pop(x) called under clean stack";
constexpr const char* kAnyEmpty = "TAnyValueStack ERROR: Pop(x) called under empty stack";
// PopPrime has no text for an empty stack, since one that is empty but not clean can still give
// its prime.
constexpr const char* kPrimeClean = "TAnyValueStack ERROR: PopPrime is down for clean stack";

// Turns a raised EStackError into its text so that it can be compared in one line. The marker
// makes a missing error show up as a mismatch; an exception of another type passes through and
// fails the test.
template <typename F>
std::string ErrorOf(F&& f) {
  try {
    f();
  } catch (const EStackError& e) {
    return e.what();
  }
  return "<no EStackError>";
}

// Blocks of one int keep the scenarios readable.
void Push(TAnyValueStack& s, int v) { s.Push(&v, sizeof v); }
// Starts from -1, a value no scenario pushes, so a Pop that copies nothing is noticed.
int Pop(TAnyValueStack& s) {
  int v = -1;
  s.Pop(&v, sizeof v);
  return v;
}
int PopPrime(TAnyValueStack& s) {
  int v = -1;
  s.PopPrime(&v, sizeof v);
  return v;
}
// toInt also converts numeric strings, so this serves the tests that push text such as "7".
int Pop(TVariantStack& s) {
  QVariant v;
  s.Pop(v);
  return v.toInt();
}

// Conditions that must hold between any two operations. Top is a slot index and wraps, so it stays
// below Capacity even when the ring is full.
void ExpectRingInvariants(const TVariantStack& s) {
  EXPECT_GE(s.Capacity(), MinStackCapacity);
  EXPECT_LE(s.Capacity(), MaxStackCapacity);
  EXPECT_LE(s.Count(), s.Capacity());
  EXPECT_LT(s.Top(), s.Capacity());
  EXPECT_EQ(s.IsEmpty(), s.Count() == 0);
  // Holds one way only: a clean stack has no entries, but a stack without entries need not be
  // clean.
  if (s.Clean()) {
    EXPECT_EQ(s.Count(), 0);
  }
}

// ---- Capacity

struct CapacityCase {
  std::uint16_t asked;
  std::uint16_t held;
};
void PrintTo(const CapacityCase& c, std::ostream* os) { *os << c.asked; }

class StackCapacity : public ::testing::TestWithParam<CapacityCase> {};

// The constructor and SetCapacity must apply the same limits, in both classes.
TEST_P(StackCapacity, IsClampedInto2To1024) {
  const CapacityCase c = GetParam();
  EXPECT_EQ(TVariantStack(c.asked).Capacity(), c.held);
  EXPECT_EQ(TAnyValueStack(c.asked).Capacity(), c.held);
  // 100 is not among the expected results, so a SetCapacity that did nothing would fail every
  // case.
  TVariantStack v(100);
  v.SetCapacity(c.asked);
  EXPECT_EQ(v.Capacity(), c.held);
  TAnyValueStack a(100);
  a.SetCapacity(c.asked);
  EXPECT_EQ(a.Capacity(), c.held);
}

// The cases sit on both sides of each limit, and 65535 is the largest value the 16-bit argument
// can carry.
INSTANTIATE_TEST_SUITE_P(Values, StackCapacity,
                         ::testing::Values(CapacityCase{0, 2}, CapacityCase{1, 2}, CapacityCase{2, 2},
                                           CapacityCase{3, 3}, CapacityCase{128, 128}, CapacityCase{1024, 1024},
                                           CapacityCase{1025, 1024}, CapacityCase{5000, 1024},
                                           CapacityCase{65535, 1024}),
                         [](const auto& info) { return "Asked" + std::to_string(info.param.asked); });

// The requested 0 becomes 2, so the third push forgets 1. After two pops the error is the one for
// empty, not clean, because the prime is still held.
TEST(TAnyValueStackTest, CapacityOfTwoHoldsTwo) {
  TAnyValueStack s(0);
  for (int v : {1, 2, 3}) Push(s, v);
  EXPECT_EQ(s.Count(), 2);
  EXPECT_EQ(Pop(s), 3);
  EXPECT_EQ(Pop(s), 2);
  EXPECT_EQ(ErrorOf([&] { Pop(s); }), kAnyEmpty);
}

// ---- The documented scenarios

TEST(TAnyValueStackTest, FullRingForgetsTheOldestButKeepsThePrime) {
  // Pushing D into the full ring drops A from the entries, but A was the first push and so stays
  // available as the prime.
  TAnyValueStack s(3);
  for (int v : {'A', 'B', 'C', 'D'}) Push(s, v);
  EXPECT_EQ(s.Count(), 3);
  EXPECT_EQ(Pop(s), 'D');
  EXPECT_EQ(Pop(s), 'C');
  EXPECT_EQ(Pop(s), 'B');
  EXPECT_EQ(ErrorOf([&] { Pop(s); }), kAnyEmpty);
  EXPECT_EQ(PopPrime(s), 'A');
  ExpectRingInvariants(s);
}

TEST(TAnyValueStackTest, NewStackRaisesTheCleanMessages) {
  TAnyValueStack s(10);
  // Both failed calls must leave the state alone, as the checks after them confirm.
  EXPECT_EQ(ErrorOf([&] { Pop(s); }), kAnyClean);
  EXPECT_EQ(ErrorOf([&] { PopPrime(s); }), kPrimeClean);
  EXPECT_TRUE(s.Clean());
  EXPECT_TRUE(s.IsEmpty());
}

TEST(TAnyValueStackTest, PrimeOutlivesPopsUntilClear) {
  TAnyValueStack s(10);
  Push(s, 1);
  EXPECT_EQ(Pop(s), 1);
  EXPECT_FALSE(s.Clean());
  EXPECT_EQ(ErrorOf([&] { Pop(s); }), kAnyEmpty);
  EXPECT_EQ(PopPrime(s), 1);
  EXPECT_EQ(PopPrime(s), 1);  // the prime stays held
  s.Clear();
  EXPECT_TRUE(s.Clean());
  EXPECT_EQ(ErrorOf([&] { PopPrime(s); }), kPrimeClean);
  EXPECT_EQ(ErrorOf([&] { Pop(s); }), kAnyClean);
}

// Taking the prime discards 2 and 3 as well, yet the prime itself is kept, so the stack is empty
// without being clean.
TEST(TAnyValueStackTest, PopPrimeEmptiesTheStackButLeavesItNotClean) {
  TAnyValueStack s(10);
  for (int v : {1, 2, 3}) Push(s, v);
  EXPECT_EQ(PopPrime(s), 1);
  EXPECT_TRUE(s.IsEmpty());
  EXPECT_FALSE(s.Clean());
  EXPECT_EQ(ErrorOf([&] { Pop(s); }), kAnyEmpty);
  Push(s, 4);  // not a new prime
  EXPECT_EQ(PopPrime(s), 1);
}

// Clear drops the prime along with the entries, which is what lets the next push become a new one.
TEST(TAnyValueStackTest, FirstPushAfterClearIsTheNewPrime) {
  TAnyValueStack s(10);
  Push(s, 1);
  Push(s, 2);
  s.Clear();
  EXPECT_TRUE(s.IsEmpty());
  s.Clear();  // harmless on a clean stack
  Push(s, 3);
  Push(s, 4);
  EXPECT_EQ(PopPrime(s), 3);
}

// Of 1 to 5 only 4 and 5 survive the cut to two slots. The prime is still 1, though its entry is
// long gone.
TEST(TAnyValueStackTest, ShrinkingKeepsTheNewestInOrder) {
  TAnyValueStack s(10);
  for (int v = 1; v <= 5; ++v) Push(s, v);
  s.SetCapacity(2);
  EXPECT_EQ(s.Count(), 2);
  ExpectRingInvariants(s);
  Push(s, 6);  // full: forgets 4
  EXPECT_EQ(Pop(s), 6);
  EXPECT_EQ(Pop(s), 5);
  EXPECT_TRUE(s.IsEmpty());
  EXPECT_EQ(PopPrime(s), 1);
}

TEST(TAnyValueStackTest, GrowingAWrappedRingKeepsEveryBlock) {
  TAnyValueStack s(3);
  for (int v = 1; v <= 5; ++v) Push(s, v);  // holds 3, 4, 5 with Top inside the ring
  // Five pushes into three slots left them holding 4, 5, 3. Growing has to put them back in order
  // of age, or 6 and 7 would be added in the wrong place.
  s.SetCapacity(5);
  Push(s, 6);
  Push(s, 7);
  EXPECT_EQ(s.Count(), 5);
  Push(s, 8);  // forgets 3
  for (int v = 8; v >= 4; --v) EXPECT_EQ(Pop(s), v);
  EXPECT_TRUE(s.IsEmpty());
}

// Eight pushes into five slots leave Top at 8 mod 5 = 3, and five pops bring it round to 3 again.
// A ring of two has no slot 3, so shrinking must reset Top even when there is nothing to move.
TEST(TAnyValueStackTest, ShrinkingAnEmptyStackRestartsTheRing) {
  TAnyValueStack s(5);
  for (int v = 1; v <= 8; ++v) Push(s, v);
  for (int i = 0; i < 5; ++i) Pop(s);  // empty, Top left at 3
  s.SetCapacity(2);
  ExpectRingInvariants(s);
  for (int v = 0; v < 3000; ++v) Push(s, v);  // would walk off the ring if Top stayed at 3
  ExpectRingInvariants(s);
  EXPECT_EQ(Pop(s), 2999);
  EXPECT_EQ(Pop(s), 2998);
  EXPECT_EQ(PopPrime(s), 1);
}

// Fills unused fields, non-ASCII text and a string of full length, so that a copy made field by
// field or stopping at a terminator would differ in memcmp.
TEST(TAnyValueStackTest, CopiesStateBlocksByteForByte) {
  TLineData line{};
  line.VertexCount = 3;
  line.Unused[1] = 0xAB;
  line.Vertices[2] = {100000, -7};
  line.MatterUnder.Assign("\xC6\xE8\xE4\xEA\xEE\xF1\xF2\xFC");  // Windows-1251
  line.AlloyFile.Length = 255;
  std::memset(line.AlloyFile.Chars, 'z', sizeof line.AlloyFile.Chars);
  TAnyValueStack s(128);
  s.Push(&line, sizeof line);
  // The second block differs from the first, which shows that Pop returns the newest while the
  // prime keeps its own copy of the oldest.
  TLineData changed = line;
  changed.VertexCount = 7;
  s.Push(&changed, sizeof changed);

  TLineData out{};
  s.Pop(&out, sizeof out);
  EXPECT_EQ(std::memcmp(&out, &changed, sizeof out), 0);
  s.PopPrime(&out, sizeof out);
  EXPECT_EQ(std::memcmp(&out, &line, sizeof out), 0);
}

// The buffer is larger than the stored block: only the two bytes held may be written, and the 0xEE
// filling shows that the rest was not touched.
TEST(TAnyValueStackTest, PopNeverCopiesMoreThanTheBlockHolds) {
  TAnyValueStack s(4);
  const unsigned char small[2] = {1, 2};
  s.Push(small, sizeof small);
  unsigned char out[8];
  std::memset(out, 0xEE, sizeof out);
  s.Pop(out, sizeof out);
  EXPECT_EQ(out[0], 1);
  EXPECT_EQ(out[1], 2);
  EXPECT_EQ(out[2], 0xEE);
  std::memset(out, 0xEE, sizeof out);
  s.PopPrime(out, sizeof out);
  EXPECT_EQ(out[1], 2);
  EXPECT_EQ(out[2], 0xEE);
  s.Push(nullptr, 0);  // an empty block is allowed
  s.Pop(out, sizeof out);
}

// ---- TVariantStack

TEST(TVariantStackTest, RingAndMessages) {
  TVariantStack s(3);
  EXPECT_EQ(ErrorOf([&] { Pop(s); }), kVariantClean);
  for (int v : {'A', 'B', 'C', 'D'}) s.Push(v);
  // Prime only reads: unlike PopPrime it leaves the entries in place, so the pops below still give
  // D, C and B.
  EXPECT_EQ(s.Prime().toInt(), 'A');
  EXPECT_EQ(Pop(s), 'D');
  EXPECT_EQ(Pop(s), 'C');
  EXPECT_EQ(Pop(s), 'B');
  EXPECT_EQ(ErrorOf([&] { Pop(s); }), kVariantEmpty);
  EXPECT_FALSE(s.Clean());
  EXPECT_EQ(s.Prime().toInt(), 'A');
  ExpectRingInvariants(s);
}

// Cutting 1 to 6 down to three slots keeps 4, 5 and 6. The push of 7 then forgets 4, so the pops
// give 7, 6, 5.
TEST(TVariantStackTest, SetCapacityKeepsTheNewestAndThePrime) {
  TVariantStack s(10);
  for (int v = 1; v <= 6; ++v) s.Push(QString::number(v));
  s.SetCapacity(3);
  EXPECT_EQ(s.Count(), 3);
  EXPECT_EQ(s.Top(), 0);  // full again: Top indexes the oldest
  EXPECT_FALSE(s.Clean());
  EXPECT_EQ(s.Prime().toString(), "1");
  s.Push(QStringLiteral("7"));
  for (int v = 7; v >= 5; --v) EXPECT_EQ(Pop(s), v);
  EXPECT_EQ(ErrorOf([&] { Pop(s); }), kVariantEmpty);

  // Changing the capacity of an unused stack must not make it count as used.
  TVariantStack empty(10);
  empty.SetCapacity(4);
  EXPECT_TRUE(empty.Clean());
  EXPECT_EQ(ErrorOf([&] { Pop(empty); }), kVariantClean);
}

// ---- Against a plain model: random operations, the same answers, every invariant kept, and
// no state change when an operation raises.

struct TModel {
  // The newest entry is at the back, so forgetting the oldest is pop_front.
  std::deque<int> entries;
  // No value stands for a clean stack.
  std::optional<int> prime;
  std::uint16_t capacity;
  static std::uint16_t Clamp(std::uint16_t n) { return n < 2 ? 2 : n > 1024 ? 1024 : n; }
};

// Runs after every step, including those that raised, which is how a state change during a failed
// call would be found.
void ExpectSame(const TAnyValueStack& s, const TModel& m) {
  EXPECT_EQ(s.Count(), m.entries.size());
  EXPECT_EQ(s.Capacity(), m.capacity);
  EXPECT_EQ(s.Clean(), !m.prime.has_value());
  ExpectRingInvariants(s);
}

TEST(TAnyValueStackTest, BehavesLikeABoundedDequeWithAPrime) {
  // A fixed seed, with plain remainders instead of library distributions, gives the same sequence
  // on every run, so a reported round and step can be repeated.
  std::mt19937 rng(1222);
  for (int round = 0; round < 40; ++round) {
    // 0 to 11 includes values that need clamping and keeps the ring small enough to wrap many
    // times in 400 steps.
    const std::uint16_t capacity = static_cast<std::uint16_t>(rng() % 12);
    TAnyValueStack s(capacity);
    TModel m{{}, std::nullopt, TModel::Clamp(capacity)};
    for (int step = 0; step < 400; ++step) {
      // Out of 20 values, 9 push, 6 pop, 2 take the prime, 1 clears and 2 change the capacity.
      // Pushes outnumber pops, so the ring often fills up.
      const unsigned op = rng() % 20;
      if (op < 9) {
        const int v = static_cast<int>(rng() % 100000);
        Push(s, v);
        // Room is made before the new value goes in, so the model never exceeds its capacity.
        if (m.entries.size() == m.capacity) m.entries.pop_front();
        m.entries.push_back(v);
        if (!m.prime) m.prime = v;
      } else if (op < 15) {
        if (m.entries.empty()) {
          EXPECT_EQ(ErrorOf([&] { Pop(s); }), m.prime ? kAnyEmpty : kAnyClean);
        } else {
          EXPECT_EQ(Pop(s), m.entries.back());
          m.entries.pop_back();
        }
      } else if (op < 17) {
        if (!m.prime) {
          EXPECT_EQ(ErrorOf([&] { PopPrime(s); }), kPrimeClean);
        } else {
          EXPECT_EQ(PopPrime(s), *m.prime);
          // Only the entries go; the model's prime stays set, as it does in the stack.
          m.entries.clear();
        }
      } else if (op < 18) {
        s.Clear();
        m.entries.clear();
        m.prime.reset();
      } else {
        // 0 to 13 covers shrinking, growing and requests below the minimum.
        const std::uint16_t n = static_cast<std::uint16_t>(rng() % 14);
        s.SetCapacity(n);
        m.capacity = TModel::Clamp(n);
        while (m.entries.size() > m.capacity) m.entries.pop_front();
      }
      ExpectSame(s, m);
      // EXPECT only records a mismatch. Stopping at the first one avoids a flood of follow-on
      // failures and names the step where the two parted.
      if (HasFailure()) FAIL() << "round " << round << ", step " << step;
    }
  }
}

}  // namespace
}  // namespace eg
