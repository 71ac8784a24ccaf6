#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "merge/document_key_set.hpp"
#include "merge/excluded_type.hpp"
#include "merge/merge_request.hpp"
#include "merge/section_order.hpp"
#include "records/line_reader.hpp"
#include "records/record_types.hpp"

namespace calvetor {

// The bytes that hold all lines of one type: from the start of its first
// line to the end of its last. In a file sorted by type the span holds
// nothing else, so a section reads only its own lines.
struct TypeSpan {
  std::uint64_t begin = 0;
  std::uint64_t end = 0;
  std::uint64_t firstLine = 0;  // 0 when the file has no line of the type
  std::uint64_t lastLine = 0;
  bool allBreaksCrLf = true;  // every line of the type ended with CR LF
};

struct FileIndex {
  std::array<TypeSpan, kSectionCount> spans{};
  std::array<std::uint64_t, kSectionCount> lineCounts{};
  LeftOutTally leftOut;  // lines that no section takes
  // The secondary's: lines the merge writes whose document the origin
  // already has (DocumentKeySet).
  DocumentMatches inOrigin;

  // True when the section's span holds its lines and nothing else, each
  // ending in CR LF: the span's bytes are then exactly what the section
  // writes, and can be copied without looking at them again.
  bool spanIsVerbatim(std::size_t section) const {
    const TypeSpan& span = spans[section];
    return span.firstLine != 0 && span.allBreaksCrLf &&
           span.lastLine - span.firstLine + 1 == lineCounts[section];
  }

  // Whether each section's lines follow the layout's order inside their
  // type, which decides how the merge writes them.
  SectionOrders order;
};

struct OriginIndex {
  std::string header10;
  std::optional<std::string> header11;
  FileIndex body;  // every line after the header lines
  // A type-75 line that stood before the header was dropped, but its
  // product still counts as one the origin holds.
  std::optional<std::string> droppedProductKey;
};

// Reads the whole origin once, adding the documents the merge writes to
// `documents` and settling it. Refuses an empty origin and one whose
// header (its first line, or its second when the first is not of type
// 10) is not a type-10 line.
OriginIndex IndexOrigin(LineReader& origin, DocumentKeySet documents);

// Reads the whole secondary once, counting the lines of `documents`, the
// origin's, except those of the excluded type. It may be read while the
// origin is: the count waits for the origin's documents.
FileIndex IndexSecondary(LineReader& secondary, DocumentKeySet documents,
                         ExcludedType excluded);

}  // namespace calvetor
