#include "check/field_rules.hpp"

#include <string>

#include "check/field_shapes.hpp"
#include "check/field_values.hpp"
#include "check/field_verdicts.hpp"
#include "records/layout/document_records.hpp"

namespace calvetor::check {
namespace {

using layout::Field;
using layout::FieldKind;

// Whether the value surely passes, without building a verdict: true only
// where Judge finds nothing, false where Judge must say. Most values pass,
// and the registrations are left to Judge, which knows their states.
bool Passes(const Field& field, std::string_view value) {
  switch (field.kind) {
    case FieldKind::Digits:
      return AllDigits(value);
    case FieldKind::Date:
      return IsCalendarDate(value);
    case FieldKind::DateOrZero:
      return IsCalendarDate(value) || (AllDigits(value) && AllZeros(value));
    case FieldKind::MonthYear:
      return IsMonthYear(value);
    case FieldKind::Text:
      return true;
    case FieldKind::Required:
      return !AllBlank(value);
    case FieldKind::Blank:
      return AllBlank(value);
    case FieldKind::Cnpj:
      return AllDigits(value) && (AllZeros(value) || IsValidCnpj(value));
    case FieldKind::CnpjOrCpf:
      return AllDigits(value) && (AllZeros(value) || IsValidCnpjOrCpf(value));
    case FieldKind::CompanyCnpj:
      return AllDigits(value) && !AllZeros(value) && IsValidCnpjOrCpf(value);
    case FieldKind::Uf:
    case FieldKind::UfOrEx:
    case FieldKind::UfOrExOrBlank:
      return IsStateFieldValue(field.kind, value);
    case FieldKind::Cfop:
      return AllDigits(value) && IsCfopGroup(value[0]);
    case FieldKind::Codes:
      return IsOneOf(value, field.codes);
    case FieldKind::RateOrSituation:
      return IsRateOrSituation(value, field.codes);
    default:
      return false;
  }
}

// `passes` said of a CNPJ or CPF, unless `passed` holds it already.
template <typename Passes>
bool PassesOnce(std::string_view value, PassedCnpj* passed, Passes passes) {
  if (passed != nullptr && passed->holds(value)) return true;
  if (!passes()) return false;
  if (passed != nullptr) passed->keep(value);
  return true;
}

// Passes, for a value whose columns hold digits wherever its kind wants
// them, as FieldShape saw: those are not tested again.
bool PassesWithItsDigits(const Field& field, std::string_view value,
                         PassedCnpj* passed) {
  switch (field.kind) {
    case FieldKind::Date:
      return IsCalendarDateOfDigits(value);
    case FieldKind::DateOrZero:
      return IsCalendarDateOfDigits(value) || AllZeros(value);
    case FieldKind::MonthYear:
      return IsMonthYearOfDigits(value);
    case FieldKind::Cnpj:
      return PassesOnce(value, passed, [value] {
        return AllZeros(value) || (value.size() == layout::kCnpjWidth &&
                                   HasCnpjCheckDigits(value));
      });
    case FieldKind::CnpjOrCpf:
      return PassesOnce(value, passed, [value] {
        return AllZeros(value) || IsCnpjOrCpfOfDigits(value);
      });
    case FieldKind::CompanyCnpj:
      return PassesOnce(value, passed, [value] {
        return !AllZeros(value) && IsCnpjOrCpfOfDigits(value);
      });
    case FieldKind::Cfop:
      return IsCfopGroup(value[0]);
    default:
      return Passes(field, value);
  }
}

// Items 991 to 999 of record 54 are freight, insurance and other amounts of
// the whole document: no product and, reportedly, no CST.
void CheckItemNumber(const CheckedLine& line, Reporter& reporter) {
  static_assert(layout::k54::itemNumber.width == 3);
  const std::string_view number = layout::k54::itemNumber.of(line.text);
  if (number.size() != 3) return;
  const auto digit = [&number](std::size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(number[at])) -
           unsigned{'0'};
  };
  if (digit(0) > 9 || digit(1) > 9 || digit(2) > 9) return;
  const unsigned item = digit(0) * 100 + digit(1) * 10 + digit(2);
  if (item == 0) {
    reporter.field(line, Rule::ItemNumber, layout::k54::itemNumber,
                   "de 001 a 999");
    return;
  }
  if (item < 991) return;
  if (!AllBlank(layout::k54::productCode.of(line.text))) {
    reporter.field(line, Rule::ItemNumber, layout::k54::productCode, "brancos",
                   "item " + std::string(number) +
                       " (frete, seguro, despesas) não leva código de produto");
  }
  if (!AllBlank(layout::k54::cst.of(line.text))) {
    reporter.field(line, Rule::CstAboveItem990, layout::k54::cst, "brancos");
  }
}

// Whether every field of the line passes, judged by the columns' classes
// and by a look at each field they leave open; a line that fails is then
// checked field by field, which names each fault in the layout's order.
bool AllFieldsPass(std::string_view text, const layout::RecordLayout& record,
                   PassedCnpj* passed) {
  const FieldShape* shape = ShapeOf(record);
  if (shape == nullptr || !shape->usable() ||
      text.size() < layout::kRecordWidth ||
      !shape->passesAtAGlance(ClassesOf(text))) {
    return false;
  }
  for (const Field* field : shape->others()) {
    const std::string_view value = field->of(text);
    if (!PassesWithItsDigits(*field, value, passed) &&
        Judge(*field, value, text).broken) {
      return false;
    }
  }
  return true;
}

}  // namespace

void CheckFieldsOneByOne(const CheckedLine& line,
                         const layout::RecordLayout& record,
                         Reporter& reporter) {
  for (const Field* field : record.fields) {
    if (!field->isWhollyIn(line.text)) break;
    const std::string_view value = field->of(line.text);
    if (Passes(*field, value)) continue;
    Verdict verdict = Judge(*field, value, line.text);
    if (verdict.broken) {
      reporter.field(line, verdict.rule, *field, std::move(verdict.expected),
                     std::move(verdict.message));
    }
  }
  if (record.label == "54" && layout::k54::productCode.isWhollyIn(line.text)) {
    CheckItemNumber(line, reporter);
  }
}

void CheckFields(const CheckedLine& line, const layout::RecordLayout& record,
                 Reporter& reporter, PassedCnpj* passed) {
  if (!AllFieldsPass(line.text, record, passed)) {
    CheckFieldsOneByOne(line, record, reporter);
  } else if (record.label == "54") {
    CheckItemNumber(line, reporter);
  }
}

}  // namespace calvetor::check
