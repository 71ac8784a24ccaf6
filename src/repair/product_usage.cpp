#include "repair/product_usage.hpp"

#include "records/layout/product_code_places.hpp"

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
  const layout::RecordLayout* record = layout::LayoutOf(line);
  // Lines of a type come together: their place is looked up once.
  if (record != lastRecord_) {
    lastRecord_ = record;
    lastPlace_ = layout::ProductCodePlaceOf(record);
  }
  const std::size_t place = lastPlace_;
  if (place == kProductCodePlaces.size()) return true;
  if (layout::NamesNoProduct(kProductCodePlaces[place], line)) return true;
  const std::string_view value = kProductCodePlaces[place].code->of(line);
  if (value.find_first_not_of(' ') == std::string_view::npos) return true;
  // A code shorter than a 75's (record 77's) is compared blank-filled.
  // Most lines use a code already met: looked up in a buffer kept from
  // line to line, it costs no allocation.
  code_.assign(value);
  code_.resize(layout::k75::productCode.width, ' ');
  if (place != layout::kProductRecordPlace) {
    if (!used_.contains(code_)) used_.insert(code_);
    return true;
  }
  if (!productLines_.emplace(line).second) {
    repeated_.push_back(number);
    report.add(Dropped(RepairKind::Repeated75, number, line));
    return false;
  }
  products_.push_back({number, code_});
  return true;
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
