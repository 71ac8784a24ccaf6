/*
 * Matches the product codes that records name against those the 75 records declare, over the whole
 * file. ProductFinder picks a line's code and hashes it; checkLine files the first sight of each
 * code under products_ or uses_; finish sorts both lists by hash, walks them side by side and
 * reports the codes that stand in only one. Codes are matched by hash alone, and their text is
 * kept for the findings.
 */
#include "check/product_rules.hpp"

#include <algorithm>
#include <cstring>
#include <string>

#include "records/display_text.hpp"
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
  // For a code of blanks alone find_last_not_of gives npos, which plus one wraps to 0, and the
  // quotes come out empty.
  quoted += DisplayText(text.substr(0, text.find_last_not_of(' ') + 1));
  quoted += '"';
  return quoted;
}

// A code shorter than 14 columns (record 77's) compares as if blank-filled,
// as it would stand in a 75.
std::array<char, kCodeWidth> BlankFilled(std::string_view code) {
  std::array<char, kCodeWidth> filled;
  if (code.size() >= kCodeWidth) {
    // Most codes: a copy of a width known here, without a call.
    std::memcpy(filled.data(), code.data(), kCodeWidth);
    return filled;
  }
  filled.fill(' ');
  // An empty view may hold a null pointer, which memcpy must not be given even for no bytes.
  if (!code.empty()) std::memcpy(filled.data(), code.data(), code.size());
  return filled;
}

std::string_view CodeIn(std::string_view text, const NamedProduct& named) {
  return kProductCodePlaces[named.place].code->of(text);
}

}  // namespace

// Each early return gives back `named` as constructed, with neither hash nor place set: for a
// short line, a layout that names no product, a record that NamesNoProduct excludes, or a blank
// code.
NamedProduct ProductFinder::find(std::string_view text,
                                 const layout::RecordLayout* record) {
  NamedProduct named;
  if (text.size() < kRecordWidth) return named;
  if (record != lastRecord_) {
    lastRecord_ = record;
    lastPlace_ = layout::ProductCodePlaceOf(record);
  }
  const std::size_t place = lastPlace_;
  if (place == kProductCodePlaces.size()) return named;
  if (layout::NamesNoProduct(kProductCodePlaces[place], text)) return named;
  const std::string_view code = kProductCodePlaces[place].code->of(text);
  if (AllBlank(code)) return named;
  // Both branches must hash the same kCodeWidth bytes, blanks included, or a code from a narrower
  // field would never meet its 75.
  if (code.size() >= kCodeWidth) {
    // Most codes: hashed where they stand, as a copy's bytes would hash.
    named.hash = KeyHash(code.substr(0, kCodeWidth));
  } else {
    const std::array<char, kCodeWidth> filled = BlankFilled(code);
    named.hash = KeyHash({filled.data(), filled.size()});
  }
  named.place = static_cast<std::uint8_t>(place);
  return named;
}

void ProductRules::checkLine(const CheckedLine& line,
                             const NamedProduct& named) {
  if (named.place == kProductCodePlaces.size()) return;
  // Each side has its own index of codes seen; with a shared one, the use of a code would keep its
  // 75 from being remembered, and both would seem unmatched.
  if (named.place == kProductPlace) {
    remember(products_, productsSeen_, line, named);
  } else {
    remember(uses_, usesSeen_, line, named);
  }
}

void ProductRules::remember(LargeVector<CodeEntry>& entries, KeyIndex& seen,
                            const CheckedLine& line,
                            const NamedProduct& named) {
  // A code used by 500 items keeps one entry, at the first of them, and so leads to one finding at
  // most. It also leaves each hash once in a list, which the walk in finish relies on.
  if (seen.contains(named.hash)) return;
  seen.add(named.hash);
  entries.push_back({named.hash, line.number,
                     BlankFilled(CodeIn(line.text, named)), named.place});
}

void ProductRules::sortByHash(LargeVector<CodeEntry>& entries) {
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

void ProductRules::finish(Reporter& reporter, const CheckStop& stop) {
  sortByHash(uses_);
  stop.look();
  sortByHash(products_);
  stop.look();
  // The codes without their match, by line; each finding is made only as
  // it goes out, as a file of a hundred thousand orphan 75s has as many.
  std::vector<const CodeEntry*> unmatched;
  // The smaller hash has no partner further on, as both lists ascend. With uses 3 and 7 and
  // products 3 and 9, the 3s pair off, 7 is a use without its 75, and 9, left when the uses run
  // out, is an unused 75.
  auto use = uses_.begin();
  auto product = products_.begin();
  while (use != uses_.end() || product != products_.end()) {
    if (product == products_.end() ||
        (use != uses_.end() && use->hash < product->hash)) {
      // A pointer into the list itself, so neither list may change until the findings are made.
      unmatched.push_back(&*use++);
    } else if (use == uses_.end() || product->hash < use->hash) {
      unmatched.push_back(&*product++);
    } else {
      ++use;
      ++product;
    }
  }
  // The walk leaves the codes in the order of their hashes, which means nothing to a reader; this
  // puts them back in the order of the file.
  std::sort(
      unmatched.begin(), unmatched.end(),
      [](const CodeEntry* a, const CodeEntry* b) { return a->line < b->line; });
  stop.look();
  std::size_t made = 0;
  for (const CodeEntry* entry : unmatched) {
    stop.lookAfter(++made);
    const Rule rule =
        entry->kind == kProductPlace ? Rule::Unused75 : Rule::ProductWithout75;
    // When the reporter no longer keeps the texts of a rule, the finding is only counted and its
    // strings are not built.
    if (!reporter.keepsTexts(rule)) {
      reporter.counted(rule);
    } else if (entry->kind == kProductPlace) {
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
