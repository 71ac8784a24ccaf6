/*
 * Holds the dates of documents against the period of record 10, and that period against the
 * calendar month. checkHeader has to come first: until it has stored two valid dates, checkLine
 * returns at once. A period that is not one month sets faulty_, and from then on checkLine also
 * gathers the documents' month through noteMonth, for finish to suggest when it reports the fault
 * at the header's line.
 */
#include "check/period_rules.hpp"

#include <charconv>

#include "check/field_values.hpp"
#include "check/last_key.hpp"
#include "records/layout/company_records.hpp"
#include "records/layout/date_parts.hpp"
#include "records/layout/document_records.hpp"
#include "records/layout/printer_records.hpp"

namespace calvetor::check {
namespace {

using layout::Field;

constexpr const Field& kStart = layout::k10::periodStart;
constexpr const Field& kEnd = layout::k10::periodEnd;

// The date each kind of document is booked at, the one the period bounds.
// Documents name it alike, whatever their layout calls it.
constexpr std::string_view kDocumentDate = "Data do Documento";
struct BookedDate {
  std::string_view label;
  Field date;
};
// DocumentDateOf hands out pointers into this table, and PeriodRules keeps them from line to line,
// so it must live as long as the program.
constexpr BookedDate kBookedDates[] = {
    {"50", layout::k50::issueDate.named(kDocumentDate)},
    {"51", layout::k51::issueDate.named(kDocumentDate)},
    {"53", layout::k53::issueDate.named(kDocumentDate)},
    {"55", layout::k55::paymentDate.named(kDocumentDate)},
    {"70", layout::k70::issueDate.named(kDocumentDate)},
    {"71", layout::k71::issueDate.named(kDocumentDate)},
    {"61", layout::k61::issueDate.named(kDocumentDate)},
    {"60M", layout::k60::issueDate},
    {"60A", layout::k60::issueDate},
    {"60D", layout::k60::issueDate},
    {"60I", layout::k60::issueDate},
};

int Number(std::string_view digits) {
  int value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

// Reads only the year and month, so finish may pass a bare AAAAMM: "202402" gives "20240229". The
// month must be a valid one. A last day has two digits in every month and needs no zero in front.
std::string LastDayOf(std::string_view date) {
  const int last = LastDayOfMonth(Number(layout::YearOf(date)),
                                  Number(layout::MonthOf(date)));
  return std::string(layout::YearAndMonthOf(date)) + std::to_string(last);
}

// The field holding the date a document is booked at, or null for types
// whose dates the period does not bound.
const Field* DocumentDateOf(const layout::RecordLayout* record) {
  if (record == nullptr) return nullptr;
  for (const BookedDate& booked : kBookedDates) {
    if (booked.label == record->label) return &booked.date;
  }
  return nullptr;
}

}  // namespace

void PeriodRules::checkHeader(const CheckedLine& line) {
  if (!kEnd.isWhollyIn(line.text)) return;
  const std::string_view start = kStart.of(line.text);
  const std::string_view end = kEnd.of(line.text);
  if (!IsCalendarDate(start) || !IsCalendarDate(end)) return;
  // Stored before the month is tested, so that documents are still held to a period that is itself
  // at fault.
  start_ = start;
  end_ = end;
  // One fault is told, the start's before the end's: 20240115 to 20240131 blames the start,
  // 20240101 to 20240229 the end.
  if (layout::DayOf(start) != "01") {
    faulty_ = &kStart;
    fault_ = "o período deve começar no primeiro dia do mês";
  } else if (end != LastDayOf(start)) {
    faulty_ = &kEnd;
    fault_ = "o período deve terminar no último dia do mesmo mês";
  } else {
    return;
  }
  // A copy, as finish needs the text long after the line's own bytes may have been reused.
  header_ = line.text;
  headerNumber_ = line.number;
}

void PeriodRules::noteMonth(std::string_view date) {
  // Once two months have been seen no single one can be suggested, and later dates change nothing.
  if (monthsDiffer_ || !IsCalendarDate(date)) return;
  const std::string_view month = layout::YearAndMonthOf(date);
  if (documentsMonth_.empty()) {
    documentsMonth_ = month;
  } else if (documentsMonth_ != month) {
    monthsDiffer_ = true;
  }
}

void PeriodRules::checkLine(const CheckedLine& line,
                            const layout::RecordLayout* record,
                            Reporter& reporter) {
  if (start_.empty() || line.text.size() < 3) return;
  // Both members start null, which agrees with DocumentDateOf for a line without a layout.
  if (record != lastRecord_) {
    lastRecord_ = record;
    lastDate_ = DocumentDateOf(record);
  }
  const Field* field = lastDate_;
  if (field == nullptr || !field->isWhollyIn(line.text)) return;
  const std::string_view date = field->of(line.text);
  // Comes before the period test, whose return would otherwise keep the dates inside the period
  // from being counted.
  if (faulty_ != nullptr) noteMonth(date);
  // A date inside the period, a day of the calendar or not, is not this
  // rule's: its field's check speaks of one that is not a day.
  if (CompareKeys(date, start_) >= 0 && CompareKeys(date, end_) <= 0) return;
  if (IsCalendarDate(date)) {
    reporter.field(line, Rule::DateOutsidePeriod, *field,
                   "de " + start_ + " a " + end_,
                   "data fora do período informado no registro 10");
  }
}

void PeriodRules::finish(Reporter& reporter) {
  if (faulty_ == nullptr) return;
  std::string expected = "do dia 1 ao último dia do mês";
  // Documents all dated in 202403 add "20240301 a 20240331"; with no dated document, or with two
  // months, only the general wording goes out.
  if (!documentsMonth_.empty() && !monthsDiffer_) {
    expected += ": " + documentsMonth_ + "01 a " + LastDayOf(documentsMonth_) +
                ", o mês dos documentos";
  }
  reporter.field({header_, headerNumber_}, Rule::PeriodNotMonth, *faulty_,
                 std::move(expected), std::string(fault_));
}

}  // namespace calvetor::check
