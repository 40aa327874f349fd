#pragma once
// Bounded undo histories that also keep the very first snapshot (the prime).

#include <QVariant>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace eg {

class EStackError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

constexpr std::uint16_t MinStackCapacity = 2;
constexpr std::uint16_t MaxStackCapacity = 1024;

// The ring of variant values: Count entries, the newest at Top - 1 (wrapping), at most
// Capacity (2..1024); full, a push forgets the oldest. The first push after creation also
// keeps a copy apart from the ring, the prime.
class TVariantStack {
 public:
  explicit TVariantStack(std::uint16_t capacity);
  virtual ~TVariantStack();
  TVariantStack(const TVariantStack&) = delete;
  TVariantStack& operator=(const TVariantStack&) = delete;

  void Push(const QVariant& v);
  void Pop(QVariant& v);
  bool IsEmpty() const { return count_ == 0; }
  virtual void SetCapacity(std::uint16_t n);

  std::uint16_t Count() const { return count_; }
  std::uint16_t Capacity() const { return capacity_; }
  std::uint16_t Top() const { return top_; }
  bool Clean() const { return clean_; }
  const QVariant& Prime() const { return prime_; }

 protected:
  static std::uint16_t ClampCapacity(std::uint16_t n);
  void Advance();
  void StepBack();
  // The ring's slots are made on the first push: most elements are never edited, and a
  // diagram may hold tens of thousands of them.
  template <class T>
  void EnsureRing(std::vector<T>& ring) const {
    if (ring.size() < capacity_) ring.resize(capacity_);
  }

  std::uint16_t count_ = 0;
  std::uint16_t capacity_ = 2;
  std::uint16_t top_ = 0;
  bool clean_ = true;

 private:
  std::vector<std::unique_ptr<QVariant>> entries_;  // Capacity slots once pushed to
  QVariant prime_;
};

// Stores blocks of raw bytes. The caller names the size on every push and pop and uses one
// size for all blocks of a stack; a pop never copies more than the block holds.
class TAnyValueStack : public TVariantStack {
 public:
  explicit TAnyValueStack(std::uint16_t capacity);
  ~TAnyValueStack() override;

  void Push(const void* buf, std::uint16_t size);
  void Pop(void* buf, std::uint16_t size);
  void PopPrime(void* buf, std::uint16_t size);
  void Clear();
  void SetCapacity(std::uint16_t n) override;

 private:
  struct TBlock {
    std::unique_ptr<unsigned char[]> Bytes;
    std::uint16_t Size = 0;
  };
  static TBlock CopyBlock(const void* buf, std::uint16_t size);
  static void CopyOut(const TBlock& block, void* buf, std::uint16_t size);
  void DiscardAll();

  std::vector<TBlock> blocks_;  // Capacity slots once pushed to
  TBlock primeBlock_;
};

}  // namespace eg
