#pragma once
// A point: pixels, diagram units or user values, as each operation says. At the bottom of the
// layers, so that the pictures and the file format share it without knowing each other.

#include <cstdint>

namespace eg {

struct TPoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  bool operator==(const TPoint&) const = default;
};

}  // namespace eg
