/*
 * Compares two sets of type-90 lines in two passes. The fields that stand on each line are
 * compared line by line; the totals are first gathered from all the lines and then matched by
 * type, so a total that only moved to another block or line is no change. Each total keeps the
 * index of its line, which picks the list its change goes to.
 */
#include "repair/totals_changes.hpp"

#include <algorithm>
#include <string_view>

#include "records/layout/totals_records.hpp"

namespace calvetor::repair {
namespace {

using Part = TotalsChange::Part;
namespace k90 = layout::k90;

// The code of the total of every line.
constexpr std::string_view kGrandTotalType = "99";

struct Total {
  std::string type;
  std::string count;
  std::size_t line;  // the index of the type-90 line holding it
};

// The first blank block ends the totals of its line; the next line is still read.
std::vector<Total> TotalsOf(const std::vector<std::string>& lines) {
  std::vector<Total> totals;
  for (std::size_t line = 0; line < lines.size(); ++line) {
    for (std::size_t index = 0; index < k90::kTotalsPerLine; ++index) {
      const std::string_view block = k90::TotalAt(index).of(lines[line]);
      if (block.find_first_not_of(' ') == std::string_view::npos) break;
      totals.push_back({std::string(k90::blockType.of(block)),
                        std::string(k90::blockCount.of(block)), line});
    }
  }
  return totals;
}

// The first total of the type is the one found, should a type stand twice. The pointer looks into
// `totals`, which must outlive it unchanged.
const Total* Find(const std::vector<Total>& totals, std::string_view type) {
  const auto found = std::ranges::find(totals, type, &Total::type);
  return found == totals.end() ? nullptr : &*found;
}

Part PartOfTotal(std::string_view type) {
  return type == kGrandTotalType ? Part::GrandTotal : Part::TypeCount;
}

// A text field as a user reads it, without the blanks that pad it.
std::string Trimmed(std::string_view value) {
  // Only blanks at the end go; a field of nothing but blanks becomes empty.
  const std::size_t end = value.find_last_not_of(' ');
  return std::string(
      value.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

// Trimmed on both sides, so a difference in padding alone is no change.
void CompareField(const layout::Field& field, Part part, std::string_view own,
                  std::string_view written,
                  std::vector<TotalsChange>& changes) {
  const std::string before = Trimmed(field.of(own));
  const std::string after = Trimmed(field.of(written));
  if (before != after) changes.push_back({part, {}, before, after});
}

}  // namespace

std::vector<std::vector<TotalsChange>> TotalsChanges(
    const std::vector<std::string>& own,
    const std::vector<std::string>& written) {
  // As long as the longer set, so that the line index of a total from either one has its list.
  std::vector<std::vector<TotalsChange>> changes(
      std::max(own.size(), written.size()));
  for (std::size_t line = 0; line < written.size() && line < own.size();
       ++line) {
    CompareField(k90::cnpj, Part::Cnpj, own[line], written[line],
                 changes[line]);
    CompareField(k90::ie, Part::Registration, own[line], written[line],
                 changes[line]);
    CompareField(k90::lineCount, Part::LineCount, own[line], written[line],
                 changes[line]);
  }
  const std::vector<Total> before = TotalsOf(own);
  const std::vector<Total> after = TotalsOf(written);
  // Counts are compared as text. A type 50 with 00000012 before and 00000015 now is listed with
  // both; a type `own` lacked has an empty count before.
  for (const Total& total : after) {
    const Total* was = Find(before, total.type);
    if (was != nullptr && was->count == total.count) continue;
    changes[total.line].push_back({PartOfTotal(total.type), total.type,
                                   was == nullptr ? "" : was->count,
                                   total.count});
  }
  // Here total.line is an index into `own`, and the empty count after marks a total that is gone.
  for (const Total& total : before) {
    if (Find(after, total.type) != nullptr) continue;
    changes[total.line].push_back(
        {PartOfTotal(total.type), total.type, total.count, {}});
  }
  return changes;
}

}  // namespace calvetor::repair
