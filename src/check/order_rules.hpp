#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "check/last_key.hpp"
#include "check/reporter.hpp"

namespace calvetor::check {

// The order of the lines inside a type (documents by date, items by
// document and item, fiscal printer lines by day, equipment and subtype,
// products by code). A warning: how strictly the validator checks it is
// not known.
class OrderRules {
 public:
  // `key` and `words` as FillOrderKey gives them for the line, words
  // empty for a line without an order; `key` stays as it is until the
  // next line or `keepKeys`.
  void checkLine(const CheckedLine& line, std::string_view key,
                 std::string_view words, Reporter& reporter);
  // Copies the key it still reads before its bytes change.
  void keepKeys() { previousKey_.keep(); }

 private:
  static constexpr unsigned kNoType = ~0u;
  unsigned previousType_ = kNoType;  // TypeCode
  LentKey previousKey_;
  std::uint64_t previousLine_ = 0;
};

}  // namespace calvetor::check
