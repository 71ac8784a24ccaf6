#include "check/prechecked_line.hpp"

#include "check/field_rules.hpp"
#include "records/layout/order_key.hpp"
#include "records/text_encoding.hpp"
#include "records/totals_record.hpp"

namespace calvetor::check {
namespace {

class AppendingSink final : public FindingSink {
 public:
  explicit AppendingSink(std::vector<Finding>& findings)
      : findings_(findings) {}
  void add(Finding finding) override {
    findings_.push_back(std::move(finding));
  }

 private:
  std::vector<Finding>& findings_;
};

}  // namespace

PrecheckPlaces Precheck(const CheckedLine& line, std::vector<Finding>& findings,
                        std::string& keys, ProductFinder& products) {
  PrecheckPlaces places;
  places.record = layout::LayoutOf(line.text);
  places.firstFinding = static_cast<std::uint32_t>(findings.size());
  if (places.record != nullptr) {
    AppendingSink sink(findings);
    Reporter reporter(sink);
    CheckFields(line, *places.record, reporter);
  }
  places.findingCount =
      static_cast<std::uint32_t>(findings.size()) - places.firstFinding;
  places.keyStart = static_cast<std::uint32_t>(keys.size());
  if (line.text.size() >= kRecordWidth) {
    places.orderWords = layout::AppendOrderKey(line.text, keys);
  }
  places.keySize = static_cast<std::uint32_t>(keys.size()) - places.keyStart;
  places.keyed = KeyLine(line.text);
  places.product = products.find(line.text, places.record);
  places.highBytes = HasHighBytes(line.text);
  return places;
}

PrecheckedLine Resolve(const PrecheckPlaces& places,
                       std::vector<Finding>& findings,
                       const std::string& keys) {
  PrecheckedLine line;
  line.record = places.record;
  line.fieldFindings = std::span<Finding>(findings).subspan(
      places.firstFinding, places.findingCount);
  line.orderKey =
      std::string_view(keys).substr(places.keyStart, places.keySize);
  line.orderWords = places.orderWords;
  line.keyed = places.keyed;
  line.product = places.product;
  line.highBytes = places.highBytes;
  return line;
}

}  // namespace calvetor::check
