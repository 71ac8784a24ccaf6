// Fields of each record type: digits, dates, code lists, CNPJ/CPF, state
// codes, the form of state registrations and record 10's period.
#include <gtest/gtest.h>

#include "check/rule_codes.hpp"
#include "check/valid_records.hpp"

namespace calvetor {
namespace {

using namespace calvetor::testing;

// Holds no state of its own. Two tables feed it, one of defects with the code each must give and
// one of accepted values with an empty code list, so a new case needs only a row in the right
// table.
class FieldRules : public ::testing::TestWithParam<DefectCase> {};

// The code list is the whole expectation: a second code caused by the same change fails the case,
// so a row's value must break one rule and leave its neighbours intact.
TEST_P(FieldRules, GiveTheirCodeAndNothingElse) { ExpectCodes(GetParam()); }

// Each case overwrites one stretch of columns, counted from 1, in the named record of the valid
// body. CNPJ 11222333000182 fails because 112223330001 calls for the check digits 81. Some values
// span two fields to isolate one fault: "   991" from column 32 of record 54 blanks the CST and
// sets the item in 35 to 37, so only the product code left after it is wrong, while 995 with 14
// blanks clears the product and leaves the CST as the fault. Test names use the index because
// gtest allows no blanks in them; a row put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldRules,
    ::testing::Values(
        DefectCase{"blank inside a value",
                   Changed("50", 57, "00000000 0000"),
                   {"C01"}},
        DefectCase{"fax with a dash", Changed("10", 98, "1133-44444"), {"C01"}},
        DefectCase{"31 September", Changed("55", 83, "20240931"), {"C02"}},
        DefectCase{"month 13", Changed("60R", 4, "132024"), {"C02"}},
        DefectCase{"freight mode 5", Changed("70", 125, "5"), {"C03"}},
        DefectCase{"rate of 60A without its decimals",
                   Changed("60A", 32, "17  "),
                   {"C03"}},
        DefectCase{
            "rate of 60D of one digit", Changed("60D", 91, "5   "), {"C03"}},
        DefectCase{"rate of 60I without its decimals",
                   Changed("60I", 95, "12  "),
                   {"C03"}},
        DefectCase{
            "rate of 60R of three digits", Changed("60R", 69, "545 "), {"C03"}},
        DefectCase{
            "rate of 60A of three zeros", Changed("60A", 32, "000 "), {"C03"}},
        DefectCase{
            "blank tax situation of 60D", Changed("60D", 91, "    "), {"C03"}},
        DefectCase{"tax situation in small letters",
                   Changed("60I", 95, "f   "),
                   {"C03"}},
        DefectCase{
            "tax situation right-aligned", Changed("60R", 69, " ISS"), {"C03"}},
        DefectCase{
            "tax situation of no list", Changed("60A", 32, "ST  "), {"C03"}},
        DefectCase{"purpose 4", Changed("10", 126, "4"), {"C03"}},
        DefectCase{"blank company name",
                   Changed("10", 31, std::string(35, ' ')),
                   {"C04"}},
        DefectCase{"CFOP starting with 4", Changed("57", 42, "4102"), {"C05"}},
        DefectCase{"item 000", Changed("54", 35, "000"), {"C06"}},
        DefectCase{
            "item 991 with a product", Changed("54", 32, "   991"), {"C06"}},
        DefectCase{"item 995 with a CST",
                   Changed("54", 35, "995" + std::string(14, ' ')),
                   {"C07"}},
        DefectCase{"filler of 51 not blank", Changed("51", 106, "X"), {"C08"}},
        DefectCase{
            "CNPJ check digit", Changed("55", 3, "11222333000182"), {"N01"}},
        DefectCase{
            "CPF check digit", Changed("77", 3, "00011144477734"), {"N01"}},
        DefectCase{"alphanumeric CNPJ, right digits",
                   Changed("55", 3, "12ABC34501DE35"),
                   {"N02"}},
        DefectCase{"alphanumeric CNPJ, wrong digit",
                   Changed("55", 3, "12ABC34501DE36"),
                   {"N01"}},
        DefectCase{"alphanumeric CNPJ in small letters",
                   Changed("55", 3, "12abc34501de35"),
                   {"C01"}},
        DefectCase{"company CNPJ zeros",
                   Changed("10", 3, std::string(14, '0')),
                   {"N01"}},
        DefectCase{"state XX", Changed("55", 41, "XX"), {"U01"}},
        DefectCase{"state in small letters", Changed("10", 96, "sp"), {"U01"}},
        DefectCase{
            "EX where a state is required", Changed("86", 51, "EX"), {"U01"}},
        DefectCase{
            "IE with dots", Changed("57", 17, "12.345.678    "), {"I01"}},
        DefectCase{
            "IE right-aligned", Changed("10", 17, "  110042490114"), {"I01"}},
        DefectCase{"IE of SP with a wrong check digit",
                   Changed("50", 17, "110042490115"),
                   {"I02"}},
        DefectCase{"IE of nine digits where RJ issues eight",
                   Changed("55", 17, "780453021"),
                   {"I02"}},
        DefectCase{"IE judged by the state of its own field",
                   Changed("71", 68, "78045302"),
                   {"I02"}},
        DefectCase{"rural producer's P outside SP",
                   Changed("55", 17, "P011004243002"),
                   {"I01"}},
        DefectCase{
            "period from day 2", Changed("10", 108, "20240302"), {"D01"}},
        DefectCase{"period to day 30", Changed("10", 116, "20240330"), {"D01"}},
        DefectCase{
            "period of two months", Changed("10", 116, "20240430"), {"D01"}},
        DefectCase{
            "payment after the period", Changed("55", 31, "20240401"), {"D02"}},
        DefectCase{
            "61 before the period", Changed("61", 31, "20240229"), {"D02"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Values the validator accepts that a stricter reading could refuse.
INSTANTIATE_TEST_SUITE_P(
    Accepted, FieldRules,
    ::testing::Values(
        DefectCase{
            "company with a CPF", Changed("10", 3, "00011144477735"), {}},
        DefectCase{"party without a CNPJ",
                   Changed("71", 54, std::string(14, '0')),
                   {}},
        DefectCase{"foreign state EX in 76", Changed("76", 60, "EX"), {}},
        DefectCase{"inventory dated before the period",
                   Changed("74", 3, "20221231"),
                   {}},
        DefectCase{
            "GNRE to no registration", Changed("55", 17, "INEXISTENTE   "), {}},
        DefectCase{"SP rural producer", Changed("50", 17, "P011004243002"), {}},
        DefectCase{
            "IE of RJ in a line of RJ",
            Changed("71", 52, "RJ" + std::string(kPartnerCnpj) + "78045302"),
            {}},
        DefectCase{"leap day", Changed("55", 83, "20240229"), {}},
        DefectCase{
            "60A under tax substitution", Changed("60A", 32, "F   "), {}},
        DefectCase{"60A exempt", Changed("60A", 32, "I   "), {}},
        DefectCase{"60A not levied", Changed("60A", 32, "N   "), {}},
        DefectCase{"60A cancellations", Changed("60A", 32, "CANC"), {}},
        DefectCase{"60A discounts", Changed("60A", 32, "DESC"), {}},
        DefectCase{"60D service tax", Changed("60D", 91, "ISS "), {}},
        DefectCase{"60I rate of 7%", Changed("60I", 95, "0700"), {}},
        DefectCase{"60R rate of 25%", Changed("60R", 69, "2500"), {}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The valid body with record 10's period from `start` to `end` and, when
// given, the 55 paid on `paid`: its other documents are of March 2024.
std::vector<std::string> WithPeriod(std::string_view start,
                                    std::string_view end,
                                    std::string_view paid = {}) {
  // A fresh copy on each call, so no case sees another's changes.
  std::vector<std::string> body = ValidBody();
  // Record 10 is the first line of the body. Its period takes two dates of eight digits, the start
  // in columns 108 to 115 and the end in 116 to 123, so a longer start would run into the end date
  // and then be partly overwritten by it.
  body[0] = With(With(body[0], 108, start), 116, end);
  // An empty `paid` leaves the payment date of the valid 55 alone. Passing 20240402 puts one
  // document in April beside those of March, so the documents no longer point to a single month.
  if (!paid.empty()) {
    std::string& gnre = body[IndexOf(body, "55")];
    gnre = With(gnre, 31, paid);
  }
  // The lines come back without totals, so that a caller can still pick among them; WithTotals and
  // then FileBytes turn them into the file to check.
  return body;
}

// Shared by the 60A and 60R cases. The last two of the four digits are decimals, so 17% is 1700
// and 7% is 0700, while "17" followed by two blanks is refused.
constexpr const char* kRateExpected =
    "alíquota com quatro dígitos, 17% = 1700, ou F, I, N, CANC, DESC, ISS";
// The general wording, expected when the documents give no single month to suggest: they span two
// months, or there are none.
constexpr const char* kWholeMonth = "do dia 1 ao último dia do mês";
// Expected when the documents all lie in March 2024. The month comes from them and not from the
// period typed in record 10, so a period in 2014 still gets this text.
constexpr const char* kMarch =
    "do dia 1 ao último dia do mês: 20240301 a 20240331, o mês dos documentos";
// Names the start as the wrong end of the period, as in 20240302 to 20240331, where the last day
// is right.
constexpr const char* kLateStart =
    "o período deve começar no primeiro dia do mês";
// Names the end as the wrong one. It covers an end that falls short, such as 20240330, and one in
// a later month, such as 20240430, since the end must close the month in which the period starts.
constexpr const char* kEarlyEnd =
    "o período deve terminar no último dia do mesmo mês";

// A fixture apart from FieldRules because its parameter is a WordsCase, which adds the record and
// the texts to the code.
class FieldWords : public ::testing::TestWithParam<WordsCase> {};

// These texts are compared with what users read, so rewording one in the checker means changing it
// here too.
TEST_P(FieldWords, SayWhatIsExpected) { ExpectWords(GetParam()); }

// Each row gives a description, the file, the code, the record, what was expected and what is
// wrong. The period rows vary the two texts separately: 20240302 to 20240331 with documents of
// March pairs kMarch with kLateStart, and the same dates with only the first two lines of the
// body, which hold no documents, pair kWholeMonth with kLateStart. The period 20140101 to 20140130
// starts well but stops a day before the end of January, hence kEarlyEnd, while its suggestion
// still names March 2024. No row has both ends wrong, so none settles which message would come
// first.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldWords,
    ::testing::Values(
        WordsCase{"rate of 60A without its decimals",
                  Changed("60A", 32, "17  "), "C03", "60A", kRateExpected,
                  "código fora da lista do campo"},
        WordsCase{"blank tax situation of 60R", Changed("60R", 69, "    "),
                  "C03", "60R", kRateExpected, "código fora da lista do campo"},
        WordsCase{"period from day 2, documents of March",
                  FileBytes(WithTotals(WithPeriod("20240302", "20240331"))),
                  "D01", "10", kMarch, kLateStart},
        WordsCase{"period to day 30, documents of March",
                  FileBytes(WithTotals(WithPeriod("20240301", "20240330"))),
                  "D01", "10", kMarch, kEarlyEnd},
        WordsCase{"period of another year, documents of March",
                  FileBytes(WithTotals(WithPeriod("20140101", "20140130"))),
                  "D01", "10", kMarch, kEarlyEnd},
        WordsCase{"period of two months, documents of two months",
                  FileBytes(WithTotals(WithPeriod("20240301", "20240430",
                                                  "20240402"))),
                  "D01", "10", kWholeMonth, kEarlyEnd},
        WordsCase{"period from day 2, no documents",
                  FileBytes(WithTotals({WithPeriod("20240302", "20240331")[0],
                                        ValidBody()[1]})),
                  "D01", "10", kWholeMonth, kLateStart},
        WordsCase{"company CNPJ zeros", Changed("10", 3, std::string(14, '0')),
                  "N01", "10", "CNPJ ou CPF do informante",
                  "CNPJ zerado: zeros só onde o leiaute admite parte "
                  "estrangeira ou sem CPF, nunca no informante"},
        WordsCase{"CNPJ check digit", Changed("55", 3, "11222333000182"), "N01",
                  "55", "dígitos verificadores válidos",
                  "CNPJ ou CPF com dígitos verificadores inválidos"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace calvetor
