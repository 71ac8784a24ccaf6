#include "cli/file_results.hpp"

#include <array>

#include "cli/finding_output.hpp"
#include "cli/text_columns.hpp"
#include "records/people_numbers.hpp"

namespace calvetor::cli {
namespace {

// File, errors, warnings, result: the counts read right-aligned.
using Row = std::array<std::string, 4>;
constexpr std::array<bool, 4> kRightAligned = {false, true, true, false};

const char* Verdict(const FileResult& result) {
  return result.accepted() ? "aceito" : "recusado";
}

Row RowOf(const FileResult& result) {
  if (!result.read) return {result.file, "não lido", "", Verdict(result)};
  return {result.file, CountForPeople(result.errors),
          CountForPeople(result.warnings), Verdict(result)};
}

std::string Padding(std::size_t columns) { return std::string(columns, ' '); }

}  // namespace

std::string FileResultsText(const std::vector<FileResult>& results) {
  std::vector<Row> rows = {{"Arquivo", "Erros", "Avisos", "Resultado"}};
  for (const FileResult& result : results) rows.push_back(RowOf(result));
  std::array<std::size_t, 4> widths{};
  for (const Row& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i)
      widths[i] = std::max(widths[i], Columns(row[i]));
  }
  // A blank line parts the run's table from the last file's own summary.
  std::string text = "\nResumo por arquivo:\n";
  for (const Row& row : rows) {
    text += "  ";
    for (std::size_t i = 0; i < row.size(); ++i) {
      const std::string padding = Padding(widths[i] - Columns(row[i]));
      if (i > 0) text += "  ";
      if (kRightAligned[i]) text += padding;
      text += row[i];
      // The last column is left unpadded: no blanks end the line.
      if (!kRightAligned[i] && i + 1 < row.size()) text += padding;
    }
    text += "\n";
  }
  return text;
}

}  // namespace calvetor::cli
