// Records that refer to others, the order inside a type and the "sem
// movimento" records beside movement.
#include <gtest/gtest.h>

#include "check/rule_codes.hpp"
#include "check/valid_records.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;

// The valid body with `line` added after the line of `label`.
std::string Added(std::string_view label, const std::string& line) {
  // Works on a fresh valid body and adds the 90 lines last, so the inserted line is counted in
  // them.
  std::vector<std::string> body = ValidBody();
  body.insert(
      body.begin() + static_cast<std::ptrdiff_t>(IndexOf(body, label)) + 1,
      line);
  return FileBytes(WithTotals(body));
}

std::string LineOf(std::string_view label) {
  const std::vector<std::string> body = ValidBody();
  return body[IndexOf(body, label)];
}

// Does on a body being edited what Added does on a fresh one, so that one case can insert several
// lines before the totals are made.
void AddAfter(std::vector<std::string>& body, std::string_view label,
              std::string line) {
  body.insert(
      body.begin() + static_cast<std::ptrdiff_t>(IndexOf(body, label)) + 1,
      std::move(line));
}

// The valid body with `edit` applied, closed by 90 lines that count it.
template <typename Edit>
std::string Edited(Edit edit) {
  std::vector<std::string> body = ValidBody();
  edit(body);
  return FileBytes(WithTotals(body));
}

class ReferenceRules : public ::testing::TestWithParam<DefectCase> {};

// An empty list of codes is a case too: the changed file must then give no finding, which shows
// that a rule does not reach too far.
TEST_P(ReferenceRules, GiveTheirCodeAndNothingElse) { ExpectCodes(GetParam()); }

// Most cases break one reference by changing the field that refers or the one referred to. Where
// the change also disturbs the order of the lines, both codes are listed, as for the 60A of
// another printer with O01 and R09.
INSTANTIATE_TEST_SUITE_P(
    Table, ReferenceRules,
    ::testing::Values(
        DefectCase{
            "54 of another number", Changed("54", 22, "000999"), {"R01"}},
        DefectCase{"51 of another series", Changed("51", 41, "2"), {"R02"}},
        DefectCase{
            "53 with series 055 for 1", Changed("53", 43, "055"), {"R03"}},
        DefectCase{
            "71 of another transport", Changed("71", 46, "000051"), {"R04"}},
        DefectCase{
            "inventory of a code without 75", Changed("74", 11, "P2"), {"R05"}},
        DefectCase{"code of another case", Changed("60D", 32, "p1"), {"R05"}},
        DefectCase{"75 used by nothing",
                   Added("75", With(LineOf("75"), 19, "P9")),
                   {"R06"}},
        DefectCase{"60A of another printer, out of place too",
                   Changed("60A", 12, "ECF002"),
                   {"O01", "R09"}},
        DefectCase{"60D and 60I of another day",
                   Edited([](auto& b) {
                     // The date fills columns 4 to 11, just before the printer's number at 12.
                     // Both lines move to a day that has no 60M, and each gets an R09 of its own.
                     for (const char* label : {"60D", "60I"}) {
                       b[IndexOf(b, label)] =
                           With(b[IndexOf(b, label)], 4, "20240306");
                     }
                   }),
                   {"R09", "R09"}},
        DefectCase{"60M after its 60I: out of order, not without it",
                   Edited([](auto& b) {
                     // A copy, not a reference, because the erase below removes the line it is
                     // read from. The place of the 60I is looked up after that erase, when the
                     // lines behind the 60M have moved up by one. The 60M is still in the file, so
                     // O01 is expected without an R09.
                     const std::string m = b[IndexOf(b, "60M")];
                     b.erase(b.begin() +
                             static_cast<std::ptrdiff_t>(IndexOf(b, "60M")));
                     b.insert(b.begin() + static_cast<std::ptrdiff_t>(
                                              IndexOf(b, "60I") + 1),
                              m);
                   }),
                   {"O01"}},
        DefectCase{"75 used by a 60R only",
                   Edited([](auto& b) {
                     // The 60R and the 75 get the same new code P9, at column 10 in one and column
                     // 19 in the other. The same 75 without the 60R is the R06 case above, so this
                     // one shows that a 60R alone counts as a use.
                     AddAfter(b, "60R", With(b[IndexOf(b, "60R")], 10, "P9"));
                     AddAfter(b, "75", With(b[IndexOf(b, "75")], 19, "P9"));
                   }),
                   {}},
        DefectCase{"75 used by a 54 only",
                   Edited([](auto& b) {
                     // The item number in columns 35 to 37 changes along with the code at 38. The
                     // code is not part of the key of a 54, so a copy still numbered 001 would
                     // share the key of the line above it and give R08.
                     AddAfter(
                         b, "54",
                         With(With(b[IndexOf(b, "54")], 35, "002"), 38, "P9"));
                     AddAfter(b, "75", With(b[IndexOf(b, "75")], 19, "P9"));
                   }),
                   {}},
        DefectCase{"50 of its key dated before the one above",
                   Added("50", With(LineOf("50"), 31, "20240301")),
                   {"R08", "O01"}},
        DefectCase{"60M after a 60A of its day, the same 60M again",
                   Added("60A", LineOf("60M")),
                   {"R07", "O01"}},
        DefectCase{"second 75 of a lower code",
                   Added("75", With(LineOf("75"), 19, "P0")),
                   {"O01", "R06"}},
        DefectCase{"88SME beside entries",
                   Added("88EAN", RecordLine("88SME")
                                      .at(6, kCompanyCnpj)
                                      .at(20, "Sem Movimento de Entradas")),
                   {"M01"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace calvetor
