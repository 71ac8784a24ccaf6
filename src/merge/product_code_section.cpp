#include "merge/merge_context.hpp"
#include "merge/product_key_set.hpp"
#include "records/text_primitives.hpp"

namespace calvetor {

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
