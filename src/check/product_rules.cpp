#include "check/product_rules.hpp"

#include <algorithm>
#include <cstring>
#include <string>

#include "check/display_text.hpp"
#include "check/field_values.hpp"
#include "check/key_index.hpp"
#include "records/layout/product_code_places.hpp"
#include "records/totals_record.hpp"

namespace calvetor::check {
namespace {

constexpr std::size_t kCodeWidth = layout::k75::productCode.width;

using layout::kProductCodePlaces;
constexpr std::size_t kProductPlace = layout::kProductRecordPlace;
constexpr std::string_view kUsers =
    "54, 57, 60D, 60I, 60R, 61R, 74, 77, 86 ou 88EAN";

std::string CodeText(const std::array<char, kCodeWidth>& code) {
  const std::string_view text(code.data(), code.size());
  std::string quoted = "\"";
  quoted += DisplayText(text.substr(0, text.find_last_not_of(' ') + 1));
  quoted += '"';
  return quoted;
}

}  // namespace

void ProductRules::checkLine(const CheckedLine& line,
                             const layout::RecordLayout* record) {
  if (line.text.size() < kRecordWidth) return;
  if (record != lastRecord_) {
    lastRecord_ = record;
    lastPlace_ = layout::ProductCodePlaceOf(record);
  }
  const std::size_t place = lastPlace_;
  if (place == kProductCodePlaces.size()) return;
  if (layout::NamesNoProduct(kProductCodePlaces[place], line.text)) return;
  const std::string_view code = kProductCodePlaces[place].code->of(line.text);
  if (AllBlank(code)) return;
  const auto kind = static_cast<std::uint8_t>(place);
  if (place == kProductPlace) {
    remember(products_, productsSeen_, code, line.number, kind);
  } else {
    remember(uses_, usesSeen_, code, line.number, kind);
  }
}

void ProductRules::remember(std::vector<CodeEntry>& entries, KeyIndex& seen,
                            std::string_view code, std::uint64_t line,
                            std::uint8_t kind) {
  // A code shorter than 14 columns (record 77's) compares as if
  // blank-filled, as it would stand in a 75.
  CodeEntry entry{0, line, {}, kind};
  entry.code.fill(' ');
  std::memcpy(entry.code.data(), code.data(),
              std::min(code.size(), kCodeWidth));
  entry.hash = KeyHash({entry.code.data(), kCodeWidth});
  if (seen.contains(entry.hash)) return;
  seen.add(entry.hash);
  entries.push_back(entry);
}

void ProductRules::sortByHash(std::vector<CodeEntry>& entries) {
  std::sort(
      entries.begin(), entries.end(),
      [](const CodeEntry& a, const CodeEntry& b) { return a.hash < b.hash; });
}

Finding ProductRules::codeFinding(const CodeEntry& entry, Rule rule,
                                  std::string expected, std::string message) {
  const layout::ProductCodePlace& place = kProductCodePlaces[entry.kind];
  Finding finding;
  finding.line = entry.line;
  finding.recordType = place.label;
  finding.field = "Código do Produto";
  finding.firstColumn = place.code->first;
  finding.lastColumn = place.code->last();
  finding.rule = rule;
  finding.found = CodeText(entry.code);
  finding.expected = std::move(expected);
  finding.message = std::move(message);
  return finding;
}

void ProductRules::finish(Reporter& reporter) {
  sortByHash(uses_);
  sortByHash(products_);
  // The codes without their match, by line; each finding is made only as
  // it goes out, as a file of a hundred thousand orphan 75s has as many.
  std::vector<const CodeEntry*> unmatched;
  auto use = uses_.begin();
  auto product = products_.begin();
  while (use != uses_.end() || product != products_.end()) {
    if (product == products_.end() ||
        (use != uses_.end() && use->hash < product->hash)) {
      unmatched.push_back(&*use++);
    } else if (use == uses_.end() || product->hash < use->hash) {
      unmatched.push_back(&*product++);
    } else {
      ++use;
      ++product;
    }
  }
  std::sort(
      unmatched.begin(), unmatched.end(),
      [](const CodeEntry* a, const CodeEntry* b) { return a->line < b->line; });
  for (const CodeEntry* entry : unmatched) {
    if (entry->kind == kProductPlace) {
      reporter.add(codeFinding(*entry, Rule::Unused75,
                               "código usado em " + std::string(kUsers),
                               "está sobrando registro 75: nenhum registro " +
                                   std::string(kUsers) + " usa o código"));
    } else {
      reporter.add(
          codeFinding(*entry, Rule::ProductWithout75,
                      "um registro 75 com o código " + CodeText(entry->code),
                      "registro tipo " +
                          std::string(kProductCodePlaces[entry->kind].label) +
                          " sem registro tipo 75 correspondente"));
    }
  }
}

}  // namespace calvetor::check
