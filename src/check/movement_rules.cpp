/*
 * Notes whether the file has entries or exits and where it first declares to have none, then
 * compares the two. checkLine() only collects, because a declaration may come before or after the
 * documents that contradict it. finish() must therefore follow the last line.
 */
#include "check/movement_rules.hpp"

#include "records/layout/document_records.hpp"
#include "records/layout/state_records.hpp"
#include "records/totals_record.hpp"

namespace calvetor::check {
namespace {

// The CFOP of a document, whose first digit says entry or exit; null for
// types without one.
const layout::Field* CfopOf(std::string_view type) {
  if (type == "50") return &layout::k50::cfop;
  if (type == "53") return &layout::k53::cfop;
  if (type == "70") return &layout::k70::cfop;
  if (type == "51") return &layout::k51::cfop;
  if (type == "54") return &layout::k54::cfop;
  if (type == "76") return &layout::k76::cfop;
  return nullptr;
}

}  // namespace

void MovementRules::checkLine(const CheckedLine& line) {
  // The fields below are read by column, so a line that is too short is left out.
  if (line.text.size() < kRecordWidth) return;
  const std::string_view type = line.type();
  if (type == "60" || type == "61") {
    exits_ = true;  // sales to consumers
    return;
  }
  if (type == "88") {
    const std::string_view subtype = layout::k88::subtype.of(line.text);
    // Zero stands for no declaration yet; a repeated one keeps the first line's number.
    if (subtype == "SME" && noEntriesLine_ == 0) noEntriesLine_ = line.number;
    if (subtype == "SMS" && noExitsLine_ == 0) noExitsLine_ = line.number;
    return;
  }
  const layout::Field* cfop = CfopOf(type);
  if (cfop == nullptr) return;
  const char first = cfop->of(line.text)[0];
  // CFOP 1102 marks an entry and 5102 an exit; another first character, such as 4 or a blank,
  // marks neither.
  if (first >= '1' && first <= '3') entries_ = true;
  if (first >= '5' && first <= '7') exits_ = true;
}

void MovementRules::finish(Reporter& reporter) {
  if (noEntriesLine_ != 0 && entries_) {
    reporter.earlier(
        noEntriesLine_, "88SME", Rule::NoMovementBesideMovement, {},
        "\"sem movimento de entradas\"", "nenhuma entrada no arquivo",
        "o registro 88SME declara o mês sem entradas, mas o arquivo "
        "tem documentos de entrada");
  }
  if (noExitsLine_ != 0 && exits_) {
    reporter.earlier(noExitsLine_, "88SMS", Rule::NoMovementBesideMovement, {},
                     "\"sem movimento de saídas\"", "nenhuma saída no arquivo",
                     "o registro 88SMS declara o mês sem saídas, mas o arquivo "
                     "tem documentos de saída");
  }
}

}  // namespace calvetor::check
