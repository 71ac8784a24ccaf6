/*
 * Turns the outcome of a folder merge into a report, as text for people or as JSON for programs.
 * Both forms walk the same rows and unread files and take their sums from TotalsOf, so their
 * counts agree. The text form lays its rows out through Table, which measures all cells before it
 * writes any line.
 */
#include "cli/month_report.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <vector>

#include "cli/text_columns.hpp"
#include "records/counted_text.hpp"
#include "records/people_numbers.hpp"

namespace calvetor::cli {
namespace {

using jobs::MonthOutcome;
using jobs::MonthRow;

// These words also go into the JSON report as the value of "folder", so changing them changes what
// scripts read.
std::string FolderName(jobs::MonthFolder folder) {
  return folder == jobs::MonthFolder::Origins ? "ORIGENS" : "SECUNDÁRIOS";
}

// How many rows ended each way, and what the merged ones hold.
struct Totals {
  std::uint64_t rows = 0;
  std::uint64_t merged = 0;
  // A part of `merged`, not a further group: rows equals merged + unpaired + refused + failed +
  // notDone. With 3 merged, 1 of them with errors, and 1 unpaired, rows is 4.
  std::uint64_t withErrors = 0;
  std::uint64_t unpaired = 0;
  std::uint64_t refused = 0;
  std::uint64_t failed = 0;
  std::uint64_t notDone = 0;
  std::uint64_t lines = 0;
};

Totals TotalsOf(const jobs::MonthMergeOutcome& outcome) {
  Totals totals;
  for (const MonthRow& row : outcome.rows) {
    ++totals.rows;
    totals.lines += row.linesWritten;
    // Each outcome must reach exactly one of the groups that add up to rows. There is no default,
    // so a compiler can point out an outcome added to the enumeration but not here.
    switch (row.outcome) {
      case MonthOutcome::MergedWithErrors:
        ++totals.withErrors;
        [[fallthrough]];
      case MonthOutcome::Merged:
      case MonthOutcome::MergedUnchecked:
        ++totals.merged;
        break;
      case MonthOutcome::Unpaired:
        ++totals.unpaired;
        break;
      case MonthOutcome::Refused:
        ++totals.refused;
        break;
      case MonthOutcome::Failed:
        ++totals.failed;
        break;
      case MonthOutcome::NotDone:
        ++totals.notDone;
        break;
    }
  }
  return totals;
}

// Left-aligned columns, the counts right-aligned.
std::string Table(const std::vector<std::vector<std::string>>& lines,
                  const std::vector<bool>& rightAligned) {
  // One width for each flag in rightAligned; a line with more cells than flags would index past
  // the end of both.
  std::vector<std::size_t> widths(rightAligned.size(), 0);
  for (const auto& cells : lines) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      // Measured with Columns, not size(), because accented letters take more than one byte in
      // UTF-8. As each width is the largest of its column, the subtraction for the padding below
      // cannot wrap.
      widths[i] = std::max(widths[i], Columns(cells[i]));
    }
  }
  std::string text;
  for (const auto& cells : lines) {
    std::string line = " ";
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const std::string pad(widths[i] - Columns(cells[i]), ' ');
      line += ' ';
      // The blanks around the cells make an indent of two and a gap of two between columns. In a
      // column 6 wide, a right-aligned "42" gets four blanks before it and a left-aligned one gets
      // four after.
      line += rightAligned[i] ? pad + cells[i] : cells[i] + pad;
      if (i + 1 < cells.size()) line += ' ';
    }
    // Removes the padding of a left-aligned last cell. For a line of blanks alone,
    // find_last_not_of gives npos, adding 1 wraps to 0, and the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + "\n";
  }
  return text;
}

// A dash tells a row that wrote no file from a written one whose count is 0.
std::string CountCell(const MonthRow& row, std::uint64_t count) {
  return row.written() ? CountForPeople(count) : "-";
}

}  // namespace

