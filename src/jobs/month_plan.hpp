#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "jobs/month_merge.hpp"

namespace calvetor::jobs {

// A pair to merge: where its row stands, its inputs and their bytes.
struct MonthPair {
  std::size_t row = 0;
  std::filesystem::path origin;
  std::filesystem::path secondary;
  std::uint64_t bytes = 0;
};

// Both folders listed and their files paired, before anything is written.
struct MonthPlan {
  MonthMergeOutcome outcome;     // the rows with what is known before a merge
  std::vector<MonthPair> pairs;  // in the order of the rows
};

MonthPlan PlanMonth(const MonthMergeRequest& request);

}  // namespace calvetor::jobs
