#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "flow/month_view.hpp"
#include "jobs/month_plan.hpp"

namespace calvetor {

// One row of the "Agrupar pastas" table and what the flow keeps of it.
struct MonthLine {
  MonthCells cells;
  // The merged file, when its check found problems: "Ver relatório" opens
  // its report.
  std::filesystem::path withFindings;
};

inline constexpr std::string_view kMonthReady = "pronto";
inline constexpr std::string_view kMonthUnpaired = "sem par";
inline constexpr std::string_view kMonthRepeated = "repetido";
inline constexpr std::string_view kMonthUnread = "ilegível";
inline constexpr std::string_view kMonthTaken = "destino já existe";

// The pairs found before anything is written: a row per company and
// period, then one per file that could not be read. A pair whose file is
// already in `destinationFolder` is not ready; no folder, no such check.
std::vector<MonthLine> PlannedLines(
    const jobs::MonthPlan& plan,
    const std::filesystem::path& destinationFolder);
// How many pairs are ready of the rows.
std::size_t ReadyPairs(const std::vector<MonthLine>& lines);
std::string PlannedSummary(const std::vector<MonthLine>& lines);

// The same rows after a run, each with its outcome in the job's words.
std::vector<MonthLine> OutcomeLines(const jobs::MonthMergeOutcome& outcome);
std::string OutcomeSummary(const jobs::MonthMergeOutcome& outcome);

// The table as a spreadsheet opens it: the titles, then the rows.
std::vector<std::string> MonthCsvLines(const std::vector<MonthLine>& lines);

}  // namespace calvetor
