/*
 * Runs the checks that need no other line and later presents their results to the rules that span
 * the file. Precheck appends the findings of many lines to one vector and notes where each line's
 * begin and how many there are; Resolve turns that into a span.
 */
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

void Precheck(const CheckedLine& line, std::vector<Finding>& findings,
              PrecheckTools& tools, PrecheckPlaces& places) {
  places.record = layout::LayoutOf(line.text);
  // An index rather than a pointer, since the vector may move as later lines add to it. With 5
  // findings before this line and 7 after, it keeps 5 and a count of 2.
  places.firstFinding = static_cast<std::uint32_t>(findings.size());
  if (places.record != nullptr) {
    AppendingSink sink(findings);
    Reporter reporter(sink);
    CheckFields(line, *places.record, reporter, &tools.passedCnpj);
  }
  places.findingCount =
      static_cast<std::uint32_t>(findings.size()) - places.firstFinding;
  if (line.text.size() >= kRecordWidth) {
    places.orderWords = layout::FillOrderKey(line.text, places.orderKey);
  } else {
    places.orderKey.clear();
    places.orderWords = {};
  }
  places.keyed = KeyLine(line.text);
  places.product = tools.products.find(line.text, places.record);
  places.highBytes = HasHighBytes(line.text);
}

PrecheckedLine Resolve(const PrecheckPlaces& places,
                       std::vector<Finding>& findings) {
  PrecheckedLine line;
  line.record = places.record;
  // The span holds only while `findings` does not grow, so Resolve belongs after the last Precheck
  // that appends to it.
  line.fieldFindings = std::span<Finding>(findings).subspan(
      places.firstFinding, places.findingCount);
  line.orderKey = places.orderKey.view();
  line.orderWords = places.orderWords;
  line.keyed = places.keyed;
  line.product = places.product;
  line.highBytes = places.highBytes;
  return line;
}

}  // namespace calvetor::check
