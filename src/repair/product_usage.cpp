#include "repair/product_usage.hpp"

#include "records/layout/product_code_places.hpp"
#include "records/text_primitives.hpp"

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

void ProductUsage::see(std::string_view line, std::uint64_t number,
                       RepairReport& report) {
  if (line.size() < layout::kRecordWidth) return;
  const std::size_t place = layout::ProductCodePlaceOf(layout::LayoutOf(line));
  if (place == kProductCodePlaces.size()) return;
  if (layout::NamesNoProduct(kProductCodePlaces[place], line)) return;
  const std::string_view value = kProductCodePlaces[place].code->of(line);
  if (value.find_first_not_of(' ') == std::string_view::npos) return;
  // A code shorter than a 75's (record 77's) is compared blank-filled.
  std::string code = AssignFixed(value, layout::k75::productCode.width);
  if (place != layout::kProductRecordPlace) {
    used_.insert(std::move(code));
    return;
  }
  if (!productLines_.emplace(line).second) {
    repeated_.push_back(number);
    report.add(Dropped(RepairKind::Repeated75, number, line));
    return;
  }
  products_.push_back({number, std::move(code)});
}

void ProductUsage::finish(std::vector<std::uint64_t>& dropped,
                          RepairReport& report) {
  for (const Product& product : products_) {
    if (used_.contains(product.code)) continue;
    dropped.push_back(product.number);
    Repair repair = Dropped(RepairKind::Unused75, product.number, {});
    repair.field = layout::k75::productCode.name;
    repair.firstColumn = layout::k75::productCode.first;
    repair.lastColumn = layout::k75::productCode.last();
    repair.before = product.code;
    report.add(std::move(repair));
  }
}

}  // namespace calvetor::repair
