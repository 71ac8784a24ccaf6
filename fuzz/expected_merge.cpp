#include "expected_merge.hpp"

#include <algorithm>
#include <array>
#include <set>
#include <string>

namespace calvetor::fuzz {
namespace {

constexpr std::size_t kLongestLine = 65'536;
constexpr std::size_t kRecordWidth = 126;

// Sections are written in this order, and a type not listed here, such as 90, is left out of the
// result.
constexpr std::array<std::string_view, 18> kSectionOrder = {
    "50", "51", "53", "54", "55", "56", "57", "60", "61",
    "70", "71", "74", "75", "76", "77", "85", "86", "88"};

using Lines = std::vector<std::string_view>;

bool MarkedSem(std::string_view line) {
  // Columns 17 to 19, matched with their case; the size test keeps substr from throwing on a short
  // line.
  return line.size() >= 19 && line.substr(16, 3) == "Sem";
}

ExpectedMerge Refuse(FailureKind kind, FileRole role, std::uint64_t line) {
  ExpectedMerge merge;
  merge.refusal = ExpectedRefusal{kind, role, line};
  return merge;
}

std::optional<std::uint64_t> FirstTooLong(const Lines& lines,
                                          std::size_t from) {
  for (std::size_t i = from; i < lines.size(); ++i) {
    // A line of exactly 65,536 bytes still passes. The index counts from 0, the reported line from
    // 1.
    if (lines[i].size() > kLongestLine) return i + 1;
  }
  return std::nullopt;
}

void AddOrigin88(const Lines& body, std::string_view excluded, Lines& out) {
  bool first = true;
  for (const std::string_view line : body) {
    if (!IsOfType(line, "88")) continue;
    // Only the first 88 line can be dropped for its mark; later marked ones stay. Excluding
    // "88SME" switches even that test off.
    const bool semTested = first && excluded != "88SME";
    first = false;
    if (semTested && MarkedSem(line)) continue;
    // Compares five characters, so a code like "88SME" removes matching origin lines, while plain
    // "88" matches only a line that is nothing but "88".
    if (line.substr(0, 5) == excluded) continue;
    out.push_back(line);
  }
}

void AddSecondary88(const Lines& secondary, Lines& out) {
  for (std::size_t i = 0; i < secondary.size(); ++i) {
    if (!IsOfType(secondary[i], "88")) continue;
    if (MarkedSem(secondary[i])) {
      // The next line stands in for the one left out, without a test.
      if (++i == secondary.size()) break;
      // Of three 88 lines in a row, the first two marked, the first is dropped and the second kept
      // untested. A next line of another type is skipped here and left to its own section.
      if (!IsOfType(secondary[i], "88")) continue;
    }
    out.push_back(secondary[i]);
  }
}

// A line's place in the order of its type, read from the layout's table
// of sort keys column by column; nothing for a type without an order.
std::optional<std::string> SortKey(std::string_view line) {
  // Columns count from 1. substr throws when the first column lies beyond the line, so callers
  // must check the length first, as InOrder() does.
  const auto columns = [&](std::size_t first, std::size_t width) {
    return std::string(line.substr(first - 1, width));
  };
  const std::string_view type = line.substr(0, 2);
  if (type == "50" || type == "51" || type == "53" || type == "55") {
    return columns(31, 8);
  }
  if (type == "54" || type == "56") {
    return columns(3, 14) + columns(19, 3) + columns(22, 6) + columns(35, 3);
  }
  if (type == "60") {
    const std::size_t rank = std::string_view("MADI").find(line[2]);
    if (rank == std::string_view::npos) {  // 60R, after all the others
      // Columns 6 to 9 go ahead of 4 and 5, so 012025 sorts after 122024.
      return "1" + columns(6, 4) + columns(4, 2) + columns(10, 14);
    }
    return "0" + columns(4, 8) + columns(12, 20) + std::to_string(rank);
  }
  if (type == "61") {
    return line[2] == 'R' ? "1" + columns(10, 14) : "0" + columns(31, 8);
  }
  if (type == "75") return columns(19, 14);
  return std::nullopt;
}

// True when every line has a whole key and none comes before the one
// ahead of it.
bool InOrder(const Lines& lines) {
  std::string previous;
  for (const std::string_view line : lines) {
    // One short line or one without a key makes the whole run count as unordered, and AddSection()
    // then just joins the two files' lines.
    if (line.size() < kRecordWidth) return false;
    const std::optional<std::string> key = SortKey(line);
    if (!key) return false;
    if (*key < previous) return false;
    previous = *key;
  }
  return true;
}

// A whole line naming one document, one item of one or one printer's day:
// the same bytes in both files are one fact, written once. Not a month's
// total per product (60R, 61R), an inventory line (74), a product (75)
// or a type-88 line.
bool OneFact(std::string_view line) {
  if (line.size() < kRecordWidth) return false;
  const std::string_view type = line.substr(0, 2);
  if (type == "60")
    return std::string_view("MADI").find(line[2]) != std::string_view::npos;
  if (type == "61") return line[2] != 'R';
  for (const std::string_view code : {"50", "51", "53", "54", "55", "56", "57",
                                      "70", "71", "76", "77", "85", "86"}) {
    if (type == code) return true;
  }
  return false;
}

Lines OfType(const Lines& lines, std::string_view code) {
  Lines kept;
  for (const std::string_view line : lines) {
    if (IsOfType(line, code)) kept.push_back(line);
  }
  return kept;
}

void AddSection(std::string_view code, const Lines& body,
                const Lines& secondary, const std::set<std::string_view>& keys,
                std::string_view excluded, Lines& out) {
  if (code == "88") {
    AddOrigin88(body, excluded, out);
    if (excluded != "88") AddSecondary88(secondary, out);
    return;
  }
  const Lines origin = OfType(body, code);
  const Lines other = OfType(secondary, code);
  Lines section = origin;
  if (excluded != code) {
    const std::set<std::string_view> originLines(origin.begin(), origin.end());
    for (const std::string_view line : other) {
      if (code == "75" && keys.count(line.substr(0, 32)) != 0) continue;
      if (OneFact(line) && originLines.count(line) != 0) continue;
      section.push_back(line);
    }
    // Two files in order give one run in order: a stable sort keeps the
    // origin's line first among equal keys, and each file's own order.
    if (!origin.empty() && !other.empty() && InOrder(origin) &&
        InOrder(other)) {
      std::stable_sort(section.begin(), section.end(),
                       [](std::string_view a, std::string_view b) {
                         return *SortKey(a) < *SortKey(b);
                       });
    }
  }
  out.insert(out.end(), section.begin(), section.end());
}

}  // namespace

std::vector<std::string_view> SplitLines(std::string_view bytes) {
  Lines lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    lines.push_back(bytes.substr(start, i - start));
    // Takes the LF along with its CR, or each CR LF would add an empty line.
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

bool IsOfType(std::string_view line, std::string_view code) {
  return line.size() >= 2 && line.substr(0, 2) == code;
}

std::string CompanyKeyOf(std::string_view line) {
  std::string key(line.substr(std::min<std::size_t>(2, line.size()), 28));
  key.resize(28, ' ');
  return key;
}

ExpectedMerge ModelMerge(std::string_view originBytes,
                         std::string_view secondaryBytes,
                         std::string_view excluded) {
  const Lines origin = SplitLines(originBytes);
  const Lines secondary = SplitLines(secondaryBytes);
  // Only one refusal is reported, so the order of these tests decides which. An origin with no
  // header and an overlong fifth line gives MissingHeader. An empty secondary is no refusal; it
  // just adds nothing.
  if (origin.empty())
    return Refuse(FailureKind::EmptyFile, FileRole::Origin, 0);
  if (origin[0].size() > kLongestLine) {
    return Refuse(FailureKind::LineTooLong, FileRole::Origin, 1);
  }
  std::size_t header = 0;
  if (!IsOfType(origin[0], "10")) {
    if (origin.size() < 2) {
      return Refuse(FailureKind::MissingHeader, FileRole::Origin, 0);
    }
    if (origin[1].size() > kLongestLine) {
      return Refuse(FailureKind::LineTooLong, FileRole::Origin, 2);
    }
    if (!IsOfType(origin[1], "10")) {
      return Refuse(FailureKind::MissingHeader, FileRole::Origin, 0);
    }
    header = 1;
  }
  if (const auto line = FirstTooLong(origin, header + 1)) {
    return Refuse(FailureKind::LineTooLong, FileRole::Origin, *line);
  }
  if (const auto line = FirstTooLong(secondary, 0)) {
    return Refuse(FailureKind::LineTooLong, FileRole::Secondary, *line);
  }

  ExpectedMerge merge;
  merge.companyKey = CompanyKeyOf(origin[header]);
  merge.lines.push_back(origin[header]);
  std::size_t bodyStart = header + 1;
  // An 11 counts only right after the header; one further down is not copied.
  if (bodyStart < origin.size() && IsOfType(origin[bodyStart], "11")) {
    merge.lines.push_back(origin[bodyStart++]);
  }
  const Lines body(origin.begin() + static_cast<std::ptrdiff_t>(bodyStart),
                   origin.end());
  // A product is known to the origin when any of its lines starts alike.
  std::set<std::string_view> originKeys;
  // Takes in every origin line, even those ahead of the header. A line shorter than 32 columns is
  // its own key and matches only an identical one.
  for (const std::string_view line : origin)
    originKeys.insert(line.substr(0, 32));
  for (const std::string_view code : kSectionOrder) {
    AddSection(code, body, secondary, originKeys, excluded, merge.lines);
  }
  return merge;
}

}  // namespace calvetor::fuzz
