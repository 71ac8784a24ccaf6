/*
 * Takes the company key from a line and turns the section counts into the closing type-90 lines.
 * The section blocks are built first, because their number decides how many type-90 lines there
 * are, and the grand total must count those lines before it can be written.
 */
#include "records/totals_record.hpp"

#include "records/layout/company_records.hpp"
#include "records/layout/record_key.hpp"
#include "records/record_types.hpp"
#include "records/text_primitives.hpp"

namespace calvetor {

// The totals record repeats record 10's key in the same columns.
static_assert(layout::k90::companyKey.first == layout::k10::cnpj.first);
static_assert(layout::k90::lineCount.last() == kRecordWidth);

std::string CaptureCompanyKey(std::string_view line) {
  std::string key;
  layout::AppendKey(key, line, layout::kCompanyKey);
  return AssignFixed(key, kCompanyKeyWidth);
}

std::optional<std::vector<std::string>> BuildTotalsRecord(
    std::string_view companyKey,
    const std::array<std::uint64_t, kSectionCount>& sectionLines,
    std::uint64_t linesBeforeTotals) {
  std::vector<std::string> blocks;
  for (std::size_t i = 0; i < kSectionCount; ++i) {
    if (sectionLines[i] == 0) continue;
    if (sectionLines[i] > kLargestCount) return std::nullopt;
    blocks.push_back(std::string(kSectionTypes[i]) +
                     CountText(sectionLines[i]));
  }
  // The "99" block is not in `blocks` yet, hence the + 1. Eight section blocks give 8 / 9 + 1 = 1
  // line, with the "99" block ninth on it; nine give 2, the "99" block alone on the second.
  const std::size_t lineCount = blocks.size() / kBlocksPerTotalsLine + 1;
  const std::uint64_t grandTotal = linesBeforeTotals + lineCount;
  if (grandTotal > kLargestCount) return std::nullopt;
  blocks.push_back("99" + CountText(grandTotal));

  // Padded or cut here too, so the blocks start in the same column whatever key the caller passes.
  const std::string key = AssignFixed(companyKey, kCompanyKeyWidth);
  const char lineCountDigit = static_cast<char>('0' + lineCount);
  std::vector<std::string> lines;
  for (std::size_t first = 0; first < blocks.size();
       first += kBlocksPerTotalsLine) {
    std::string line = std::string(kTotalsType) + key;
    for (std::size_t i = first;
         i < blocks.size() && i < first + kBlocksPerTotalsLine; ++i) {
      line += blocks[i];
    }
    line.resize(kRecordWidth - 1, ' ');
    line += lineCountDigit;
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace calvetor
