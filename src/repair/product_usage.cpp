/*
 * Finds the product lines that the copy can do without, in two stages. While lines are read, see()
 * gathers the hashes of the codes in use and sets aside each distinct 75; finish() then compares
 * the two. It must run after the last line, because a code may be used further down than the 75
 * that declares it.
 */
#include "repair/product_usage.hpp"

#include "records/layout/product_code_places.hpp"
#include "records/layout/product_records.hpp"
#include "records/layout/record_layout.hpp"

namespace calvetor::repair {
namespace {

using layout::kProductCodePlaces;

Repair Dropped(RepairKind kind, std::uint64_t number, std::string_view line) {
  Repair repair;
  repair.kind = kind;
  repair.line = number;
  repair.recordType = "75";
  repair.before = line;
  return repair;
}

}  // namespace

bool ProductUsage::see(std::string_view line, std::uint64_t number,
                       RepairReport& report) {
  if (line.size() < layout::kRecordWidth) return true;
  const check::NamedProduct named = finder_.find(line, layout::LayoutOf(line));
  if (named.place == kProductCodePlaces.size()) return true;
  if (named.place != layout::kProductRecordPlace) {
    used_.add(named.hash);
    return true;
  }
  // The whole line is compared, so two 75s with the same code but different text both go on to
  // finish().
  if (!productLines_.emplace(line).second) {
    repeated_.push_back(number);
    report.add(Dropped(RepairKind::Repeated75, number, line));
    return false;
  }
  std::string code(layout::k75::productCode.of(line));
  code.resize(layout::k75::productCode.width, ' ');
  products_.push_back({number, named.hash, std::move(code)});
  return true;
}

void ProductUsage::finish(std::vector<std::uint64_t>& dropped,
                          RepairReport& report) {
  for (const Product& product : products_) {
    if (used_.contains(product.hash)) continue;
    dropped.push_back(product.number);
    // The line's text was not kept with the product, so before gets the code instead.
    Repair repair = Dropped(RepairKind::Unused75, product.number, {});
    repair.field = layout::k75::productCode.name;
    repair.firstColumn = layout::k75::productCode.first;
    repair.lastColumn = layout::k75::productCode.last();
    repair.before = product.code;
    report.add(std::move(repair));
  }
}

}  // namespace calvetor::repair
