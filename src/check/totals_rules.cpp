/*
 * Checks the totals in the 90 lines against counts taken while the file is read. countLine() and
 * keepTotalsLine() only gather; the checks wait for finish(), because the number of 90 lines and
 * the place of the last one are known only then. finish() runs checkLine() on each kept line,
 * which passes every filled pair to checkPair(). The pairs mark counted_ and grandTotalSeen_, and
 * from these finish() tells which totals are missing.
 */
#include "check/totals_rules.hpp"

#include "check/field_values.hpp"
#include "records/display_text.hpp"
#include "records/layout/totals_records.hpp"
#include "records/record_types.hpp"
#include "records/text_primitives.hpp"
#include "records/totals_record.hpp"

namespace calvetor::check {
namespace {

// More 90 lines than column 126 can count are wrong anyway; keeping a few
// more than nine is enough to check what they hold.
constexpr std::size_t kKeptLines = 12;

// Takes digits only, which checkPair() makes sure of first; leading zeros do not matter, so
// "00000012" gives 12.
std::uint64_t CountOf(std::string_view digits) {
  std::uint64_t value = 0;
  for (const char c : digits)
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  return value;
}

// What the grand total counts, after `lead`, with the count.
std::string GrandTotalCounts(std::string_view lead, std::uint64_t lines) {
  return std::string(lead) +
         " todas as linhas do arquivo, as linhas 90 incluídas: " +
         std::to_string(lines);
}

}  // namespace

void TotalsRules::countLine(std::string_view line) {
  const LineRoute route = RouteOf(line);
  if (route.lineClass == LineClass::Section) ++counts_[route.section];
}

void TotalsRules::keepTotalsLine(const CheckedLine& line,
                                 std::string_view bytes) {
  // Both counters move on even when the line is not kept, as the checks of column 126 and of the
  // 99 total need the real figures.
  ++totalsLines_;
  lastTotalsLine_ = line.number;
  if (kept_.size() < kKeptLines) {
    // The company is cut from the line's bytes, not its text, so that it can be compared with
    // record 10 in the same form.
    kept_.push_back({AssignFixed(line.text, kRecordWidth), line.number,
                     std::string(layout::k90::companyKey.of(bytes))});
  }
}

void TotalsRules::checkPair(const CheckedLine& line, const layout::Field& total,
                            bool last, Reporter& reporter) {
  const std::string_view pair = total.of(line.text);
  // These two fields are cut from the pair, not from the line.
  const std::string_view code = layout::k90::blockType.of(pair);
  const std::string_view count = layout::k90::blockCount.of(pair);
  const auto say = [&](Rule rule, std::string expected,
                       std::string message = {}) {
    reporter.field(line, rule, total, std::move(expected), std::move(message));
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
          GrandTotalCounts("o total 99 conta", lastTotalsLine_));
    }
    // Set for a misplaced or wrong 99 too, so that finish() does not also call it missing.
    grandTotalSeen_ = true;
    return;
  }
  if (code == kCompanyType || code == kComplementType || code == kTotalsType) {
    say(Rule::TotalsForbiddenPair, "nenhum total para os tipos 10, 11 e 90");
    return;
  }
  const std::size_t section = SectionIndexOf(code);
  if (section == kSectionCount) {
    say(Rule::TotalsLayout, "um tipo de registro do leiaute");
    return;
  }
  // counted_ spans all the kept lines, so a type repeated on another 90 line is caught as well.
  // Only its first total is compared with the count.
  if (counted_[section]) {
    say(Rule::TotalsCount, "um só total por tipo",
        "o tipo " + std::string(code) + " tem mais de um total");
    return;
  }
  // Marked before the comparison: a wrong total gets one finding here and none in finish() for
  // being absent.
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
                            std::string_view companyKey,
                            std::string_view companyBytes, Reporter& reporter) {
  // KeptLine holds no line break, so CrLf here tells nothing about the file.
  const CheckedLine line{kept.text, kept.number, LineBreak::CrLf};
  const std::string_view text = kept.text;
  const layout::Field& company = layout::k90::companyKey;
  if (!companyKey.empty() && company.of(text) != companyKey &&
      kept.companyBytes != companyBytes) {
    reporter.field(line, Rule::TotalsCompany, company, DisplayText(companyKey));
  }
  bool blankSeen = false;
  bool gapSaid = false;
  for (std::size_t index = 0; index < layout::k90::kTotalsPerLine; ++index) {
    const layout::Field total = layout::k90::TotalAt(index);
    if (AllBlank(total.of(text))) {
      blankSeen = true;
      continue;
    }
    // One finding a line for gaps: with a total, a blank and two more totals, only the first after
    // the blank is named, but both are still checked as pairs.
    if (blankSeen && !gapSaid) {
      gapSaid = true;
      reporter.field(line, Rule::TotalsLayout, total,
                     "totais seguidos, sem brancos entre eles");
    }
    checkPair(line, total, last, reporter);
  }
  if (!AllBlank(layout::k90::blanks.of(text))) {
    reporter.field(line, Rule::TotalsLayout, layout::k90::blanks,
                   "brancos: no máximo nove totais por linha");
  }
  // Three 90 lines ask for "3" on each of them. Past nine no value is right, so every kept line is
  // reported whatever it holds.
  const std::string expected =
      totalsLines_ <= 9 ? std::to_string(totalsLines_) : "de 1 a 9";
  const layout::Field& lineCount = layout::k90::lineCount;
  if (totalsLines_ > 9 || lineCount.of(text) != expected) {
    reporter.field(line, Rule::TotalsLineCount, lineCount, expected,
                   "a coluna 126 deve ter o número de linhas 90 do arquivo (" +
                       std::to_string(totalsLines_) + ")");
  }
}

void TotalsRules::finish(std::string_view companyKey,
                         std::string_view companyBytes, Reporter& reporter,
                         const CheckStop& stop) {
  // Without 90 lines there is no line to tie the findings to; StructureRules::finish() has the
  // finding for that case.
  if (kept_.empty()) return;
  for (std::size_t i = 0; i < kept_.size(); ++i) {
    stop.lookAfter(i + 1);
    const bool last = kept_[i].number == lastTotalsLine_;
    checkLine(kept_[i], last, companyKey, companyBytes, reporter);
  }
  // Must follow the loop above, which fills counted_. Types without lines need no total and are
  // passed over.
  for (std::size_t section = 0; section < kSectionCount; ++section) {
    if (counts_[section] == 0 || counted_[section]) continue;
    const std::string type(kSectionTypes[section]);
    reporter.earlier(lastTotalsLine_, std::string(kTotalsType),
                     Rule::TotalsCount, "Total do tipo",
                     "nenhum total do tipo " + type,
                     type + CountText(counts_[section]),
                     "falta o total do tipo " + type + ", que tem " +
                         std::to_string(counts_[section]) + " linha(s)");
  }
  if (!grandTotalSeen_) {
    reporter.earlier(
        lastTotalsLine_, std::string(kTotalsType), Rule::TotalsGrandTotal,
        "Total do tipo", "nenhum total 99", "99" + CountText(lastTotalsLine_),
        GrandTotalCounts("falta o total 99, que conta", lastTotalsLine_));
  }
}

}  // namespace calvetor::check
