#include "model/stacks.h"

#include <cstring>
#include <vector>

namespace eg {

std::uint16_t TVariantStack::ClampCapacity(std::uint16_t n) {
  if (n < 2) return 2;
  if (n > MaxStackCapacity) return MaxStackCapacity;
  return n;
}

TVariantStack::TVariantStack(std::uint16_t capacity) : capacity_(ClampCapacity(capacity)) {}

TVariantStack::~TVariantStack() = default;

void TVariantStack::Advance() { top_ = top_ == capacity_ - 1 ? 0 : top_ + 1; }
void TVariantStack::StepBack() { top_ = top_ == 0 ? capacity_ - 1 : top_ - 1; }

void TVariantStack::Push(const QVariant& v) {
  if (count_ >= capacity_) {
    entries_[top_].reset();
    --count_;
  }
  entries_[top_] = std::make_unique<QVariant>(v);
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
  v = *entries_[top_];
  entries_[top_].reset();
}

void TVariantStack::SetCapacity(std::uint16_t n) {
  n = ClampCapacity(n);
  if (count_ == 0) {
    capacity_ = n;
    top_ = 0;
    return;
  }
  std::vector<QVariant> held;  // newest first
  while (count_ > 0) {
    QVariant v;
    --count_;
    StepBack();
    held.push_back(*entries_[top_]);
    entries_[top_].reset();
  }
  capacity_ = n;
  top_ = 0;
  const bool clean = clean_;
  const QVariant prime = prime_;
  clean_ = false;  // pushing back must not touch the prime
  for (auto it = held.rbegin(); it != held.rend(); ++it) Push(*it);
  clean_ = clean;
  prime_ = prime;
}

TAnyValueStack::TAnyValueStack(std::uint16_t capacity) : TVariantStack(capacity) {}

TAnyValueStack::~TAnyValueStack() = default;

void TAnyValueStack::Push(const void* buf, std::uint16_t size) {
  if (count_ >= capacity_) {
    blocks_[top_].reset();
    --count_;
  }
  auto block = std::make_unique<unsigned char[]>(size ? size : 1);
  std::memcpy(block.get(), buf, size);
  blocks_[top_] = std::move(block);
  ++count_;
  Advance();
  if (clean_) {
    primeBlock_ = std::make_unique<unsigned char[]>(size ? size : 1);
    std::memcpy(primeBlock_.get(), buf, size);
    primeSize_ = size;
    clean_ = false;
  }
}

void TAnyValueStack::Pop(void* buf, std::uint16_t size) {
  if (count_ == 0)
    throw EStackError(clean_ ? "TAnyValueStack ERROR: Pop(x) called under clean stack"
                             : "TAnyValueStack ERROR: Pop(x) called under empty stack");
  --count_;
  StepBack();
  std::memcpy(buf, blocks_[top_].get(), size);
  blocks_[top_].reset();
}

void TAnyValueStack::DiscardAll() {
  while (count_ > 0) {
    --count_;
    StepBack();
    blocks_[top_].reset();
  }
}

void TAnyValueStack::PopPrime(void* buf, std::uint16_t size) {
  if (clean_) throw EStackError("TAnyValueStack ERROR: PopPrime is down for clean stack");
  DiscardAll();
  std::memcpy(buf, primeBlock_.get(), size < primeSize_ ? size : primeSize_);
}

void TAnyValueStack::Clear() {
  if (clean_) return;
  DiscardAll();
  primeBlock_.reset();
  primeSize_ = 0;
  clean_ = true;
}

void TAnyValueStack::SetCapacity(std::uint16_t n) {
  n = ClampCapacity(n);
  if (count_ == 0) {
    capacity_ = n;
    return;
  }
  std::vector<std::unique_ptr<unsigned char[]>> held;  // oldest first
  std::uint16_t idx = top_;
  for (std::uint16_t i = 0; i < count_; ++i) idx = idx == 0 ? capacity_ - 1 : idx - 1;
  for (std::uint16_t i = 0; i < count_; ++i) {
    held.push_back(std::move(blocks_[idx]));
    idx = idx == capacity_ - 1 ? 0 : idx + 1;
  }
  top_ = 0;
  const std::size_t drop = held.size() > n ? held.size() - n : 0;
  capacity_ = n;
  for (std::size_t i = drop; i < held.size(); ++i) {
    blocks_[top_] = std::move(held[i]);
    Advance();
  }
  count_ = static_cast<std::uint16_t>(count_ - drop);
}

}  // namespace eg
