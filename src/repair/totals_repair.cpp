/*
 * Counts the lines of the copy as they pass through write(), by section and in all, and uses those
 * counts in finish() to settle the closing type-90 lines. finish() therefore comes after the last
 * write(). The file's own lines are put through the totals rules and kept when these find nothing;
 * otherwise new ones are built, compared with the old and reported line by line.
 */
#include "repair/totals_repair.hpp"

#include "check/totals_rules.hpp"
#include "records/record_types.hpp"
#include "records/text_encoding.hpp"
#include "records/totals_record.hpp"
#include "repair/totals_changes.hpp"

namespace calvetor::repair {
namespace {

// Counts what the totals rules say of the file's own type-90 lines.
class FindingCount : public check::FindingSink {
 public:
  void add(check::Finding) override { ++count_; }
  std::uint64_t count() const { return count_; }

 private:
  std::uint64_t count_ = 0;
};

}  // namespace

void TotalsWriter::write(std::string_view line) {
  const LineRoute route = RouteOf(line);
  // A line outside the sections still counts in lines_.
  if (route.lineClass == LineClass::Section) ++sectionLines_[route.section];
  ++lines_;
  out_.write(line);
}

// False at once when the file has no type-90 line, or when the plan holds a different number of
// them than it counted.
bool TotalsWriter::ownTotalsFit(const RepairPlan& plan) const {
  if (plan.totalsLineCount == 0 ||
      plan.totalsLineCount != plan.totalsLines.size()) {
    return false;
  }
  check::TotalsRules rules;
  for (std::size_t section = 0; section < kSectionCount; ++section) {
    // The rules take one line at a time, so the counts are played back to them: a section of 3
    // lines makes 3 calls.
    for (std::uint64_t i = 0; i < sectionLines_[section]; ++i) {
      rules.countLine(kSectionTypes[section]);
    }
  }
  // The type-90 lines follow the lines written: after 10 of them, the first is number 11.
  std::uint64_t number = lines_;
  for (const std::string& line : plan.totalsLines) {
    if (line.size() != kRecordWidth) return false;
    rules.keepTotalsLine({line, ++number, check::LineBreak::CrLf});
  }
  FindingCount findings;
  check::Reporter reporter(findings);
  rules.finish(plan.companyKey, reporter);
  return findings.count() == 0;
}

bool TotalsWriter::finish(const RepairPlan& plan, RepairReport& report) {
  // Without a record 10 the company is unknown, and one with bytes past
  // ASCII where the CNPJ and registration stand names none: nothing is
  // rebuilt.
  if (plan.companyKey.empty() || HasHighBytes(plan.companyKey) ||
      ownTotalsFit(plan)) {
    // Written as they were, with nothing added to the report.
    for (const std::string& line : plan.totalsLines) out_.write(line);
    return true;
  }
  const auto totals = BuildTotalsRecord(plan.companyKey, sectionLines_, lines_);
  // Left before any total is written or reported.
  if (!totals) return false;
  std::vector<std::vector<TotalsChange>> changes =
      TotalsChanges(plan.totalsLines, *totals);
  // Either set may be the shorter: with one old line and two new, the second entry has no
  // `before`; with two old and one new, it has no `after`. totalsNumbers must run parallel to
  // totalsLines.
  for (std::size_t i = 0; i < changes.size(); ++i) {
    Repair repair;
    repair.kind = RepairKind::TotalsRebuilt;
    repair.recordType = kTotalsType;
    if (i < plan.totalsLines.size()) {
      repair.line = plan.totalsNumbers[i];
      repair.before = plan.totalsLines[i];
    }
    if (i < totals->size()) repair.after = (*totals)[i];
    repair.totals = std::move(changes[i]);
    report.add(std::move(repair));
  }
  for (const std::string& line : *totals) out_.write(line);
  return true;
}

}  // namespace calvetor::repair
