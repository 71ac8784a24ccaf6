/*
 * Writes one section from both files, choosing the way from what the indexes found: shared
 * documents go to the merge that compares lines, ordered sections are interleaved, and the rest is
 * the origin's lines followed by the secondary's.
 */
#include "merge/interleaved_section.hpp"
#include "merge/merge_context.hpp"

namespace calvetor {

void WriteSectionLines(MergeContext& context, LineReader& reader,
                       const FileIndex& index, std::size_t section) {
  const TypeSpan& span = index.spans[section];
  if (index.spanIsVerbatim(section)) {
    const std::uint64_t lines = index.lineCounts[section];
    context.destination.copyLines(
        {reader.file(), reader.role(), reader.path(), reader.meter()},
        span.begin, span.end - span.begin, lines);
    // The copy does not pass through context.write, which counts line by line, so the whole span
    // is counted here.
    context.outcome.written.sectionLines[section] += lines;
    return;
  }
  ForEachLineOfSection(reader, span, section, [&](std::string_view line) {
    context.write(section, line);
  });
}

void MergeGeneralSection(MergeContext& context, std::size_t section) {
  // Tested before interleaving, which writes every line of both files and would repeat the shared
  // ones.
  if (!context.excludes(section) &&
      context.secondaryIndex.inOrigin.sameDocument[section] > 0) {
    MergeSectionWritingSharedLinesOnce(context, section);
    return;
  }
  if (!context.excludes(section) && InterleavesInOrder(context, section)) {
    const auto write = [&](std::string_view line, std::string_view) {
      context.write(section, line);
    };
    InterleaveSection(context, section, write, write);
    return;
  }
  WriteSectionLines(context, context.origin, context.originIndex.body, section);
  if (context.excludes(section)) {
    // The index already holds the number, so the secondary's lines are not read again.
    context.outcome.secondaryLeftOut.excludedType +=
        context.secondaryIndex.lineCounts[section];
    return;
  }
  WriteSectionLines(context, context.secondary, context.secondaryIndex,
                    section);
}

}  // namespace calvetor
