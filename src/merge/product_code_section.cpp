#include <string>

#include "merge/merge_context.hpp"
#include "records/text_primitives.hpp"

namespace calvetor {

// A secondary product line is written only when no origin line describes
// the same product for the same period (the same first 32 characters).
void MergeProductCodeSection(MergeContext& context) {
  constexpr std::size_t section = kSection75;
  ForEachLineOfSection(context.origin, context.originIndex.body.spans[section],
                       section, [&](std::string_view line) {
                         context.write(section, line);
                       });
  if (context.excludes(section)) {
    context.outcome.secondaryLeftOut.excludedType +=
        context.secondaryIndex.lineCounts[section];
    return;
  }
  const auto& originKeys = context.originIndex.productKeys;
  std::string key;
  ForEachLineOfSection(
      context.secondary, context.secondaryIndex.spans[section], section,
      [&](std::string_view line) {
        key.assign(ProductKey(line));
        if (originKeys.count(key) != 0) {
          ++context.outcome.secondaryLeftOut.duplicateProductCode;
        } else {
          context.write(section, line);
        }
      });
}

}  // namespace calvetor
