// What a report says "Corrigir" will mend is what the repair then mends:
// a count only when it is the errors the copy no longer has, else "alguns"
// and the exact count once the copy is checked.

#include <gtest/gtest.h>

#include <functional>

#include "check/valid_records.hpp"
#include "flow/report_texts.hpp"
#include "flow_harness.hpp"
#include "records/people_numbers.hpp"

namespace calvetor::testing {
namespace {

// Reads a sample and cuts it at each CR LF, leaving the breaks out: "A\r\nB\r\n" gives "A" and
// "B". The last line must end in CR LF too, since the next start is counted from the break that
// was found.
std::vector<std::string> SampleLines(std::string_view name) {
  const std::string bytes =
      ReadBytes(std::filesystem::path(CALVETOR_SAMPLES) / std::string(name));
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// When the type is missing, the test is marked as failed but goes on with index 0, so callers can
// use the result as an index without checking it.
std::size_t FirstOf(const std::vector<std::string>& lines,
                    std::string_view type) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].starts_with(type)) return i;
  }
  ADD_FAILURE() << "no line of type " << type;
  return 0;
}

// The reverse of SampleLines(): each line gets a break, the last one included. Another break can
// be given to make a file with the wrong line ends.
std::string Joined(const std::vector<std::string>& lines,
                   std::string_view lineBreak = "\r\n") {
  std::string bytes;
  for (const std::string& line : lines) (bytes += line) += lineBreak;
  return bytes;
}

// The content is given as a function, so the samples are read when the test runs and not while the
// table is being built.
struct AnnouncedCase {
  std::string name;
  std::function<std::string()> bytes;
  bool counted;  // whether the report can say how many before the repair
};

// The number in "corrige os 1.234 erros." or 1 for "corrige o erro.";
// nullopt when the summary gives none.
std::optional<std::uint64_t> AnnouncedCount(const std::string& summary) {
  // The singular form has no digits to read, so it is looked for before the plural one.
  if (summary.find("\"Corrigir\" corrige o erro.") != std::string::npos) {
    return 1;
  }
  const std::string_view lead = "\"Corrigir\" corrige os ";
  const std::size_t at = summary.find(lead);
  if (at == std::string::npos) return std::nullopt;
  std::uint64_t count = 0;
  for (std::size_t i = at + lead.size(); i < summary.size(); ++i) {
    // The dot separates thousands: "1.234 erros" is read as 1, 12, 123, 1234, and the space after
    // the 4 ends the number.
    if (summary[i] == '.') continue;
    if (summary[i] < '0' || summary[i] > '9') break;
    count = count * 10 + static_cast<std::uint64_t>(summary[i] - '0');
  }
  return count;
}

// The words that must appear after the repair: 3 gone of 3 gives "os 3 erros foram", 1 of 1 "o
// erro foi corrigido", 0 of 4 "nenhum erro foi corrigido", and 2 of 5 "2 dos 5 erros".
std::string GoneText(std::uint64_t gone, std::uint64_t before) {
  if (gone == before) {
    return before == 1 ? "o erro foi corrigido"
                       : "os " + CountForPeople(before) + " erros foram";
  }
  if (gone == 0) return "nenhum erro foi corrigido";
  return CountForPeople(gone) + " dos " + CountForPeople(before) + " erros";
}

class AnnouncedRepair : public ::testing::TestWithParam<AnnouncedCase> {};

