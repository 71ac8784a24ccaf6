#pragma once

#include <filesystem>
#include <string>

#include "jobs/jobs.hpp"

namespace calvetor::cli {

// What `fix` says it did: the copy, each change with its line, record,
// field and columns, what was there and what is there now, the count of
// each kind, and the defects it left.
std::string RepairReportText(const repair::RepairOutcome& outcome, bool dryRun);

// After a merge: how many of the errors found `fix` mends, and the command
// that does it; empty when it mends none.
std::string MendableErrorsHint(const check::Verification& verification,
                               const std::filesystem::path& merged);

}  // namespace calvetor::cli
