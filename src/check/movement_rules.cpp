#include "check/movement_rules.hpp"

#include "records/totals_record.hpp"

namespace calvetor::check {
namespace {

// Where the CFOP of a document stands; 0 for types without one.
std::size_t CfopColumn(std::string_view type) {
  if (type == "50" || type == "53" || type == "70") return 52;
  if (type == "51") return 50;
  if (type == "54") return 28;
  if (type == "76") return 47;
  return 0;
}

}  // namespace

void MovementRules::checkLine(const CheckedLine& line) {
  if (line.text.size() < kRecordWidth) return;
  const std::string_view type = line.type();
  if (type == "60" || type == "61") {
    exits_ = true;  // sales to consumers
    return;
  }
  if (type == "88") {
    const std::string_view subtype = line.text.substr(2, 3);
    if (subtype == "SME" && noEntriesLine_ == 0) noEntriesLine_ = line.number;
    if (subtype == "SMS" && noExitsLine_ == 0) noExitsLine_ = line.number;
    return;
  }
  const std::size_t column = CfopColumn(type);
  if (column == 0) return;
  const char first = line.text[column - 1];
  if (first >= '1' && first <= '3') entries_ = true;
  if (first >= '5' && first <= '7') exits_ = true;
}

void MovementRules::finish(Reporter& reporter) {
  if (noEntriesLine_ != 0 && entries_) {
    reporter.earlier(noEntriesLine_, "88SME", Rule::NoMovementBesideMovement, {},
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
