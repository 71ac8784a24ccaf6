/*
 * Builds the valid lines the repair tests start from, and runs bytes through a real repair on
 * disk.
 */
#include "repair/repair_file_support.hpp"

#include "check/valid_records.hpp"

namespace calvetor::testing {

// Totals are added after the accents are in place.
std::vector<std::string> ValidRepairLines() {
  std::vector<std::string> body = ValidBody();
  body[0] = With(body[0], 31, "COM\xC9RCIO S\xC3O JO\xC3O LTDA");
  body[1] = With(body[1], 64, "S\xC3O CRIST\xD3V\xC3O");
  return WithTotals(body);
}

RepairedBytes RepairBytes(const TempDir& dir, const std::string& bytes) {
  const auto source = dir / "Arquivo.txt";
  WriteBytes(source, bytes);
  RepairedBytes repaired;
  repaired.outcome = repair::RepairFile({source});
  // After a failure `copy` and `check` keep their defaults, so callers assert the outcome first.
  if (repaired.outcome.succeeded()) {
    repaired.copy = ReadBytes(repaired.outcome.copyPath);
    repaired.check =
        check::VerifyFile(repaired.outcome.copyPath, FileRole::Destination);
  }
  return repaired;
}

}  // namespace calvetor::testing
