// The check's summaries give their counts as a Brazilian reads them.

#include <gtest/gtest.h>

#include "check/check_summary.hpp"

namespace calvetor::testing {
namespace {

// Counts one error 6,901,689 times and looks for that number, grouped by dots, in the three
// summary texts made from the tally.
TEST(PeopleCounts, CheckSummariesGroupTheirCounts) {
  check::FindingTally tally;
  check::Finding error;
  error.rule = check::Rule::BadDate;
  for (int i = 0; i < 6901689; ++i) tally.count(error);
  check::Verification verification;
  verification.tally = tally;

  EXPECT_NE(check::VerificationText(verification).find("6.901.689 erros"),
            std::string::npos)
      << check::VerificationText(verification);
  // rfind from position 0 can match at the start alone, so the text must begin with these words.
  EXPECT_EQ(check::CheckResultText(tally).rfind(
                "Resultado: 6.901.689 erros e 0 avisos.", 0),
            0u);
  EXPECT_NE(check::RuleSummaryText(tally).find("C02 (erro): 6.901.689 — "),
            std::string::npos)
      << check::RuleSummaryText(tally);
}

}  // namespace
}  // namespace calvetor::testing
