/*
 * Turns tables and check reports into lines of Windows-1252 text and writes them to disk. CSV rows
 * are built cell by cell as UTF-8 and converted once joined; the text form converts each line as
 * it is added. SaveReport picks the form by the file's name, and it and the month table both write
 * through SaveLines, which returns a failure instead of showing it.
 */
#include "flow/report_export.hpp"

#include <string_view>

#include "jobs/office_text.hpp"
#include "records/output_file.hpp"
#include "records/people_numbers.hpp"

namespace calvetor {

namespace {

std::string Windows1252(const std::string& text) {
  return jobs::OfficeText(text);
}

// A cell a spreadsheet would read as a formula (a company name written
// "=HYPERLINK(...)" in the file) is written as text, behind a quote mark.
std::string CsvField(const std::string& text) {
  // Looks at the first character only, so a plain "-5" also gets the quote mark.
  const bool formulaLike =
      !text.empty() &&
      std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
  // Done before the test for quoting, as a cell may need both: =A;B becomes '=A;B and is then
  // wrapped in double quotes.
  const std::string cell = formulaLike ? "'" + text : text;
  if (cell.find_first_of(";\"\r\n") == std::string::npos) return cell;
  std::string quoted = "\"";
  for (const char c : cell) {
    // A quote inside a quoted field is doubled: a"b is written "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

bool EndsInCsv(const std::filesystem::path& path) {
  std::string extension = PathText(path.extension());
  for (char& c : extension) {
    // Lowers ASCII letters only, which is enough to match ".CSV" or ".Csv". Only the last
    // extension counts, so "x.csv.txt" is saved as text.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return extension == ".csv";
}

// Splits text at its line breaks, dropping the last empty piece.
void AppendLines(std::vector<std::string>& lines, const std::string& text) {
  std::size_t start = 0;
  // "a\n\nb\n" gives "a", "" and "b": empty lines in the middle stay, the break at the end adds
  // none, and an empty text adds nothing.
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(Windows1252(text.substr(start)));
      return;
    }
    lines.push_back(Windows1252(text.substr(start, end - start)));
    start = end + 1;
  }
}

}  // namespace

std::string CsvLine(std::span<const std::string> cells) {
  std::string line;
  for (std::size_t column = 0; column < cells.size(); ++column) {
    // The separator depends on the position and not on the content, so an empty cell keeps its
    // column: a, empty, c gives a;;c.
    if (column > 0) line += ';';
    line += CsvField(cells[column]);
  }
  return Windows1252(line);
}

std::vector<std::string> ReportCsvLines(const ReportTable& table) {
  std::vector<std::string> lines;
  lines.reserve(table.rowCount() + 1);
  // Holds the titles first and is then overwritten for each row. Every cell is set again each
  // time, so nothing carries over from the row before.
  std::vector<std::string> cells(kReportColumnTitles.begin(),
                                 kReportColumnTitles.end());
  lines.push_back(CsvLine(cells));
  for (std::size_t row = 0; row < table.rowCount(); ++row) {
    for (std::size_t column = 0; column < kReportColumnCount; ++column)
      cells[column] = table.cellText(row, static_cast<ReportColumn>(column));
    lines.push_back(CsvLine(cells));
  }
  return lines;
}

std::vector<std::string> ReportTextLines(const FileReport& report) {
  std::vector<std::string> lines;
  lines.reserve(report.findings.size() + check::kRuleCount + 4);
  lines.push_back(
      Windows1252("Verificação de \"" + PathText(report.path) + "\":"));
  std::string line;
  for (const check::Finding& finding : report.findings) {
    line = "  ";
    check::AppendFindingText(line, finding);
    lines.push_back(Windows1252(line));
  }
  // The report may keep fewer findings than the check counted. With 1200 counted and 1000 kept,
  // the line tells of the other 200.
  if (report.findingCount() > report.findings.size()) {
    lines.push_back(Windows1252(
        "  (mais " +
        CountForPeople(report.findingCount() - report.findings.size()) +
        " problemas não listados; o comando check lista todos)"));
  }
  // The result may span several lines, and SaveLines expects one string a line.
  AppendLines(lines, check::CheckResultText(report.tally));
  return lines;
}

std::optional<Failure> SaveLines(const std::vector<std::string>& lines,
                                 const std::filesystem::path& path) {
  return CaptureFailure(
      [&] {
        OutputFile file(FileRole::Checked, path,
                        OutputFile::Placement::ReplaceExisting);
        file.create();
        for (const std::string& line : lines) file.writer().writeLine(line);
        // Comes after the last line: an exception while writing skips it, so a partial file is not
        // put in place.
        file.commit();
      },
      FileRole::Checked, path);
}

std::optional<Failure> SaveReport(const ReportTable& table,
                                  const std::filesystem::path& path) {
  return SaveLines(
      EndsInCsv(path) ? ReportCsvLines(table) : ReportTextLines(table.report()),
      path);
}

}  // namespace calvetor
