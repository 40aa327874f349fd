#pragma once
// A text that should hold an integer and does not: raised by the settings and by the helpers
// that read edit boxes, caught where the user is told.

#include <stdexcept>

namespace eg {

class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace eg
