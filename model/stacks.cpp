/*
 * Two bounded stacks, one of QVariant values and one of copied byte blocks, each kept in a ring
 * where a push onto a full stack drops the oldest entry. top_ is the slot the next push fills,
 * count_ the number of entries behind it, and Advance and StepBack wrap top_ at capacity_. While
 * clean_ is set, the next push also saves a copy as the prime, which lies outside the ring and
 * outlasts both pops and dropped entries.
 */
#include "model/stacks.h"

#include <cstring>
#include <utility>
#include <vector>

namespace eg {

std::uint16_t TVariantStack::ClampCapacity(std::uint16_t n) {
  if (n < MinStackCapacity) return MinStackCapacity;
  if (n > MaxStackCapacity) return MaxStackCapacity;
  return n;
}

TVariantStack::TVariantStack(std::uint16_t capacity) : capacity_(ClampCapacity(capacity)) {}

TVariantStack::~TVariantStack() = default;

// With a capacity of 4, top_ goes from 3 to 0 here, and StepBack takes it from 0 to 3.
void TVariantStack::Advance() { top_ = top_ == capacity_ - 1 ? 0 : top_ + 1; }
void TVariantStack::StepBack() { top_ = top_ == 0 ? capacity_ - 1 : top_ - 1; }

void TVariantStack::Push(const QVariant& v) {
  auto entry = std::make_unique<QVariant>(v);  // before anything changes
  EnsureRing(entries_);
  // In a full ring the next slot to fill holds the oldest entry: with a capacity of 3, after A, B,
  // C top_ is back at A, and D replaces it.
  if (count_ >= capacity_) {
    entries_[top_].reset();  // the oldest
    --count_;
  }
  entries_[top_] = std::move(entry);
  ++count_;
  Advance();
  if (clean_) {
    prime_ = v;
    clean_ = false;
  }
}

void TVariantStack::Pop(QVariant& v) {
  if (count_ == 0)
    throw EStackError(clean_ ? "TVariantStack ERROR: Pop(x) called under clean stack"
                             : "TVariantStack ERROR: Pop(x) called under empty stack");
  --count_;
  StepBack();
  v = std::move(*entries_[top_]);
  entries_[top_].reset();
}

void TVariantStack::SetCapacity(std::uint16_t n) {
  n = ClampCapacity(n);
  std::vector<QVariant> held;  // newest first
  held.reserve(count_);
  // Emptied under the old capacity, since StepBack wraps by it; only then may capacity_ change.
  while (count_ > 0) {
    --count_;
    StepBack();
    held.push_back(std::move(*entries_[top_]));
    entries_[top_].reset();
  }
  capacity_ = n;
  top_ = 0;
  // Pushing back oldest first drops what no longer fits; it must not touch the prime.
  const bool clean = clean_;
  // Push would take the first entry put back for a new prime if clean_ were set.
  clean_ = false;
  for (auto it = held.rbegin(); it != held.rend(); ++it) Push(*it);
  clean_ = clean;
}

TAnyValueStack::TAnyValueStack(std::uint16_t capacity) : TVariantStack(capacity) {}

TAnyValueStack::~TAnyValueStack() = default;

TAnyValueStack::TBlock TAnyValueStack::CopyBlock(const void* buf, std::uint16_t size) {
  TBlock block;
  // An empty block still owns one byte, so Bytes is not null, and buf is not read.
  block.Bytes = std::make_unique<unsigned char[]>(size ? size : 1);
  block.Size = size;
  if (size) std::memcpy(block.Bytes.get(), buf, size);
  return block;
}

void TAnyValueStack::CopyOut(const TBlock& block, void* buf, std::uint16_t size) {
  // Copies the shorter of the two lengths; the rest of a longer buf keeps its contents.
  const std::uint16_t n = size < block.Size ? size : block.Size;
  if (n) std::memcpy(buf, block.Bytes.get(), n);
}

void TAnyValueStack::Push(const void* buf, std::uint16_t size) {
  TBlock block = CopyBlock(buf, size);
  TBlock prime = clean_ ? CopyBlock(buf, size) : TBlock{};  // allocate all before changing state
  EnsureRing(blocks_);
  if (count_ >= capacity_) {
    blocks_[top_] = TBlock{};  // the oldest
    --count_;
  }
  blocks_[top_] = std::move(block);
  ++count_;
  Advance();
  if (clean_) {
    primeBlock_ = std::move(prime);
    clean_ = false;
  }
}

void TAnyValueStack::Pop(void* buf, std::uint16_t size) {
  if (count_ == 0)
    throw EStackError(clean_ ? "TAnyValueStack ERROR: Pop(x) called under clean stack"
                             : "TAnyValueStack ERROR: Pop(x) called under empty stack");
  --count_;
  StepBack();
  // The block is dropped afterwards, so bytes that did not fit into buf are lost.
  CopyOut(blocks_[top_], buf, size);
  blocks_[top_] = TBlock{};
}

void TAnyValueStack::DiscardAll() {
  while (count_ > 0) {
    --count_;
    StepBack();
    blocks_[top_] = TBlock{};
  }
}

void TAnyValueStack::PopPrime(void* buf, std::uint16_t size) {
  if (clean_) throw EStackError("TAnyValueStack ERROR: PopPrime is down for clean stack");
  // The prime and clean_ stay as they are, so PopPrime can be called again and gives the same
  // bytes.
  DiscardAll();
  CopyOut(primeBlock_, buf, size);
}

void TAnyValueStack::Clear() {
  if (clean_) return;
  DiscardAll();
  primeBlock_ = TBlock{};
  // The next push now sets a new prime.
  clean_ = true;
}

void TAnyValueStack::SetCapacity(std::uint16_t n) {
  n = ClampCapacity(n);
  std::vector<TBlock> held;  // oldest first
  held.reserve(count_);
  std::uint16_t idx = top_;
  // Walks back from top_ to the oldest entry. With a capacity of 4, top_ = 1 and count_ = 3, idx
  // goes 0, 3, 2, and the entries are then taken from slots 2, 3, 0. This needs the old capacity_.
  for (std::uint16_t i = 0; i < count_; ++i) idx = idx == 0 ? capacity_ - 1 : idx - 1;
  for (std::uint16_t i = 0; i < count_; ++i) {
    held.push_back(std::move(blocks_[idx]));
    idx = idx == capacity_ - 1 ? 0 : idx + 1;
  }
  // Top restarts at 0 also for an empty stack: left where it was, it could lie beyond the
  // new capacity and the ring would run past its end.
  top_ = 0;
  capacity_ = n;
  if (!held.empty()) EnsureRing(blocks_);
  // The oldest entries go first: 5 held with n = 3 skips 2. Blocks are moved in directly, not
  // through Push, so clean_ and the prime are not touched.
  const std::size_t drop = held.size() > n ? held.size() - n : 0;
  for (std::size_t i = drop; i < held.size(); ++i) {
    blocks_[top_] = std::move(held[i]);
    Advance();
  }
  count_ = static_cast<std::uint16_t>(held.size() - drop);
}

}  // namespace eg
