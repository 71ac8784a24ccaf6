#include "check/reference_rules.hpp"

#include <string>

#include "check/display_text.hpp"
#include "records/totals_record.hpp"

namespace calvetor::check {
namespace {

// Columns [first, last] of a line of 126 columns.
std::string_view Cols(std::string_view text, std::size_t first, std::size_t last) {
  return text.substr(first - 1, last - first + 1);
}

std::string Described(std::initializer_list<std::pair<const char*, std::string_view>> parts) {
  std::string text;
  for (const auto& [name, value] : parts) {
    if (!text.empty()) text += ", ";
    text += name;
    text += ' ';
    text += DisplayText(value);
  }
  return text;
}

// Record 53 repeats columns 31 to 56 of its 50: date, UF, model, série,
// número, CFOP and emitente; byte for byte, so "55 " is not "055".
std::uint64_t StKey(std::string_view t) { return KeyHash(Cols(t, 31, 56)); }

// Record 71 repeats the CNPJ and columns 31 to 51 of its 70.
std::uint64_t TransportKey(std::string_view t) {
  return KeyText().add(Cols(t, 3, 16)).add(Cols(t, 31, 51)).hash();
}

}  // namespace

void ReferenceRules::addDocument50(std::string_view t) {
  itemKeys_.add(KeyText().add(Cols(t, 3, 16)).add(Cols(t, 41, 42))
                    .add(Cols(t, 43, 45)).add(Cols(t, 46, 51)).add(Cols(t, 52, 55)).hash());
  // Record 51 has no model: the validator takes it for model 01.
  if (Cols(t, 41, 42) == "01") {
    ipiKeys_.add(KeyText().add(Cols(t, 39, 40)).add(Cols(t, 3, 16)).add(Cols(t, 31, 38))
                     .add(Cols(t, 43, 45)).add(Cols(t, 46, 51)).add(Cols(t, 52, 55))
                     .add(Cols(t, 126, 126)).hash());
  }
  stKeys_.add(StKey(t));
}

void ReferenceRules::missing(const CheckedLine& line, Rule rule, std::string found,
                             std::string_view target) {
  reporter_->line(line, rule, std::move(found),
                  "um registro " + std::string(target) + " com os mesmos campos",
                  "não existe registro tipo " + std::string(target) +
                      " correspondente");
}

void ReferenceRules::checkLine(const CheckedLine& line, Reporter& reporter) {
  const std::string_view t = line.text;
  if (t.size() < kRecordWidth) return;
  reporter_ = &reporter;
  const std::string_view type = line.type();
  if (type == "50") {
    addDocument50(t);
  } else if (type == "70") {
    transportKeys_.add(TransportKey(t));
  } else if (type == "54") {
    const std::string_view item = Cols(t, 35, 37);
    if (item < "001" || item > "990") return;
    if (!itemKeys_.contains(
           KeyText().add(Cols(t, 3, 16)).add(Cols(t, 17, 18)).add(Cols(t, 19, 21))
               .add(Cols(t, 22, 27)).add(Cols(t, 28, 31)).hash())) {
      missing(line, Rule::ItemWithoutDocument,
           Described({{"CNPJ", Cols(t, 3, 16)}, {"modelo", Cols(t, 17, 18)},
                      {"série", Cols(t, 19, 21)}, {"número", Cols(t, 22, 27)},
                      {"CFOP", Cols(t, 28, 31)}}),
           "50");
    }
  } else if (type == "51") {
    if (!ipiKeys_.contains(
           KeyText().add(Cols(t, 39, 40)).add(Cols(t, 3, 16)).add(Cols(t, 31, 38))
               .add(Cols(t, 41, 43)).add(Cols(t, 44, 49)).add(Cols(t, 50, 53))
               .add(Cols(t, 126, 126)).hash())) {
      missing(line, Rule::IpiWithoutDocument,
           Described({{"UF", Cols(t, 39, 40)}, {"CNPJ", Cols(t, 3, 16)},
                      {"data", Cols(t, 31, 38)}, {"série", Cols(t, 41, 43)},
                      {"número", Cols(t, 44, 49)}, {"CFOP", Cols(t, 50, 53)},
                      {"situação", Cols(t, 126, 126)}}),
           "50 de modelo 01");
    }
  } else if (type == "53") {
    if (!stKeys_.contains(StKey(t))) {
      missing(line, Rule::StWithoutDocument,
           Described({{"data", Cols(t, 31, 38)}, {"UF", Cols(t, 39, 40)},
                      {"modelo", Cols(t, 41, 42)}, {"série", Cols(t, 43, 45)},
                      {"número", Cols(t, 46, 51)}, {"CFOP", Cols(t, 52, 55)},
                      {"emitente", Cols(t, 56, 56)}}),
           "50");
    }
  } else if (type == "71") {
    if (!transportKeys_.contains(TransportKey(t))) {
      missing(line, Rule::CargoWithoutTransport,
           Described({{"CNPJ", Cols(t, 3, 16)}, {"data", Cols(t, 31, 38)},
                      {"UF", Cols(t, 39, 40)}, {"modelo", Cols(t, 41, 42)},
                      {"série e subsérie", Cols(t, 43, 45)},
                      {"número", Cols(t, 46, 51)}}),
           "70");
    }
  }
}

}  // namespace calvetor::check
