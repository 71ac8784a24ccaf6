// The progress line of calvetor-cli, on a clock the test moves by hand:
// silent through the first second, then one line rewritten in place and
// blanked at the end.
#include "cli/progress_line.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

namespace calvetor::cli {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Drives a ProgressLine through tables of timed reports and compares just the text that each
// report adds to a string stream. The test body owns the time variable that the line's clock
// reads, so a step sets the time and then calls show(). After the steps clear() is called twice:
// the first call must blank what is on screen, the second must add nothing.
struct Step {
  std::chrono::milliseconds at;  // since the line was made
  std::uint64_t done;
  std::uint64_t total;
  std::string printed;  // what this report adds to the output
};

struct LineCase {
  const char* name;
  std::string label;
  std::vector<Step> steps;
  std::string printedByClear;

  friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
};

class ProgressLineOutput : public ::testing::TestWithParam<LineCase> {};

TEST_P(ProgressLineOutput, PrintsWhatEachReportCallsFor) {
  const LineCase& c = GetParam();
  const Clock::time_point start{};
  Clock::time_point now = start;
  std::ostringstream out;
  // The clock holds now by reference, so assigning to now moves the line's time. The line is made
  // while now equals start, which makes step.at its age.
  ProgressLine line(out, c.label, [&now] { return now; });
  std::size_t printed = 0;
  for (const Step& step : c.steps) {
    now = start + step.at;
    line.show(step.done, step.total);
    EXPECT_EQ(out.str().substr(printed), step.printed)
        << step.done << " of " << step.total << " at " << step.at.count()
        << " ms";
    printed = out.str().size();
  }
  line.clear();
  EXPECT_EQ(out.str().substr(printed), c.printedByClear);
  printed = out.str().size();
  line.clear();
  EXPECT_EQ(out.str().size(), printed) << "a blank line was blanked again";
}

// Exactly 1000 ms is still silent, 1001 ms is not. 429 of 1000 is 42.9%, cut to 42, so nothing is
// rewritten. Blanking counts columns, not bytes: "Agrupando… 100%" needs 9 + 1 + 1 + 4 = 15
// spaces, though the ellipsis alone takes three bytes in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Reports, ProgressLineOutput,
    ::testing::Values(
        LineCase{
            "quickRunPrintsNothing",
            "Agrupando…",
            {{0ms, 10, 100, ""}, {999ms, 60, 100, ""}, {1000ms, 100, 100, ""}},
            ""},
        LineCase{"rewrittenWhenThePercentageChanges",
                 "Agrupando…",
                 {{500ms, 10, 100, ""},
                  {1001ms, 42, 100, "\rAgrupando… 42%"},
                  {1200ms, 429, 1000, ""},
                  {1300ms, 43, 100, "\rAgrupando… 43%"},
                  {1400ms, 100, 100, "\rAgrupando… 100%"}},
                 "\r" + std::string(15, ' ') + "\r"},
        LineCase{"accentsTakeOneColumnEach",
                 "Gravando cópia sem registro 51…",
                 {{2s, 7, 100, "\rGravando cópia sem registro 51… 7%"}},
                 "\r" + std::string(34, ' ') + "\r"},
        LineCase{"nothingToGoThroughIsAllDone",
                 "Agrupando…",
                 {{2s, 0, 0, "\rAgrupando… 100%"}},
                 "\r" + std::string(15, ' ') + "\r"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace calvetor::cli