// Checks a damaged file, reads the promise in its report, repairs it and compares the promise with
// the errors that really went away.
TEST_P(AnnouncedRepair, IsWhatTheRepairRemoves) {
  const AnnouncedCase& c = GetParam();
  // Uses the real steps, because the point is that the real check and the real repair agree.
  FlowHarness harness(jobs::RealSteps());
  const std::filesystem::path file = harness.dir / "Loja.txt";
  WriteBytes(file, c.bytes());
  harness.flow.checkDroppedFile(file);
  harness.finishRuns();
  ASSERT_EQ(harness.view.reports.size(), 1u);
  const FileReport& report = *harness.view.reports[0].report;
  const std::uint64_t before = report.tally.errors();
  // Without errors there would be nothing to announce, and the comparison below would prove
  // nothing.
  ASSERT_GT(before, 0u);
  const std::string summary = ReportSummary(report);
  const std::optional<std::uint64_t> announced = AnnouncedCount(summary);
  EXPECT_EQ(announced.has_value(), c.counted) << summary;

  harness.view.reports[0].actions.repair(file);
  harness.finishRuns();
  // The repair may end in a second report, whose tally gives the errors still there, or in a plain
  // message, and then the count stays 0.
  std::uint64_t after = 0;
  std::string told;
  if (harness.view.reports.size() == 2) {
    after = harness.view.reports[1].report->tally.errors();
    told = ReportSummary(*harness.view.reports[1].report);
  } else {
    ASSERT_EQ(harness.view.messages.size(), 1u);
    told = harness.view.messages[0].text;
  }
  // Fatal, because the counts are unsigned: with more errors after than before, the subtraction
  // below would wrap to a huge number.
  ASSERT_LE(after, before) << told;
  if (announced) {
    EXPECT_EQ(*announced, before - after) << summary;
  }
  EXPECT_NE(told.find(GoneText(before - after, before)), std::string::npos)
      << told;
}

std::string WithLineFeeds() { return Joined(SampleLines("origem.txt"), "\n"); }

std::string WithARepeatedLine() {
  std::vector<std::string> lines = SampleLines("origem.txt");
  const std::size_t at = FirstOf(lines, "54");
  // Puts the copy right beside its original. The vector may be given one of its own elements here,
  // as insert() must cope with that.
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), lines[at]);
  return Joined(lines);
}

std::string WithTypesOutOfOrder() {
  std::vector<std::string> lines = SampleLines("origem.txt");
  const std::size_t at = FirstOf(lines, "70");
  // Copied before the erase, which would otherwise take the text away. The line then goes in third
  // place, ahead of records it should follow.
  const std::string moved = lines[at];
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
  lines.insert(lines.begin() + 2, moved);
  return Joined(lines);
}

std::string WithALineAfterTotals() {
  std::vector<std::string> lines = SampleLines("secundario.txt");
  lines.push_back(lines[FirstOf(lines, "50")]);
  return Joined(lines);
}

// Adds a second type 75 record with another code, padded to 14 characters, that no other record
// uses. WithTotals() runs after the insertion, so the totals count the new record and the unused
// code stays the only error.
std::string WithAnUnused75() {
  std::vector<std::string> body = ValidBody();
  const std::size_t at = IndexOf(body, "75");
  body.insert(body.begin() + static_cast<std::ptrdiff_t>(at) + 1,
              With(body[at], 19, "ZZ-SEM-USO    "));
  return FileBytes(WithTotals(body));
}

std::string WithAUtf8Line() {
  std::vector<std::string> lines = SampleLines("origem.txt");
  std::string& line = lines[1];
  const std::size_t at = line.find("Sala");
  // "Sala" has 4 bytes and its accented form in UTF-8 has 5, so the rest of the line moves by one.
  // The resize then brings the line back to 126 bytes, which leaves the encoding as the fault and
  // not the length.
  line.replace(at, 4, "S\xC3\xA1la");
  line.resize(126);
  return Joined(lines);
}

std::string WithABadDateAndLineFeeds() {
  std::vector<std::string> lines = SampleLines("origem.txt");
  // November has no day 45. The eight characters replace eight, so the other fields keep their
  // places.
  lines[FirstOf(lines, "50")].replace(30, 8, "20261145");
  return Joined(lines, "\n");
}

// For the last two cases the report must not give a number; only the count told after the repair
// is compared.
INSTANTIATE_TEST_SUITE_P(
    Reports, AnnouncedRepair,
    ::testing::Values(
        AnnouncedCase{"lineFeeds", WithLineFeeds, true},
        AnnouncedCase{"repeatedLine", WithARepeatedLine, true},
        AnnouncedCase{"typesOutOfOrder", WithTypesOutOfOrder, true},
        AnnouncedCase{"lineAfterTotals", WithALineAfterTotals, true},
        AnnouncedCase{"unused75", WithAnUnused75, true},
        AnnouncedCase{"utf8Line", WithAUtf8Line, false},
        AnnouncedCase{"badDateAndLineFeeds", WithABadDateAndLineFeeds, false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace calvetor::testing
