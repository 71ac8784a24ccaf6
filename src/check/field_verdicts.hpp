#pragma once

#include <string>
#include <string_view>

#include "check/rules.hpp"
#include "records/layout/field.hpp"

namespace calvetor::check {

// The rule a value of the field breaks with what is expected of it, or
// nothing when it is good.
struct Verdict {
  bool broken = false;
  Rule rule = Rule::NotDigits;
  std::string expected;
  std::string message = {};
};

// What is wrong with a value of the field, in the line it stands in: the
// line gives a registration its state.
Verdict Judge(const layout::Field& field, std::string_view value,
              std::string_view line);

}  // namespace calvetor::check
