#include "check/totals_rules.hpp"

#include "check/display_text.hpp"
#include "check/field_values.hpp"
#include "records/text_primitives.hpp"
#include "records/totals_record.hpp"

namespace calvetor::check {
namespace {

// More 90 lines than column 126 can count are wrong anyway; keeping a few
// more than nine is enough to check what they hold.
constexpr std::size_t kKeptLines = 12;
constexpr std::uint16_t kFirstPairColumn = 31;
constexpr std::uint16_t kPairWidth = 10;
constexpr std::uint16_t kLastPairColumn =
    kFirstPairColumn + kPairWidth * (kBlocksPerTotalsLine - 1);

std::uint64_t CountOf(std::string_view digits) {
  std::uint64_t value = 0;
  for (const char c : digits) value = value * 10 + static_cast<std::uint64_t>(c - '0');
  return value;
}

}  // namespace

void TotalsRules::countLine(std::string_view line) {
  const LineRoute route = RouteOf(line);
  if (route.lineClass == LineClass::Section) ++counts_[route.section];
}

void TotalsRules::keepTotalsLine(const CheckedLine& line) {
  ++totalsLines_;
  lastTotalsLine_ = line.number;
  if (kept_.size() < kKeptLines) {
    kept_.push_back({AssignFixed(line.text, kRecordWidth), line.number});
  }
}

void TotalsRules::checkPair(const CheckedLine& line, std::uint16_t column,
                            bool last, Reporter& reporter) {
  const std::string_view pair = line.text.substr(column - 1, kPairWidth);
  const std::string_view code = pair.substr(0, 2);
  const std::string_view count = pair.substr(2);
  const auto say = [&](Rule rule, std::string expected, std::string message = {}) {
    reporter.columns(line, rule, "Total do tipo", column,
                     static_cast<std::uint16_t>(column + kPairWidth - 1),
                     DisplayText(pair), std::move(expected), std::move(message));
  };
  if (!AllDigits(pair)) {
    say(Rule::TotalsLayout, "tipo com 2 dígitos e total com 8 dígitos");
    return;
  }
  if (code == "99") {
    if (!last) {
      say(Rule::TotalsGrandTotal, "total 99 só na última linha 90");
    } else if (CountOf(count) != lastTotalsLine_) {
      say(Rule::TotalsGrandTotal, "99" + CountText(lastTotalsLine_),
          "o total 99 deve ser o número de linhas do arquivo");
    }
    grandTotalSeen_ = true;
    return;
  }
  if (code == "10" || code == "11" || code == "90") {
    say(Rule::TotalsForbiddenPair, "nenhum total para os tipos 10, 11 e 90");
    return;
  }
  const std::size_t section = SectionIndexOf(code);
  if (section == kSectionCount) {
    say(Rule::TotalsLayout, "um tipo de registro do leiaute");
    return;
  }
  if (counted_[section]) {
    say(Rule::TotalsCount, "um só total por tipo",
        "o tipo " + std::string(code) + " tem mais de um total");
    return;
  }
  counted_[section] = true;
  if (counts_[section] == 0) {
    say(Rule::TotalsCount, "nenhum total para um tipo sem linhas",
        "o arquivo não tem linhas do tipo " + std::string(code));
  } else if (CountOf(count) != counts_[section]) {
    say(Rule::TotalsCount, std::string(code) + CountText(counts_[section]),
        "o total do tipo " + std::string(code) + " difere das " +
            std::to_string(counts_[section]) + " linha(s) do arquivo");
  }
}

void TotalsRules::checkLine(const KeptLine& kept, bool last,
                            std::string_view companyKey, Reporter& reporter) {
  const CheckedLine line{kept.text, kept.number, LineBreak::CrLf};
  const std::string_view text = kept.text;
  if (!companyKey.empty() && text.substr(2, kCompanyKeyWidth) != companyKey) {
    reporter.columns(line, Rule::TotalsCompany, "CNPJ e Inscrição Estadual", 3, 30,
                     DisplayText(text.substr(2, kCompanyKeyWidth)),
                     DisplayText(companyKey));
  }
  bool blankSeen = false;
  bool gapSaid = false;
  for (std::uint16_t column = kFirstPairColumn; column <= kLastPairColumn;
       column += kPairWidth) {
    if (AllBlank(text.substr(column - 1, kPairWidth))) {
      blankSeen = true;
      continue;
    }
    if (blankSeen && !gapSaid) {
      gapSaid = true;
      reporter.columns(line, Rule::TotalsLayout, "Total do tipo", column,
                       static_cast<std::uint16_t>(column + kPairWidth - 1),
                       DisplayText(text.substr(column - 1, kPairWidth)),
                       "totais seguidos, sem brancos entre eles");
    }
    checkPair(line, column, last, reporter);
  }
  const std::uint16_t afterPairs = kLastPairColumn + kPairWidth;
  if (!AllBlank(text.substr(afterPairs - 1, kRecordWidth - afterPairs))) {
    reporter.columns(line, Rule::TotalsLayout, "Brancos", afterPairs, 125,
                     DisplayText(text.substr(afterPairs - 1, kRecordWidth - afterPairs)),
                     "brancos: no máximo nove totais por linha");
  }
  const std::string expected = totalsLines_ <= 9 ? std::to_string(totalsLines_) : "de 1 a 9";
  if (totalsLines_ > 9 || text.substr(125, 1) != expected) {
    reporter.columns(line, Rule::TotalsLineCount, "Número de Registros 90", 126, 126,
                     DisplayText(text.substr(125, 1)), expected,
                     "a coluna 126 deve ter o número de linhas 90 do arquivo (" +
                         std::to_string(totalsLines_) + ")");
  }
}

void TotalsRules::finish(std::string_view companyKey, Reporter& reporter) {
  if (kept_.empty()) return;
  for (std::size_t i = 0; i < kept_.size(); ++i) {
    const bool last = kept_[i].number == lastTotalsLine_;
    checkLine(kept_[i], last, companyKey, reporter);
  }
  for (std::size_t section = 0; section < kSectionCount; ++section) {
    if (counts_[section] == 0 || counted_[section]) continue;
    const std::string type(kSectionTypes[section]);
    reporter.earlier(lastTotalsLine_, "90", Rule::TotalsCount, "Total do tipo",
                     "nenhum total do tipo " + type,
                     type + CountText(counts_[section]),
                     "falta o total do tipo " + type + ", que tem " +
                         std::to_string(counts_[section]) + " linha(s)");
  }
  if (!grandTotalSeen_) {
    reporter.earlier(lastTotalsLine_, "90", Rule::TotalsGrandTotal, "Total do tipo",
                     "nenhum total 99", "99" + CountText(lastTotalsLine_));
  }
}

}  // namespace calvetor::check
