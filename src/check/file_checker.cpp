#include "check/file_checker.hpp"

#include <algorithm>

#include "check/field_rules.hpp"
#include "records/record_types.hpp"
#include "check/line_format_rules.hpp"
#include "check/movement_rules.hpp"
#include "check/order_rules.hpp"
#include "check/period_rules.hpp"
#include "check/read_ahead.hpp"
#include "check/product_rules.hpp"
#include "check/reference_rules.hpp"
#include "check/repeat_rules.hpp"
#include "check/streamed_lines.hpp"
#include "check/structure_rules.hpp"
#include "check/totals_rules.hpp"
#include "records/layout/order_key.hpp"
#include "records/layout/record_layout.hpp"
#include "records/line_reader.hpp"
#include "records/record_lines.hpp"
#include "records/totals_record.hpp"

namespace calvetor::check {
namespace {

std::string Text(std::string_view text) { return std::string(text); }

}  // namespace

struct FileChecker::Rules {
  explicit Rules(FindingSink& sink) : reporter(sink) {}

  void addLine(CheckedLine line, PrecheckedLine* prechecked);
  void checkRecord(const CheckedLine& line, PrecheckedLine* prechecked);
  void keepKeys() {
    repeats.keepKeys();
    order.keepKeys();
  }
  void reportAfterTotals(const CheckedLine& line);
  void finish(const CheckStop& stop);

