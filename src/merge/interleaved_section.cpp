/*
 * Decides from the two indexes alone whether a section's lines have to be interleaved, and walks
 * one file's lines of that section together with their keys. A cursor points its reader at the
 * span when built, and advance() then skips lines of other types.
 */
#include "merge/interleaved_section.hpp"

#include "records/layout/key_compare.hpp"

namespace calvetor {

bool InterleavesInOrder(const MergeContext& context, std::size_t section) {
  const SectionOrder& origin = context.originIndex.body.order[section];
  const SectionOrder& secondary = context.secondaryIndex.order[section];
  // On a tie the origin's line goes first anyway: with an origin ending at key 30, a secondary
  // starting at 20 interleaves, one starting at 30 does not.
  if (context.originIndex.body.lineCounts[section] == 0 ||
      context.secondaryIndex.lineCounts[section] == 0 || !origin.inOrder ||
      !secondary.inOrder) {
    return false;
  }
  // Otherwise the files' lines one after the other are that run, and the
  // spans can be copied as they stand.
  return layout::CompareKeys(secondary.firstKey.view(), origin.lastKey.view()) <
         0;
}

SectionCursor::SectionCursor(LineReader& reader, const TypeSpan& span,
                             std::size_t section)
    : reader_(reader), section_(section), done_(span.firstLine == 0) {
  // A firstLine of 0 marks a section without lines; the reader then stays where it is.
  if (!done_) reader_.startRange(span.begin, span.end, span.firstLine);
}

bool SectionCursor::advance() {
  while (!done_ && reader_.next(line_)) {
    const LineRoute route = RouteOf(line_);
    if (route.lineClass == LineClass::Section && route.section == section_) {
      layout::FillOrderKey(line_, key_);
      return true;
    }
  }
  done_ = true;
  return false;
}

}  // namespace calvetor
