#pragma once

#include <algorithm>

#include "records/layout/field.hpp"

namespace calvetor {

// The ruler over a report's line, as each toolkit draws it: a tick over
// every column, longer at each fifth and tenth, the numbers of the first
// column and of every tenth, and a faint band over every other ten
// columns, so that a column can be counted from the nearest number.
struct LineRuler {
  // Every record line has this many columns; a longer one is drawn whole.
  static constexpr int kRecordColumns = layout::kRecordWidth;
  static constexpr int kBandColumns = 10;

  enum class Tick { Short, Fifth, Tenth };

  // The columns drawn for a line of `cells` columns.
  static constexpr int columns(int cells) {
    return std::max(kRecordColumns, cells);
  }
  static constexpr Tick tickAt(int column) {
    return column % 10 == 0  ? Tick::Tenth
           : column % 5 == 0 ? Tick::Fifth
                             : Tick::Short;
  }
  static constexpr bool numbered(int column) {
    return column == 1 || column % 10 == 0;
  }
  // The first column of each band: 11, 31, 51…
  static constexpr bool bandStartsAt(int column) {
    return column % (2 * kBandColumns) == kBandColumns + 1;
  }
};

}  // namespace calvetor
