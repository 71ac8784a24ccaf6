#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "check/field_shapes.hpp"
#include "records/layout/record_layout.hpp"
#include "repair/repair_report.hpp"
#include "repair/source_lines.hpp"
#include "repair/windows1252_text.hpp"

namespace calvetor::repair {

// Mends what one line shows by itself: its encoding, its length, numeric
// fields filled with blanks on the left. Lines of no record type are only
// converted. The line's length and blanks are mended only when every field
// of the line so mended has its shape: blanks past column 126 of a line
// whose fields stand shifted are no padding, and that line stays as it is,
// told as not mended. Meant for every line of a file, so a line that needs
// nothing costs no copy.
class LineRepair {
 public:
  // `swaps`: the characters that the reading already replaced (a UTF-16
  // file's). Tells `report` of each change when it is not null. The view
  // lasts until the next call.
  std::string_view repair(const SourceLine& line,
                          const std::vector<CharacterSwap>& swaps,
                          RepairReport* report);

 private:
  std::string_view convert(const SourceLine& line, RepairReport* report);
  // Each returns the line mended, `text` itself when it needs nothing,
  // and keeps what it changed in changes_ when told to.
  std::string_view fitLength(std::string_view text, std::uint64_t number);
  std::string_view zeroFill(std::string_view text, std::uint64_t number);
  // The mends of the line, when its fields so mended have their shape.
  std::string_view mend(std::string_view text, std::uint64_t number,
                        RepairReport* report);
  void tellSwaps(const std::vector<CharacterSwap>& swaps, std::string_view text,
                 std::uint64_t number, RepairReport& report) const;
  // Puts `text` in a buffer of this object's, unless it is there already.
  std::string& own(std::string_view text);

  std::string buffer_;
  std::string other_;
  // The line mended, apart from the converted one: a mend refused leaves
  // the converted line as it was.
  std::string mended_;
  bool tell_ = false;
  std::vector<Repair> changes_;
  std::vector<CharacterSwap> swaps_;
  // The first columns of the number fields of the layout met last: lines
  // of a type come together.
  const layout::RecordLayout* numbersLayout_ = nullptr;
  check::ColumnSet numberStarts_;
};

}  // namespace calvetor::repair
