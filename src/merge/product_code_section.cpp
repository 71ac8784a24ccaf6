#include <string>

#include "merge/interleaved_section.hpp"
#include "merge/merge_context.hpp"
#include "merge/product_key_set.hpp"
#include "records/text_primitives.hpp"

namespace calvetor {
namespace {

// The product keys of the origin's lines of one product code, side by
// side in one string: with both files in order of code, and the origin's
// line first for the same code, these are the only origin lines a
// secondary line can share its key with.
class SameCodeKeys {
 public:
  void add(std::string_view line) {
    const std::string_view code = layout::k75::productCode.of(line);
    if (code != code_) {
      code_ = code;
      keys_.clear();
    }
    keys_.append(ProductKey(line));
  }

  bool contains(std::string_view key) const {
    // Every key is whole: the lines in order are of full width.
    for (std::size_t at = 0; at < keys_.size(); at += kKeyLength) {
      if (std::string_view(keys_).substr(at, kKeyLength) == key) return true;
    }
    return false;
  }

 private:
  static constexpr std::size_t kKeyLength = ProductKeySet::kKeyLength;

  std::string code_;
  std::string keys_;
};

// Writes both files' lines as one run in order of product code, with the
// same choice of secondary lines as when they are written one file after
// the other.
void InterleaveProductCodes(MergeContext& context) {
  constexpr std::size_t section = kSection75;
  const std::optional<std::string>& dropped =
      context.originIndex.droppedProductKey;
  SameCodeKeys originKeys;
  InterleaveSection(
      context, section,
      [&](std::string_view line, std::string_view) {
        originKeys.add(line);
        context.write(section, line);
      },
      [&](std::string_view line, std::string_view) {
        const std::string_view key = ProductKey(line);
        if (dropped == key || originKeys.contains(key)) {
          ++context.outcome.secondaryLeftOut.duplicateProductCode;
        } else {
          context.write(section, line);
        }
      });
}

}  // namespace

// A secondary product line is written only when no origin line describes
// the same product for the same period (the same product key).
// The origin's keys are gathered while its lines are written, when their
// number is known from the index.
void MergeProductCodeSection(MergeContext& context) {
  constexpr std::size_t section = kSection75;
  const OriginIndex& origin = context.originIndex;
  if (context.excludes(section)) {
    WriteSectionLines(context, context.origin, origin.body, section);
    context.outcome.secondaryLeftOut.excludedType +=
        context.secondaryIndex.lineCounts[section];
    return;
  }
  if (InterleavesInOrder(context, section)) {
    InterleaveProductCodes(context);
    return;
  }
  ProductKeySet originKeys(origin.body.lineCounts[section] +
                           (origin.droppedProductKey ? 1 : 0));
  if (origin.droppedProductKey) originKeys.add(*origin.droppedProductKey);
  ForEachLineOfSection(context.origin, origin.body.spans[section], section,
                       [&](std::string_view line) {
                         originKeys.add(ProductKey(line));
                         context.write(section, line);
                       });
  originKeys.seal();
  ForEachLineOfSection(
      context.secondary, context.secondaryIndex.spans[section], section,
      [&](std::string_view line) {
        if (originKeys.contains(ProductKey(line))) {
          ++context.outcome.secondaryLeftOut.duplicateProductCode;
        } else {
          context.write(section, line);
        }
      });
}

}  // namespace calvetor
