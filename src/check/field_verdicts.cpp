#include "check/field_verdicts.hpp"

#include "check/field_values.hpp"
#include "check/state_registration.hpp"
#include "records/layout/registration_places.hpp"

namespace calvetor::check {
namespace {

using layout::Field;
using layout::FieldKind;

constexpr const char* kDigitsOnly = "somente dígitos";

// Digits from the left, blanks after them; São Paulo's rural producers
// have a P before theirs.
bool IsStateRegistration(std::string_view text, std::string_view uf) {
  // The P is dropped for SP alone; under any other state it stays and fails the digit test.
  if (uf == "SP" && text.starts_with('P')) text.remove_prefix(1);
  const std::size_t end = text.find(' ');
  const std::string_view value = text.substr(0, end);
  // AllDigits holds for an empty text, so a blank value, or a P with nothing after it, has to be
  // refused here. The tail test refuses digits that resume after a gap, such as "123 45".
  return !value.empty() && AllDigits(value) &&
         (end == std::string_view::npos || AllBlank(text.substr(end)));
}

std::string_view RegistrationFault(RegistrationVerdict verdict) {
  switch (verdict) {
    case RegistrationVerdict::WrongLength:
      return "número de dígitos que o estado não usa";
    case RegistrationVerdict::WrongPrefix:
      return "início que o estado não usa";
    default:
      return "dígito verificador errado";
  }
}

// The codes of a field, '|' between them, as a sentence lists them.
std::string Listed(std::string_view codes) {
  std::string list;
  for (const char c : codes) {
    if (c == '|') {
      list += ", ";
    } else {
      list += c;
    }
  }
  return list;
}

Verdict Broken(Rule rule, std::string expected, std::string message = {}) {
  return {true, rule, std::move(expected), std::move(message)};
}

// A CNPJ with letters is a true CNPJ when its check digits hold, yet the
// layout's field is numeric and the validator refuses it: the user must
// know that the data is right and the file still will not pass.
Verdict AlphanumericCnpj(std::string_view value) {
  // HasCnpjCheckDigits reads 14 characters without testing the length; the caller's
  // IsAlphanumericCnpj has made sure of them.
  if (!HasCnpjCheckDigits(value)) {
    return Broken(Rule::BadCnpjCpf, "dígitos verificadores válidos");
  }
  return Broken(Rule::AlphanumericCnpj, "CNPJ só de dígitos",
                "CNPJ alfanumérico válido, mas o validador do SINTEGRA ainda "
                "aceita só CNPJ de dígitos e recusa o arquivo");
}

Verdict DocumentNumber(std::string_view value, bool zerosAllowed,
                       bool (*valid)(std::string_view)) {
  // Digits alone hold no letter: the usual value skips the letters' test.
  if (!AllDigits(value)) {
    if (IsAlphanumericCnpj(value)) return AlphanumericCnpj(value);
    return Broken(Rule::NotDigits, kDigitsOnly);
  }
  // Zeros stand for a foreign party or one without a CPF; they hold no
  // check digits to be wrong.
  if (AllZeros(value)) {
    if (zerosAllowed) return {};
    return Broken(Rule::BadCnpjCpf, "CNPJ ou CPF do informante",
                  "CNPJ zerado: zeros só onde o leiaute admite parte "
                  "estrangeira ou sem CPF, nunca no informante");
  }
  if (!valid(value))
    return Broken(Rule::BadCnpjCpf, "dígitos verificadores válidos");
  return {};
}

Verdict StateCode(std::string_view value, bool exAllowed, bool blankAllowed) {
  if (IsStateCode(value) || (exAllowed && value == "EX") ||
      (blankAllowed && AllBlank(value))) {
    return {};
  }
  std::string expected = "sigla de UF em maiúsculas";
  if (exAllowed) expected += " ou EX";
  return Broken(Rule::BadUf, expected);
}

// `uf` is the state of the same record, empty when it names none: the
// registration is then judged by its form only.
Verdict Registration(std::string_view value, std::string_view alsoAllowed,
                     std::string_view uf) {
  // For an all-blank value find_last_not_of gives npos, and npos + 1 wraps to 0, so `trimmed` is
  // empty.
  const std::string_view trimmed =
      value.substr(0, value.find_last_not_of(' ') + 1);
  // Without the test for an empty `alsoAllowed`, a blank value would equal it and pass; as it is,
  // blanks go on and fail as BadIeFormat.
  if (trimmed == "ISENTO" || (!alsoAllowed.empty() && trimmed == alsoAllowed)) {
    return {};
  }
  if (!IsStateRegistration(value, uf)) {
    std::string expected = "dígitos alinhados à esquerda ou ISENTO";
    if (!alsoAllowed.empty()) expected += " ou " + std::string(alsoAllowed);
    return Broken(Rule::BadIeFormat, expected);
  }
  const RegistrationVerdict verdict = JudgeStateRegistration(uf, value);
  switch (verdict) {
    case RegistrationVerdict::WrongLength:
    case RegistrationVerdict::WrongPrefix:
    case RegistrationVerdict::WrongCheckDigit:
      return Broken(Rule::BadIeNumber,
                    "inscrição de " + std::string(uf) + ": " +
                        std::string(RegistrationShape(uf)),
                    "inscrição estadual inválida para " + std::string(uf) +
                        ": " + std::string(RegistrationFault(verdict)));
    // Any verdict other than the three faults above lets the registration pass.
    default:
      return {};
  }
}

Verdict DateValue(std::string_view value, bool zerosAllowed, bool monthYear) {
  if (!AllDigits(value)) return Broken(Rule::NotDigits, kDigitsOnly);
  // Year 0 fails the calendar test, so allowed zeros have to return before it.
  if (zerosAllowed && AllZeros(value)) return {};
  // 20230230 fails because February 2023 ends on day 28, and 132023 because there is no month 13.
  if (monthYear ? IsMonthYear(value) : IsCalendarDate(value)) return {};
  return Broken(Rule::BadDate, monthYear ? "mês e ano MMAAAA existentes"
                                         : "data AAAAMMDD existente");
}

// The state a registration field of the line belongs to, empty when the
// record names none or the line stops before it.
std::string_view StateOf(const Field& registration, std::string_view line) {
  const Field* state = layout::StateOfRegistration(registration);
  if (state == nullptr || !state->isWhollyIn(line)) return {};
  return state->of(line);
}

}  // namespace

Verdict Judge(const Field& field, std::string_view value,
              std::string_view line) {
  switch (field.kind) {
    case FieldKind::Digits:
      if (!AllDigits(value)) return Broken(Rule::NotDigits, kDigitsOnly);
      return {};
    case FieldKind::Date:
      return DateValue(value, false, false);
    case FieldKind::DateOrZero:
      return DateValue(value, true, false);
    case FieldKind::MonthYear:
      return DateValue(value, false, true);
    case FieldKind::Text:
      return {};
    case FieldKind::Required:
      if (AllBlank(value)) return Broken(Rule::MissingText, "campo preenchido");
      return {};
    case FieldKind::Blank:
      if (!AllBlank(value)) return Broken(Rule::FillerNotBlank, "brancos");
      return {};
    case FieldKind::Cnpj:
      return DocumentNumber(value, true, IsValidCnpj);
    case FieldKind::CnpjOrCpf:
      return DocumentNumber(value, true, IsValidCnpjOrCpf);
    case FieldKind::CompanyCnpj:
      return DocumentNumber(value, false, IsValidCnpjOrCpf);
    case FieldKind::Ie:
      return Registration(value, {}, StateOf(field, line));
    case FieldKind::IeOrBlank:
      return AllBlank(value) ? Verdict{}
                             : Registration(value, {}, StateOf(field, line));
    case FieldKind::IeOrInexistente:
      return Registration(value, "INEXISTENTE", StateOf(field, line));
    case FieldKind::Uf:
      return StateCode(value, false, false);
    case FieldKind::UfOrEx:
      return StateCode(value, true, false);
    case FieldKind::UfOrExOrBlank:
      return StateCode(value, true, true);
    case FieldKind::Cfop:
      if (!AllDigits(value)) return Broken(Rule::NotDigits, kDigitsOnly);
      if (!IsCfopGroup(value[0])) {
        return Broken(Rule::BadCfop, "primeiro dígito 1, 2, 3, 5, 6 ou 7");
      }
      return {};
    case FieldKind::Codes:
      if (!IsOneOf(value, field.codes))
        return Broken(Rule::BadCode, "um de: " + Listed(field.codes));
      return {};
    case FieldKind::RateOrSituation:
      if (!IsRateOrSituation(value, field.codes)) {
        return Broken(Rule::BadCode,
                      "alíquota com quatro dígitos, 17% = 1700, ou " +
                          Listed(field.codes));
      }
      return {};
  }
  return {};
}

}  // namespace calvetor::check