std::string MonthReportText(const jobs::MonthMergeOutcome& outcome) {
  // The headings are the first line of the table, so they count for the widths. The nine headings,
  // the nine cells of each row and the nine alignment flags must keep the same order and number.
  std::vector<std::vector<std::string>> lines = {
      {"CNPJ", "Empresa", "Período", "Origem", "Secundário", "Linhas", "Erros",
       "Avisos", "Resultado"}};
  for (const MonthRow& row : outcome.rows) {
    lines.push_back({CnpjForPeople(row.key.cnpj), row.companyName,
                     row.key.period, jobs::MonthFileNames(row.origins),
                     jobs::MonthFileNames(row.secondaries),
                     CountCell(row, row.linesWritten),
                     CountCell(row, row.errors), CountCell(row, row.warnings),
                     jobs::MonthOutcomeText(row)});
  }
  std::string text;
  // Tests the rows and not `lines`, which is never empty because of the headings.
  if (!outcome.rows.empty()) {
    text += "Agrupamento do mês:\n";
    text += Table(lines,
                  {false, false, false, false, false, true, true, true, false});
  }
  if (!outcome.unread.empty()) {
    // The blank line is added only after an earlier section, so the report does not begin with
    // one.
    if (!text.empty()) text += "\n";
    text += "Arquivos não lidos:\n";
    for (const jobs::UnreadFile& file : outcome.unread) {
      text += "  " + FolderName(file.folder) + " \"" + file.name +
              "\": " + file.reason + "\n";
    }
  }
  const Totals totals = TotalsOf(outcome);
  if (!text.empty()) text += "\n";
  text += "Total: " +
          Counted(totals.rows, "empresa e período", "empresas e períodos") +
          "; " + CountForPeople(totals.merged) +
          (totals.merged == 1 ? " agrupado" : " agrupados");
  // In parentheses because these are among the merged just named. With 3 merged, 1 with errors and
  // 1 unpaired, the sentence runs "3 agrupados (1 recusado pelo validador), 1 sem par, 0
  // recusados, 0 falharam"; zero takes the plural.
  if (totals.withErrors > 0) {
    text += " (" + CountForPeople(totals.withErrors) + " recusado" +
            (totals.withErrors == 1 ? "" : "s") + " pelo validador)";
  }
  text += ", " + CountForPeople(totals.unpaired) + " sem par, " +
          CountForPeople(totals.refused) +
          (totals.refused == 1 ? " recusado, " : " recusados, ") +
          CountForPeople(totals.failed) +
          (totals.failed == 1 ? " falhou" : " falharam");
  if (totals.notDone > 0) {
    text += ", " + CountForPeople(totals.notDone) + " não feito" +
            (totals.notDone == 1 ? "" : "s");
  }
  text +=
      "; " +
      Counted(outcome.unread.size(), "arquivo não lido", "arquivos não lidos") +
      "; " + Counted(totals.lines, "linha gravada", "linhas gravadas") + ".\n";
  if (outcome.stopped) {
    text += "Interrompido pelo usuário: " +
            Counted(totals.notDone, "par não foi feito.",
                    "pares não foram feitos.") +
            "\n";
  }
  return text;
}

// Uses ordered_json throughout, since the plain json type would sort the keys by name. Counts go
// out as numbers, without the formatting for people that the table gives them.
std::string MonthReportJson(const jobs::MonthMergeOutcome& outcome) {
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  for (const MonthRow& row : outcome.rows) {
    // A list of pairs that each begin with a string becomes a JSON object. A row without a
    // destination or a copy keeps both keys, with empty strings, so every row has the same shape.
    rows.push_back({
        {"cnpj", CnpjForPeople(row.key.cnpj)},
        {"stateRegistration", row.key.stateRegistration},
        {"company", row.companyName},
        {"period", row.key.period},
        {"origins", row.origins},
        {"secondaries", row.secondaries},
        {"destination",
         row.destination.empty() ? std::string() : PathText(row.destination)},
        {"record51Copy",
         row.record51Copy.empty() ? std::string() : PathText(row.record51Copy)},
        {"linesWritten", row.linesWritten},
        {"errors", row.errors},
        {"warnings", row.warnings},
        {"outcome", jobs::MonthOutcomeText(row)},
    });
  }
  nlohmann::ordered_json unread = nlohmann::ordered_json::array();
  for (const jobs::UnreadFile& file : outcome.unread) {
    unread.push_back({{"folder", FolderName(file.folder)},
                      {"file", file.name},
                      {"reason", file.reason}});
  }
  const Totals totals = TotalsOf(outcome);
  // "refusedByValidator" is a part of "merged", while "refused" counts pairs that were not merged;
  // adding both to "merged" would count rows twice.
  nlohmann::ordered_json document = {
      {"rows", rows},
      {"unread", unread},
      {"totals",
       {{"rows", totals.rows},
        {"merged", totals.merged},
        {"refusedByValidator", totals.withErrors},
        {"unpaired", totals.unpaired},
        {"refused", totals.refused},
        {"failed", totals.failed},
        {"notDone", totals.notDone},
        {"unread", outcome.unread.size()},
        {"linesWritten", totals.lines}}},
      {"stopped", outcome.stopped},
  };
  // Indented by two. File and company names may hold bytes that are not UTF-8; the replace handler
  // writes a replacement character for them, where the default would throw and lose the whole
  // report.
  return document.dump(2, ' ', false,
                       nlohmann::json::error_handler_t::replace) +
         "\n";
}

}  // namespace calvetor::cli
