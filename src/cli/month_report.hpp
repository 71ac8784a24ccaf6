#pragma once

#include <string>

#include "jobs/month_merge.hpp"

namespace calvetor::cli {

// The month's report for people: a line per company and period, in
// aligned columns, the files not read, then the totals.
std::string MonthReportText(const jobs::MonthMergeOutcome& outcome);

// The same as one JSON document.
std::string MonthReportJson(const jobs::MonthMergeOutcome& outcome);

}  // namespace calvetor::cli
