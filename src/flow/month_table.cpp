/*
 * Turns a month's plan or its outcome into the rows, summary and CSV lines that the month window
 * shows and saves. Both kinds of row are built by the same helpers: one row per entry of the job,
 * then one per unread file. The functions keep no state. The situation cell is more than display
 * text, since ReadyPairs counts by it and the flow decides from that count whether a run may
 * start.
 */
#include "flow/month_table.hpp"

#include <algorithm>
#include <system_error>

#include "flow/report_export.hpp"
#include "records/counted_text.hpp"
#include "records/people_numbers.hpp"

namespace calvetor {
namespace {

using jobs::MonthOutcome;
using jobs::MonthRow;

// The order of the values has to match kMonthColumnTitles, as the cells are placed by position.
MonthCells CellsOf(const MonthRow& row, std::string situation) {
  return {row.companyName,
          CnpjForPeople(row.key.cnpj),
          row.key.period,
          jobs::MonthFileNames(row.origins),
          jobs::MonthFileNames(row.secondaries),
          std::move(situation)};
}

// A file not read has no company nor period; its name stands in its
// folder's column.
MonthLine UnreadLine(const jobs::UnreadFile& file) {
  MonthLine line;
  const bool origin = file.folder == jobs::MonthFolder::Origins;
  // Cells 3, 4 and 5 are Origem, Secundário and Situação. An unread origin fills cell 3 and leaves
  // 4 empty, a secondary the reverse; cells 0 to 2 stay empty.
  line.cells[3] = origin ? file.name : std::string();
  line.cells[4] = origin ? std::string() : file.name;
  line.cells[5] = std::string(kMonthUnread) + ": " + file.reason;
  return line;
}

std::string PlannedSituation(const MonthRow& row,
                             const std::filesystem::path& destinationFolder) {
  if (row.outcome == MonthOutcome::Unpaired) return std::string(kMonthUnpaired);
  // Tested after the unpaired case, so what is left here and still no pair is shown as repeated.
  if (!row.isPair()) return std::string(kMonthRepeated);
  // The overload with an error code doesn't throw; if the path can't be examined, exists gives
  // false and the pair counts as ready.
  std::error_code ignored;
  if (!destinationFolder.empty() &&
      std::filesystem::exists(row.destination, ignored))
    return std::string(kMonthTaken);
  return std::string(kMonthReady);
}

}  // namespace

std::vector<MonthLine> PlannedLines(
    const jobs::MonthPlan& plan,
    const std::filesystem::path& destinationFolder) {
  std::vector<MonthLine> lines;
  for (const MonthRow& row : plan.outcome.rows)
    lines.push_back(
        {CellsOf(row, PlannedSituation(row, destinationFolder)), {}});
  for (const jobs::UnreadFile& file : plan.outcome.unread)
    lines.push_back(UnreadLine(file));
  return lines;
}

std::size_t ReadyPairs(const std::vector<MonthLine>& lines) {
  // Compares the whole cell with kMonthReady, so adding anything to that text in PlannedSituation
  // would make the pair count as not ready.
  return static_cast<std::size_t>(std::count_if(
      lines.begin(), lines.end(),
      [](const MonthLine& line) { return line.cells[5] == kMonthReady; }));
}

std::string PlannedSummary(const std::vector<MonthLine>& lines) {
  // Unread files are rows too: a folder with nothing but those gets the count of 0 ready pairs,
  // not this message.
  if (lines.empty()) return "Nenhum arquivo encontrado nas pastas.";
  return Counted(ReadyPairs(lines), "par pronto", "pares prontos") +
         " para agrupar.";
}

std::vector<MonthLine> OutcomeLines(const jobs::MonthMergeOutcome& outcome) {
  std::vector<MonthLine> lines;
  for (const MonthRow& row : outcome.rows) {
    MonthLine line{CellsOf(row, jobs::MonthOutcomeText(row)), {}};
    const bool merged = row.outcome == MonthOutcome::Merged ||
                        row.outcome == MonthOutcome::MergedWithErrors;
    // Warnings alone are enough. For other rows withFindings stays empty, and that keeps "Ver
    // relatório" disabled.
    if (merged && row.errors + row.warnings > 0)
      line.withFindings = row.destination;
    lines.push_back(std::move(line));
  }
  for (const jobs::UnreadFile& file : outcome.unread)
    lines.push_back(UnreadLine(file));
  return lines;
}

std::string OutcomeSummary(const jobs::MonthMergeOutcome& outcome) {
  if (!outcome.folderFailure.empty()) return outcome.folderFailure;
  std::size_t merged = 0;
  std::size_t pairs = 0;
  for (const MonthRow& row : outcome.rows) {
    // Rows that are no pair count on neither side: two pairs, one of them written, and one
    // unpaired row give merged 1 and pairs 2.
    if (!row.isPair()) continue;
    ++pairs;
    if (row.written()) ++merged;
  }
  std::string text = CountForPeople(merged) + " de " +
                     Counted(pairs, "par agrupado", "pares agrupados") + ".";
  // Added to the count, because pairs written before the stop are still reported.
  if (outcome.stopped) text += " Interrompido pelo usuário.";
  return text;
}

std::vector<std::string> MonthCsvLines(const std::vector<MonthLine>& lines) {
  std::vector<std::string> csv;
  const std::vector<std::string> titles(kMonthColumnTitles.begin(),
                                        kMonthColumnTitles.end());
  // The titles go through CsvLine like the rows, so they get the same separators and encoding.
  csv.push_back(CsvLine(titles));
  for (const MonthLine& line : lines) csv.push_back(CsvLine(line.cells));
  return csv;
}

}  // namespace calvetor
