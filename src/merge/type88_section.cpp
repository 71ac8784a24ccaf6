#include <utility>

#include "merge/merge_context.hpp"
#include "records/text_primitives.hpp"

namespace calvetor {
namespace {

bool IsType88(std::string_view line) {
  const LineRoute route = RouteOf(line);
  return route.lineClass == LineClass::Section && route.section == kSection88;
}

void MergeOrigin88(MergeContext& context) {
  const ExcludedType excluded = context.request.excludedType;
  // Compared with the first five characters of each line: "88SME" leaves
  // out the lines that begin so, "88" a line of those two characters alone.
  const std::string_view excludedText = ExcludedTypeText(excluded);
  LeftOutTally& leftOut = context.outcome.originLeftOut;
  bool first = true;
  ForEachLineOfSection(
      context.origin, context.originIndex.body.spans[kSection88], kSection88,
      [&](std::string_view line) {
        const bool isFirst = std::exchange(first, false);
        if (isFirst && excluded.kind != ExcludedType::Kind::Type88Sme &&
            HasSemMark(line)) {
          ++leftOut.type88Sem;
        } else if (layout::k88::typeAndSubtype.of(line) == excludedText) {
          ++leftOut.excludedType;
        } else {
          context.write(kSection88, line);
        }
      });
}

// A line marked "Sem" is left out and the line after it takes its place
// unexamined: written when it is a type-88 line, "Sem" or not.
void MergeSecondary88(MergeContext& context) {
  const TypeSpan& span = context.secondaryIndex.spans[kSection88];
  if (span.firstLine == 0) return;
  LineReader& reader = context.secondary;
  reader.startRange(span.begin, span.end, span.firstLine);
  std::string_view line;
  while (reader.next(line)) {
    if (!IsType88(line)) continue;
    if (HasSemMark(line)) {
      ++context.outcome.secondaryLeftOut.type88Sem;
      if (!reader.next(line)) break;
      if (!IsType88(line)) continue;
    }
    context.write(kSection88, line);
  }
}

}  // namespace

void MergeType88Section(MergeContext& context) {
  MergeOrigin88(context);
  if (context.excludes(kSection88)) {
    context.outcome.secondaryLeftOut.excludedType +=
        context.secondaryIndex.lineCounts[kSection88];
    return;
  }
  MergeSecondary88(context);
}

}  // namespace calvetor
