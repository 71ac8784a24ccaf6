#pragma once

#include <string>
#include <vector>

#include "check/check_summary.hpp"
#include "repair/file_repair.hpp"
#include "support/temp_dir.hpp"

namespace calvetor::testing {

// A valid file with accented text in records 10 and 11, in Windows-1252:
// every kind of line the repair mends, none it needs to.
std::vector<std::string> ValidRepairLines();

// The file's bytes repaired through a file in `dir`, and the copy's.
struct RepairedBytes {
  repair::RepairOutcome outcome;
  std::string copy;
  check::Verification check;  // of the copy written
};
RepairedBytes RepairBytes(const TempDir& dir, const std::string& bytes);

}  // namespace calvetor::testing
