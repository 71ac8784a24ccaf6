#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "check/reporter.hpp"
#include "records/record_lines.hpp"

namespace calvetor::check {

// The one finding of a file that is no SINTEGRA text (IsNotSintegra): of
// its lines nothing more is said.
Finding NotSintegraFinding(RecordLines lines);

// The bytes of each line: 126 columns, CR LF, single-byte text.
class LineFormatRules {
 public:
  // A byte-order mark or UTF-16 text at the start of the file: the marks
  // are said once and stripped from `line`. True when the file is UTF-16,
  // whose lines mean nothing to the other rules.
  bool checkStart(CheckedLine& line, Reporter& reporter);
  // A line in UTF-8 is said once for the file, and given to the other
  // rules as Windows-1252 in `decoded`, so its fields are checked where a
  // conversion would put them; with `mayBeUtf8` false it is taken as it is.
  void checkLine(CheckedLine& line, std::string& decoded, Reporter& reporter,
                 bool mayBeUtf8 = true);
  // A wrong line break is said once, at its first line, with the count.
  void finish(Reporter& reporter);

 private:
  bool utf8Said_ = false;
  std::uint64_t otherBreaks_ = 0;
  std::uint64_t firstOtherBreak_ = 0;
  bool lastLineUnended_ = false;
};

}  // namespace calvetor::check
