#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "merge/merge_request.hpp"
#include "support/temp_dir.hpp"

namespace calvetor::testing {

// A 126-column record line: the text, filled out with blanks.
inline std::string Rec(std::string_view text) {
  std::string line(text);
  if (line.size() < 126) line.resize(126, ' ');
  return line;
}

// Type-10 line of the test company.
inline std::string Header10() {
  return Rec("1012345678000195110042490114  Loja Teste");
}
inline std::string Header11() { return Rec("11Rua Um"); }

// Lines of `lines` whose first two characters are not "90".
inline std::vector<std::string> WithoutTotals(
    const std::vector<std::string>& lines) {
  std::vector<std::string> kept;
  for (const auto& line : lines) {
    if (line.rfind("90", 0) != 0) kept.push_back(line);
  }
  return kept;
}

inline std::vector<std::string> TotalsOf(
    const std::vector<std::string>& lines) {
  std::vector<std::string> totals;
  for (const auto& line : lines) {
    if (line.rfind("90", 0) == 0) totals.push_back(line);
  }
  return totals;
}

// Writes origin and secondary into `dir`, merges them into "destino.txt"
// and returns the outcome; `lines` receives the destination's lines.
struct MergeResult {
  MergeOutcome outcome;
  std::vector<std::string> lines;
};

inline MergeResult MergeBytes(const TempDir& dir, std::string_view origin,
                              std::string_view secondary,
                              const std::string& excluded = "NENHUM") {
  WriteBytes(dir / "origem.txt", origin);
  WriteBytes(dir / "secundario.txt", secondary);
  MergeRequest request{dir / "origem.txt", dir / "secundario.txt",
                       dir / "destino.txt",
                       ParseExcludedType(excluded).value()};
  MergeResult result{RunMerge(request), {}};
  if (result.outcome.succeeded()) {
    result.lines = SplitCrLf(ReadBytes(dir / "destino.txt"));
  }
  return result;
}

}  // namespace calvetor::testing
