/*
 * Ties the kinds of change the repair makes to the rules of the checker, and keeps the bounded
 * record of those changes. AnsweredRule goes from a kind to its rule; AlwaysMended and MayMend go
 * the other way, from a rule or a single finding to whether the repair can answer it. RepairReport
 * counts each change but keeps in full only the first kKeptPerKind of a kind, so its totals come
 * from counts_ and not from the size of kept_.
 */
#include "repair/repair_report.hpp"

#include "records/layout/absent_zeros.hpp"
#include "records/layout/record_layout.hpp"

namespace calvetor::repair {

using check::Rule;

namespace {

// Whether the finding names a wholly blank field that the layout writes
// as zeros when there is nothing to state.
bool IsAbsentNumber(const check::Finding& finding) {
  // An empty value passes as blank too, since the search finds nothing in it either.
  if (finding.found.find_first_not_of(' ') != std::string::npos) return false;
  for (const layout::RecordLayout* record : layout::AllLayouts()) {
    if (record->label != finding.recordType) continue;
    for (const layout::Field* field : record->fields) {
      if (field->first == finding.firstColumn) {
        // The first field found at this column under this label decides; later layouts are not
        // consulted.
        return layout::IsZeroWhenAbsent(*field);
      }
    }
  }
  return false;
}

}  // namespace

Rule AnsweredRule(RepairKind kind) {
  switch (kind) {
    case RepairKind::LineBreak:
      return Rule::LineBreak;
    case RepairKind::ByteOrderMark:
    case RepairKind::Utf8Text:
    case RepairKind::Utf16Text:
    case RepairKind::LetterUnaccented:
    case RepairKind::NoSuchCharacter:
      return Rule::Encoding;
    case RepairKind::TrailingBlanks:
    case RepairKind::BlankFieldFilled:
    case RepairKind::FieldsOutOfShape:
      return Rule::LineLength;
    case RepairKind::LeadingBlanks:
    case RepairKind::AbsentZeros:
      return Rule::NotDigits;
    case RepairKind::AfterTotals:
      return Rule::AfterTotals;
    case RepairKind::LineMoved:
      return Rule::TypeOrder;
    case RepairKind::Repeated75:
    case RepairKind::RepeatedLine:
      return Rule::RepeatedLine;
    case RepairKind::Unused75:
      return Rule::Unused75;
    case RepairKind::TotalsRebuilt:
      return Rule::TotalsCount;
  }
  // Reached only by a value outside the enumerators, as each has its case above. Without a
  // default, a compiler can warn of a new kind left out.
  return Rule::LineLength;
}

bool AlwaysMended(Rule rule) {
  switch (rule) {
    case Rule::LineBreak:
    case Rule::AfterTotals:
    case Rule::TypeOrder:
    case Rule::OrderInsideType:
    case Rule::MissingTotals:
    case Rule::TotalsCompany:
    case Rule::TotalsCount:
    case Rule::TotalsForbiddenPair:
    case Rule::TotalsGrandTotal:
    case Rule::TotalsLayout:
    case Rule::TotalsLineCount:
    case Rule::Unused75:
    case Rule::RepeatedLine:
      return true;
    default:
      return false;
  }
}

bool MayMend(const check::Finding& finding) {
  switch (finding.rule) {
    case Rule::Encoding:
    case Rule::LineLength:
      return true;
    case Rule::NotDigits: {
      // Only a number written right-aligned with blanks before it, or a
      // blank one that stands for zero.
      if (IsAbsentNumber(finding)) return true;
      const std::string& found = finding.found;
      const std::size_t digits = found.find_first_not_of(' ');
      // "  42" gives digits = 2 and passes; "42" gives 0, having no blanks to replace, and "  4 2"
      // fails on its inner blank.
      return digits != 0 && digits != std::string::npos &&
             found.find_first_not_of("0123456789", digits) == std::string::npos;
    }
    default:
      return AlwaysMended(finding.rule);
  }
}

std::uint64_t MendableErrors(const check::FindingTally& tally) {
  std::uint64_t mendable = 0;
  for (std::size_t index = 0; index < check::kRuleCount; ++index) {
    const auto rule = static_cast<Rule>(index);
    if (check::RuleInfo(rule).severity == check::Severity::Error &&
        AlwaysMended(rule)) {
      mendable += tally.of(rule);
    }
  }
  return mendable;
}

void RepairReport::add(Repair repair) {
  const auto index = static_cast<std::size_t>(repair.kind);
  // The count is compared before it grows: the 1000th change of a kind is kept, the 1001st only
  // counted.
  if (counts_[index]++ < kKeptPerKind) kept_.push_back(std::move(repair));
}

void RepairReport::append(const RepairReport& other) {
  // The other's changes past those it kept are counted, not kept, here too.
  std::array<std::uint64_t, kRepairKindCount> keptOfKind{};
  for (const Repair& repair : other.kept_) {
    const auto index = static_cast<std::size_t>(repair.kind);
    ++keptOfKind[index];
    if (counts_[index]++ < kKeptPerKind) kept_.push_back(repair);
  }
  for (std::size_t kind = 0; kind < kRepairKindCount; ++kind) {
    // With 700 counted here and 1500 there, 1000 of them kept, the loop above keeps 300 more and
    // counts to 1700; this adds the other 500, making 2200.
    counts_[kind] += other.counts_[kind] - keptOfKind[kind];
  }
}

void RepairReport::clear() {
  counts_.fill(0);
  kept_.clear();
}

std::uint64_t RepairReport::changes() const {
  std::uint64_t total = 0;
  for (std::size_t kind = 0; kind < kRepairKindCount; ++kind) {
    if (IsChange(static_cast<RepairKind>(kind))) {
      total += counts_[kind];
    }
  }
  return total;
}

}  // namespace calvetor::repair
