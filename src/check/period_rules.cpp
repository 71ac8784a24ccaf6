#include "check/period_rules.hpp"

#include <charconv>

#include "check/field_values.hpp"
#include "check/record_layout.hpp"

namespace calvetor::check {
namespace {

constexpr FieldLayout kStart{"Data Inicial", 108, 8, FieldKind::Date};
constexpr FieldLayout kEnd{"Data Final", 116, 8, FieldKind::Date};
constexpr FieldLayout kDocumentDate{"Data do Documento", 31, 8, FieldKind::Date};
constexpr FieldLayout kPrinterDate{"Data de Emissão", 4, 8, FieldKind::Date};

int Number(std::string_view digits) {
  int value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

std::string LastDayOf(std::string_view date) {
  const int last = LastDayOfMonth(Number(date.substr(0, 4)), Number(date.substr(4, 2)));
  return std::string(date.substr(0, 6)) + std::to_string(last);
}

// The field holding the date a document is booked at, or null for types
// whose dates the period does not bound.
const FieldLayout* DocumentDateOf(std::string_view line) {
  const std::string_view type = line.substr(0, 2);
  if (type == "50" || type == "51" || type == "53" || type == "55" ||
      type == "70" || type == "71") {
    return &kDocumentDate;
  }
  if (type == "61") return line[2] == 'R' ? nullptr : &kDocumentDate;
  if (type == "60") {
    return std::string_view("MADI").find(line[2]) != std::string_view::npos
               ? &kPrinterDate
               : nullptr;
  }
  return nullptr;
}

}  // namespace

void PeriodRules::checkHeader(const CheckedLine& line, Reporter& reporter) {
  if (line.text.size() < kEnd.last()) return;
  const std::string_view start = kStart.of(line.text);
  const std::string_view end = kEnd.of(line.text);
  if (!IsCalendarDate(start) || !IsCalendarDate(end)) return;
  start_ = start;
  end_ = end;
  if (start.substr(6) != "01") {
    reporter.field(line, Rule::PeriodNotMonth, kStart,
                   std::string(start.substr(0, 6)) + "01",
                   "o período deve começar no primeiro dia do mês");
  } else if (end != LastDayOf(start)) {
    reporter.field(line, Rule::PeriodNotMonth, kEnd, LastDayOf(start),
                   "o período deve terminar no último dia do mesmo mês");
  }
}

void PeriodRules::checkLine(const CheckedLine& line, Reporter& reporter) {
  if (start_.empty() || line.text.size() < 3) return;
  const FieldLayout* field = DocumentDateOf(line.text);
  if (field == nullptr || line.text.size() < field->last()) return;
  const std::string_view date = field->of(line.text);
  if (!IsCalendarDate(date)) return;
  if (date < start_ || date > end_) {
    reporter.field(line, Rule::DateOutsidePeriod, *field,
                   "de " + start_ + " a " + end_,
                   "data fora do período informado no registro 10");
  }
}

}  // namespace calvetor::check
