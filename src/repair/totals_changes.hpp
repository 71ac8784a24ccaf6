#pragma once

#include <string>
#include <vector>

#include "repair/repair_report.hpp"

namespace calvetor::repair {

// What each type-90 line written anew changes of the file's own: for
// line i of `written`, the fields that differ from line i of `own` (the
// company, column 126) and the totals it holds that `own` held otherwise
// or not at all; a total `own` held that no line holds any more goes with
// the line of `own` that held it. One list per line of the longer of the
// two.
std::vector<std::vector<TotalsChange>> TotalsChanges(
    const std::vector<std::string>& own,
    const std::vector<std::string>& written);

}  // namespace calvetor::repair
