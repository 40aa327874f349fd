#pragma once
// Integer rounding as the conversions between pixels and diagram units do it.

#include <cstdint>

namespace eg {

// n / d rounded to the nearest integer, halves to even; d > 0. Exact where a division in
// floating point would not be (50000 * 417 / 100000 is 208.5 and rounds to 208).
constexpr std::int64_t RoundDiv(std::int64_t n, std::int64_t d) {
  std::int64_t q = n / d, r = n % d;
  if (r < 0) {
    r += d;
    --q;
  }
  if (2 * r > d || (2 * r == d && (q & 1) != 0)) ++q;
  return q;
}

}  // namespace eg
