#pragma once

#include <string>

#include "check/key_line_run.hpp"
#include "check/reporter.hpp"
#include "records/layout/document_key.hpp"

namespace calvetor::check {

// Documents, items and products written twice, as a file merged with a
// copy of itself has every one of them: a line byte for byte the same as
// an earlier one of its key is an error; the same key with other values
// is a warning, since the file may describe one document two ways.
// Lines are compared with the earlier ones of their type since the last
// line of another keyed type: in a file in order all lines of a type stand
// together, so only one type's keys are kept at a time, and in a file out
// of order the type-order rule says what is wrong first.
// A line's document key and the hashes the repeat rules compare, worked
// out with the line's other prechecks, away from the rules that span the
// file.
struct KeyedLine {
  const layout::DocumentKey* key = nullptr;  // null: a line of no document
  std::uint64_t keyHash = 0;
  std::uint64_t lineHash = 0;
};
KeyedLine KeyLine(std::string_view text);

class RepeatRules {
 public:
  // `orderKey`: the line's place in the order of its type (OrderKey);
  // `keyed`: KeyLine of its text.
  void checkLine(const CheckedLine& line, std::string_view orderKey,
                 const KeyedLine& keyed, Reporter& reporter);
  // As OrderRules::keepKeys.
  void keepKeys() { lines_.keepKeys(); }

 private:
  KeyLineRun lines_;
  unsigned type_ = 0;  // TypeCode of the lines in `lines_`
};

}  // namespace calvetor::check