  Reporter reporter;
  LineFormatRules format;
  StructureRules structure;
  TotalsRules totals;
  PeriodRules period;
  ReferenceRules references;
  RepeatRules repeats;
  ProductRules products;
  ProductFinder productFinder;  // for the lines not prechecked
  OrderRules order;
  MovementRules movement;
  std::string companyKey;    // columns 3 to 30 of record 10
  std::string companyBytes;  // the same as the file holds them
  std::string_view bytes;    // the line in hand as the file holds it
  std::string decoded;       // the line in Windows-1252 when it was in UTF-8
  layout::OrderKeyText orderKey;  // for the order and repeat rules
  std::uint64_t lines = 0;
  bool unreadable = false;  // UTF-16: nothing more to say about its lines
  bool afterSaid = false;
};

void FileChecker::Rules::addLine(CheckedLine line, PrecheckedLine* prechecked) {
  if (unreadable) return;
  if (line.number == 1 && format.checkStart(line, reporter)) {
    unreadable = true;
    return;
  }
  const bool isTotals = line.type() == kTotalsType;
  if (totals.sawTotals() && !isTotals) {
    // Anything after the 90s, an empty line or an end-of-file byte too.
    if (!afterSaid) {
      afterSaid = true;
      reportAfterTotals(line);
    }
    return;
  }
  const char* const given = line.text.data();
  bytes = line.text;
  // A 90 line is digits and record 10's company copied byte for byte: it
  // is read as the file holds it, whatever those bytes happen to form.
  format.checkLine(
      line, decoded, reporter,
      !isTotals && (prechecked == nullptr || prechecked->highBytes));
  // A line read as UTF-8 is checked as what it says, not as its bytes.
  if (line.text.data() != given) prechecked = nullptr;
  if (!structure.checkLine(line, reporter)) return;
  if (isTotals) {
    totals.keepTotalsLine(line, bytes);
    return;
  }
  totals.countLine(line.text);
  checkRecord(line, prechecked);
}

// A fiscal printer's program signs the file it writes with a line
// beginning "EAD" after the last 90. It is no record: its first columns
// name no type.
void FileChecker::Rules::reportAfterTotals(const CheckedLine& line) {
  constexpr std::string_view kExpected =
      "fim do arquivo logo após o CR LF da última linha 90";
  if (IsSignatureLine(line.text)) {
    reporter.earlier(line.number, {}, Rule::AfterTotals, {},
                     "assinatura digital EAD do programa do ECF",
                     Text(kExpected),
                     "linha de assinatura EAD após o último registro 90: nada "
                     "pode seguir o último registro 90");
    return;
  }
  reporter.line(line, Rule::AfterTotals, "linha depois do registro 90",
                Text(kExpected));
}

void FileChecker::Rules::checkRecord(const CheckedLine& line,
                                     PrecheckedLine* prechecked) {
  if (line.number == 1 && line.type() == kCompanyType) {
    companyKey = CaptureCompanyKey(line.text);
    companyBytes = CaptureCompanyKey(bytes);
    period.checkHeader(line);
  }
  const layout::RecordLayout* record = nullptr;
  std::string_view orderWords;
  // Built once for the two rules that read it.
  std::string_view key;
  KeyedLine keyed;
  NamedProduct product;
  if (prechecked != nullptr) {
    record = prechecked->record;
    for (Finding& finding : prechecked->fieldFindings) {
      reporter.add(std::move(finding));
    }
    key = prechecked->orderKey;
    orderWords = prechecked->orderWords;
    keyed = prechecked->keyed;
    product = prechecked->product;
  } else {
    record = layout::LayoutOf(line.text);
    if (record != nullptr) CheckFields(line, *record, reporter);
    keepKeys();  // `orderKey` changes now
    orderKey.clear();
    if (line.text.size() >= kRecordWidth) {
      orderWords = layout::FillOrderKey(line.text, orderKey);
    }
    key = orderKey.view();
    keyed = KeyLine(line.text);
    product = productFinder.find(line.text, record);
  }
  period.checkLine(line, record, reporter);
  references.checkLine(line, reporter);
  repeats.checkLine(line, key, keyed, reporter);
  products.checkLine(line, product);
  order.checkLine(line, key, orderWords, reporter);
  movement.checkLine(line);
}

void FileChecker::Rules::finish(const CheckStop& stop) {
  if (lines == 0) {
    reporter.earlier(0, "", Rule::Header10Place, {}, "arquivo vazio",
                     "registro 10 na linha 1", "o arquivo está vazio");
    return;
  }
  if (unreadable) return;
  stop.look();
  format.finish(reporter);
  period.finish(reporter);
  structure.finish(lines, totals.sawTotals(), reporter);
  totals.finish(companyKey, companyBytes, reporter, stop);
  references.finish(reporter, stop);
  products.finish(reporter, stop);
  movement.finish(reporter);
}

FileChecker::FileChecker(FindingSink& sink)
    : rules_(std::make_unique<Rules>(sink)) {}
FileChecker::~FileChecker() = default;

void FileChecker::addLine(std::string_view text, LineBreak lineBreak,
                          PrecheckedLine* prechecked) {
  rules_->addLine({text, ++rules_->lines, lineBreak}, prechecked);
}

void FileChecker::keepKeys() { rules_->keepKeys(); }

void FileChecker::finish(const CheckStop& stop) { rules_->finish(stop); }

std::uint64_t FileChecker::lines() const { return rules_->lines; }

std::optional<Failure> CheckFile(const std::filesystem::path& path,
                                 FindingSink& sink, FileRole role,
                                 const RunControl* control) {
  return CaptureFailure(
      [&] {
        const RecordLines lines = RecordLinesOf(path, role);
        if (IsNotSintegra(lines)) {
          sink.add(NotSintegraFinding(lines));
          return;
        }
        LineReader reader(role, path);
        reader.open();
        const std::uint64_t total = reader.stampAtOpen().size;
        FileChecker checker(sink);
        ReadAhead batches(reader);
        const CheckStop stop =
            control == nullptr
                ? CheckStop()
                : CheckStop([control] { return control->stopRequested(); });
        try {
          while (LineBatch* batch = batches.next()) {
            stop.look();
            batch->handOver(checker);
            if (control != nullptr && control->onProgress) {
              control->onProgress(std::min(total, batch->endOffset), total);
            }
            batches.recycle(batch);
          }
          checker.finish(stop);
        } catch (const CheckStopped&) {
          Fail(FailureKind::Cancelled, role, path);
        }
      },
      role, path);
}

std::uint64_t CheckBytes(std::string_view bytes, FindingSink& sink) {
  FileChecker checker(sink);
  StreamedLines lines(checker);
  (void)lines.feed(bytes);
  lines.end();
  checker.finish();
  return checker.lines();
}

}  // namespace calvetor::check
