#pragma once

#include <cstddef>
#include <string_view>

#include "merge/file_index.hpp"
#include "merge/merge_request.hpp"
#include "records/line_reader.hpp"
#include "records/line_writer.hpp"

namespace calvetor {

// What every section of one run works on.
struct MergeContext {
  const MergeRequest& request;
  LineReader& origin;
  const OriginIndex& originIndex;
  LineReader& secondary;
  const FileIndex& secondaryIndex;
  LineWriter& destination;
  MergeOutcome& outcome;

  void write(std::size_t section, std::string_view line) {
    destination.writeLine(line);
    ++outcome.written.sectionLines[section];
  }

  bool excludes(std::size_t section) const {
    return request.excludedType.leavesOut(section);
  }
};

// Calls `take` with each line of the section's type inside its span.
template <typename Take>
void ForEachLineOfSection(LineReader& reader, const TypeSpan& span,
                          std::size_t section, Take&& take) {
  if (span.firstLine == 0) return;
  reader.startRange(span.begin, span.end, span.firstLine);
  std::string_view line;
  while (reader.next(line)) {
    const LineRoute route = RouteOf(line);
    if (route.lineClass == LineClass::Section && route.section == section) {
      take(line);
    }
  }
}

// Writes every line of the section's type that `reader`'s file holds, in
// their order: the span's bytes as they stand when the index found
// nothing else in it, else line by line.
void WriteSectionLines(MergeContext& context, LineReader& reader,
                       const FileIndex& index, std::size_t section);

void CopyHeaderRecords(MergeContext& context);
void MergeGeneralSection(MergeContext& context, std::size_t section);
// The section of a pair in which some of the secondary's lines are of the
// origin's documents: each line of a document the same byte for byte as
// an origin's is written once, and every shared line is counted in the
// outcome.
void MergeSectionWritingSharedLinesOnce(MergeContext& context,
                                        std::size_t section);
// The secondary's lines of an origin's document with other values: those
// of its documents less those the same byte for byte.
void CountDocumentsWithOtherValues(MergeContext& context);
void MergeProductCodeSection(MergeContext& context);
void MergeType88Section(MergeContext& context);
void WriteTotalsRecord(MergeContext& context);

}  // namespace calvetor
