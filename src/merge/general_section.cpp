#include "merge/merge_context.hpp"

namespace calvetor {

void MergeGeneralSection(MergeContext& context, std::size_t section) {
  ForEachLineOfSection(context.origin, context.originIndex.body.spans[section],
                       section, [&](std::string_view line) {
                         context.write(section, line);
                       });
  if (context.excludes(section)) {
    context.outcome.secondaryLeftOut.excludedType +=
        context.secondaryIndex.lineCounts[section];
    return;
  }
  ForEachLineOfSection(context.secondary,
                       context.secondaryIndex.spans[section], section,
                       [&](std::string_view line) {
                         context.write(section, line);
                       });
}

}  // namespace calvetor
