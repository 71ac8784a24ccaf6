/*
 * Works out from the body lines alone which totals must close a file, and compares a written file
 * with the result. TotalsFault matches the body first, then the number of lines, then each totals
 * line, and returns the first difference it meets.
 */
#include "totals_check.hpp"

#include <array>
#include <cstdio>
#include <map>

namespace calvetor::fuzz {
namespace {

constexpr std::array<std::string_view, 18> kSectionOrder = {
    "50", "51", "53", "54", "55", "56", "57", "60", "61",
    "70", "71", "74", "75", "76", "77", "85", "86", "88"};

std::string EightDigits(std::size_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%08zu", value);
  return text;
}

}  // namespace

std::vector<std::string> ExpectedTotals(
    const std::vector<std::string_view>& lines, std::string_view companyKey) {
  std::map<std::string_view, std::size_t> perType;
  // A type missing from kSectionOrder gets no block of its own, yet its lines still count in the
  // "99" block.
  for (const std::string_view line : lines) ++perType[line.substr(0, 2)];
  std::vector<std::string> blocks;
  for (const std::string_view code : kSectionOrder) {
    if (perType[code] > 0)
      blocks.push_back(std::string(code) + EightDigits(perType[code]));
  }
  // Rounds up to whole lines of nine, the added 1 being the "99" block. Eight types give 17 / 9 =
  // 1 line, nine give 18 / 9 = 2. This must be known before the "99" block is written, as that
  // block counts the totals lines too.
  const std::size_t totalsLines = (blocks.size() + 1 + 8) / 9;
  blocks.push_back("99" + EightDigits(lines.size() + totalsLines));

  std::vector<std::string> totals;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if (i % 9 == 0) totals.push_back("90" + std::string(companyKey));
    totals.back() += blocks[i];
  }
  for (std::string& line : totals) {
    // Pads to 125 so that the digit lands in column 126. One digit is enough: 18 types and the
    // "99" block fill at most three lines.
    line.resize(125, ' ');
    line += static_cast<char>('0' + totalsLines);
  }
  return totals;
}

std::string TotalsFault(const std::vector<std::string_view>& file,
                        const std::vector<std::string_view>& body,
                        std::string_view companyKey) {
  if (file.size() < body.size()) return "the file is shorter than its lines";
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (file[i] != body[i]) return "line " + std::to_string(i + 1) + " differs";
  }
  const std::vector<std::string> totals = ExpectedTotals(body, companyKey);
  // With the sizes equal, the loop below can index the file past the body without a bounds check.
  if (file.size() != body.size() + totals.size()) {
    return "expected " + std::to_string(totals.size()) +
           " type-90 lines after " + std::to_string(body.size()) +
           " lines, the file has " + std::to_string(file.size()) + " lines";
  }
  for (std::size_t i = 0; i < totals.size(); ++i) {
    const std::string_view line = file[body.size() + i];
    if (line.size() != 126) return "a type-90 line is not 126 characters";
    if (line != totals[i]) {
      return "type-90 line reads \"" + std::string(line) + "\", expected \"" +
             totals[i] + "\"";
    }
  }
  return {};
}

}  // namespace calvetor::fuzz
