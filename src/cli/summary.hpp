#pragma once

#include <string>

#include "jobs/jobs.hpp"

namespace calvetor::cli {

// Short Portuguese reports printed after a successful run.
std::string MergeSummary(const MergeRequest& request,
                         const MergeOutcome& outcome);
std::string RemovalSummary(const RemovalOutcome& outcome);

}  // namespace calvetor::cli
