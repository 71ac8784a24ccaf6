/*
 * Matches lines that refer to a document against the documents read so far, by a 64-bit hash of
 * the key fields both records hold. The tables at the top pair the fields of each referring record
 * with those of its target; a 50, 70 or 60M puts its hashes into an index, and a 54, 51, 53 or 71
 * looks its own up at once and is reported when it is absent. Printer lines differ: one without
 * its 60M yet is set aside, and finish() decides on it, so finish() has to run after the last
 * line.
 */
#include "check/reference_rules.hpp"

#include <algorithm>
#include <cstring>
#include <string>

#include "records/display_text.hpp"
#include "records/layout/document_records.hpp"
#include "records/layout/printer_records.hpp"
#include "records/totals_record.hpp"

namespace calvetor::check {
namespace {

namespace k50 = layout::k50;
namespace k51 = layout::k51;
namespace k53 = layout::k53;
namespace k54 = layout::k54;
namespace k70 = layout::k70;
namespace k71 = layout::k71;
using layout::Field;

// A field of a line that refers to another, with the word its finding
// names it by.
struct KeyPart {
  const char* word;
  const Field* field;
};

// Each key compares field by field, byte for byte: "55 " is not "055".
// A 54 names its 50 by CNPJ, model, série, número and CFOP.
constexpr std::array kItemKeyOf50 = {&k50::cnpj, &k50::model, &k50::series,
                                     &k50::number, &k50::cfop};
// Used only to word the finding; the lookup hashes kItemKey54 instead. That works because the
// joined bytes run in the order of kItemKeyOf50, so the hash of the whole equals that of the
// fields added one by one.
constexpr KeyPart kItemKeyOf54[] = {
    {"CNPJ", &k54::cnpj},     {"modelo", &k54::model}, {"série", &k54::series},
    {"número", &k54::number}, {"CFOP", &k54::cfop},
};
// The same fields stand side by side in a 54: its key is read in place.
constexpr Field kItemKey54 = layout::Joined(
    "Documento do Item", std::array{&k54::cnpj, &k54::model, &k54::series,
                                    &k54::number, &k54::cfop});

// A 51 has no model: the validator takes it for model 01.
constexpr std::array kIpiKeyOf50 = {
    &k50::uf,     &k50::cnpj, &k50::issueDate, &k50::series,
    &k50::number, &k50::cfop, &k50::situation};
// Entry by entry in the order of kIpiKeyOf50: the hash depends on the order, so a field moved in
// one table alone would leave every 51 without its 50.
constexpr KeyPart kIpiKeyOf51[] = {
    {"UF", &k51::uf},
    {"CNPJ", &k51::cnpj},
    {"data", &k51::issueDate},
    {"série", &k51::series},
    {"número", &k51::number},
    {"CFOP", &k51::cfop},
    {"situação", &k51::situation},
};

// A 53 repeats the date, UF, model, série, número, CFOP and emitente of
// its 50.
constexpr std::array kStKeyOf50 = {&k50::issueDate, &k50::uf,     &k50::model,
                                   &k50::series,    &k50::number, &k50::cfop,
                                   &k50::issuer};
constexpr KeyPart kStKeyOf53[] = {
    {"data", &k53::issueDate},  {"UF", &k53::uf},
    {"modelo", &k53::model},    {"série", &k53::series},
    {"número", &k53::number},   {"CFOP", &k53::cfop},
    {"emitente", &k53::issuer},
};

// A 71 repeats the CNPJ, date, UF, model, série, subsérie and número of
// its 70.
constexpr Field kSeries70 = layout::Joined(
    "Série e Subsérie", std::array{&k70::series, &k70::subseries});
// Joined so that series and subseries count as one part of the key, which the finding names with a
// single phrase.
constexpr Field kSeries71 = layout::Joined(
    "Série e Subsérie", std::array{&k71::series, &k71::subseries});
constexpr std::array kTransportKeyOf70 = {&k70::cnpj, &k70::issueDate,
                                          &k70::uf,   &k70::model,
                                          &kSeries70, &k70::number};
constexpr KeyPart kTransportKeyOf71[] = {
    {"CNPJ", &k71::cnpj},
    {"data", &k71::issueDate},
    {"UF", &k71::uf},
    {"modelo", &k71::model},
    {"série e subsérie", &kSeries71},
    {"número", &k71::number},
};

// A 60A, 60D or 60I belongs to the 60M of its day and printer.
constexpr Field kPrinterDay = layout::Joined(
    "Data de Emissão e Número de Série",
    std::array{&layout::k60::issueDate, &layout::k60::equipmentSerial});

// The fields are hashed in list order with nothing of the record type mixed in, which lets lines
// of two different types give the same key.
std::uint64_t KeyOf(std::string_view text, layout::FieldList fields) {
  KeyText key;
  for (const Field* field : fields) key.add(field->of(text));
  return key.hash();
}

template <std::size_t N>
KeyText KeyTextOf(std::string_view text, const KeyPart (&parts)[N]) {
  KeyText key;
  for (const KeyPart& part : parts) key.add(part.field->of(text));
  return key;
}

template <std::size_t N>
std::uint64_t KeyOf(std::string_view text, const KeyPart (&parts)[N]) {
  return KeyTextOf(text, parts).hash();
}

// Gives the key as words and values, such as "CNPJ 12345678000195, modelo 01, série 1", with the
// values passed through DisplayText.
template <std::size_t N>
std::string Described(std::string_view text, const KeyPart (&parts)[N]) {
  std::string described;
  for (const KeyPart& part : parts) {
    if (!described.empty()) described += ", ";
    described += part.word;
    described += ' ';
    described += DisplayText(part.field->of(text));
  }
  return described;
}

}  // namespace

// One 50 is indexed under a separate key for each record that may refer to it, since each repeats
// different fields. A 50 of model 55, say, gets no key for 51s, so a 51 never matches it.
void ReferenceRules::addDocument50(std::string_view t) {
  itemKeys_.add(KeyOf(t, kItemKeyOf50));
  if (k50::model.of(t) == "01") ipiKeys_.add(KeyOf(t, kIpiKeyOf50));
  stKeys_.add(KeyOf(t, kStKeyOf50));
}

// Reads reporter_, so it may be called only from within checkLine, which sets it for the line at
// hand.
void ReferenceRules::missing(const CheckedLine& line, Rule rule,
                             std::string found, std::string_view target) {
  reporter_->line(
      line, rule, std::move(found),
      "um registro " + std::string(target) + " com os mesmos campos",
      "não existe registro tipo " + std::string(target) + " correspondente");
}

void ReferenceRules::checkLine(const CheckedLine& line, Reporter& reporter) {
  const std::string_view t = line.text;
  // The key fields are cut at fixed columns, so a shorter line is neither indexed nor looked up.
  if (t.size() < kRecordWidth) return;
  reporter_ = &reporter;
  const std::string_view type = line.type();
  if (type == "50") {
    addDocument50(t);
  } else if (type == "70") {
    transportKeys_.add(KeyOf(t, kTransportKeyOf70));
  } else if (type == "54") {
    const std::string_view item = k54::itemNumber.of(t);
    // Compared as text, character by character: "001" to "990" go on to the lookup, while "000"
    // and "991" to "999" need no 50 here.
    if (item < "001" || item > "990") return;
    // The items of a document follow one another: once its 50 is found,
    // the next items need no lookup.
    const std::string_view key = kItemKey54.of(t);
    if (key == foundItemKey_) return;
    if (itemKeys_.contains(KeyHash(key))) {
      // Only a key that was found is remembered, so each item of a document without its 50 gets
      // its own finding.
      foundItemKey_.assign(key);
    } else {
      missing(line, Rule::ItemWithoutDocument, Described(t, kItemKeyOf54),
              "50");
    }
  } else if (type == "51") {
    if (!ipiKeys_.contains(KeyOf(t, kIpiKeyOf51))) {
      missing(line, Rule::IpiWithoutDocument, Described(t, kIpiKeyOf51),
              "50 de modelo 01");
    }
  } else if (type == "53") {
    if (!stKeys_.contains(KeyOf(t, kStKeyOf53))) {
      missing(line, Rule::StWithoutDocument, Described(t, kStKeyOf53), "50");
    }
  } else if (type == "60") {
    checkPrinterLine(line);
  } else if (type == "71") {
    if (!transportKeys_.contains(KeyOf(t, kTransportKeyOf71))) {
      missing(line, Rule::CargoWithoutTransport,
              Described(t, kTransportKeyOf71), "70");
    }
  }
}

void ReferenceRules::checkPrinterLine(const CheckedLine& line) {
  const char subtype = line.text[layout::kSubtype.first - 1u];
  const std::string_view day = kPrinterDay.of(line.text);
  const bool dayOfMaster = subtype == 'M';
  if (!dayOfMaster && subtype != 'A' && subtype != 'D' && subtype != 'I') {
    return;
  }
  // The lines of a day follow their 60M: most need no lookup.
  if (!dayOfMaster && day == knownPrinterDay_.view()) return;
  const std::uint64_t key = KeyHash(day);
  // A 60M is indexed even when its day equals the remembered one, and its day then serves the
  // lines after it.
  if (dayOfMaster) {
    printerDays_.add(key);
    knownPrinterDay_.assign(day);
    return;
  }
  if (printerDays_.contains(key)) {
    knownPrinterDay_.assign(day);
    return;
  }
  // The date and serial are copied, not viewed, because finish() needs them long after the line
  // was read. The copy takes the whole array's size from the key, so kPrinterDay must be at least
  // that wide.
  WaitingPrinterLine waiting{key, line.number, {}, subtype};
  std::memcpy(waiting.daySerial.data(), day.data(), waiting.daySerial.size());
  waiting_.push_back(waiting);
}

void ReferenceRules::finish(Reporter& reporter, const CheckStop& stop) {
  std::size_t looked = 0;
  for (const WaitingPrinterLine& waiting : waiting_) {
    stop.lookAfter(++looked);
    if (printerDays_.contains(waiting.key)) continue;
    const std::string_view day(waiting.daySerial.data(),
                               waiting.daySerial.size());
    const std::size_t dateWidth = layout::k60::issueDate.width;
    std::string_view serial = day.substr(dateWidth);
    // Drops the blank filling at the end. For a serial all blank the search gives npos, and adding
    // 1 wraps to 0, which leaves an empty text.
    serial = serial.substr(0, serial.find_last_not_of(' ') + 1);
    const std::string label = std::string("60") + waiting.subtype;
    reporter.earlier(
        waiting.line, label, Rule::PrinterLineWithout60M, kPrinterDay.name,
        "data " + DisplayText(day.substr(0, dateWidth)) + ", equipamento " +
            DisplayText(serial),
        "um registro 60M da mesma data e do mesmo equipamento",
        "registro tipo " + label + " sem registro tipo 60M correspondente");
  }
  // Emptied so that another call does not report the same lines twice.
  waiting_.clear();
}

}  // namespace calvetor::check
