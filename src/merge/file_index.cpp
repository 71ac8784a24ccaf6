/*
 * Reads each input once from front to back and notes, per section, where its lines lie, how many
 * there are and how they are ordered, so that the section pass can go straight to those bytes.
 * Both passes route each line and tally it through NoteLine. The origin's pass also feeds its
 * lines to the shared document set, and the secondary's pass asks that set for matches, so its
 * count can finish only after the origin's pass has settled the set.
 */
#include "merge/file_index.hpp"

#include "records/text_primitives.hpp"

namespace calvetor {
namespace {

void NoteLine(FileIndex& index, const LineReader& reader, std::string_view line,
              const LineRoute& route) {
  switch (route.lineClass) {
    case LineClass::Section: {
      TypeSpan& span = index.spans[route.section];
      if (span.firstLine == 0) {
        span.begin = reader.lineStart();
        span.firstLine = reader.lineNumber();
      }
      span.end = reader.lineEnd();
      span.lastLine = reader.lineNumber();
      if (!reader.endedWithCrLf(line)) span.allBreaksCrLf = false;
      ++index.lineCounts[route.section];
      index.order.note(route.section, line);
      break;
    }
    case LineClass::Unknown:
      if (IsSignatureLine(line)) {
        ++index.leftOut.signature;
      } else {
        ++index.leftOut.unknownType;
      }
      break;
    case LineClass::Header10:
    case LineClass::Header11:
      ++index.leftOut.companyRecords;
      break;
    case LineClass::Totals90:
      ++index.leftOut.totals;
      break;
    case LineClass::Empty:
      ++index.leftOut.empty;
      break;
  }
}

void NoteOriginLine(OriginIndex& index, DocumentKeySet& documents,
                    const LineReader& reader, std::string_view line,
                    const LineRoute& route) {
  NoteLine(index.body, reader, line, route);
  if (route.lineClass == LineClass::Section) documents.add(line);
}

}  // namespace

OriginIndex IndexOrigin(LineReader& origin, DocumentKeySet documents) {
  OriginIndex index;
  std::string_view line;
  if (!origin.next(line)) {
    Fail(FailureKind::EmptyFile, origin.role(), origin.path());
  }
  if (RouteOf(line).lineClass != LineClass::Header10) {
    // A first line that is not the company record is dropped; its key
    // still counts when it happens to be a product line.
    if (RouteOf(line).section == kSection75) {
      index.droppedProductKey = std::string(ProductKey(line));
    }
    ++index.body.leftOut.beforeHeader;
    // Only one line may stand before the header; a file that ends after it fails the same way.
    if (!origin.next(line) || RouteOf(line).lineClass != LineClass::Header10) {
      Fail(FailureKind::MissingHeader, origin.role(), origin.path());
    }
  }
  index.header10 = std::string(line);

  // A type-11 line is kept only directly after the 10; NoteLine tallies a later one as left out.
  if (origin.next(line)) {
    const LineRoute route = RouteOf(line);
    if (route.lineClass == LineClass::Header11) {
      index.header11 = std::string(line);
    } else {
      NoteOriginLine(index, documents, origin, line, route);
    }
  }
  while (origin.next(line)) {
    NoteOriginLine(index, documents, origin, line, RouteOf(line));
  }
  // Not reached when a read throws: the caller must then abandon the set, or counts begun on it
  // would wait forever.
  documents.settle();
  return index;
}

FileIndex IndexSecondary(LineReader& secondary, DocumentKeySet documents,
                         ExcludedType excluded) {
  FileIndex index;
  DocumentKeySet::Matches inOrigin(std::move(documents));
  std::string_view line;
  while (secondary.next(line)) {
    const LineRoute route = RouteOf(line);
    NoteLine(index, secondary, line, route);
    // Excluded lines are indexed all the same, as their count is reported later, but never asked
    // for, so their section's matches stay 0.
    if (route.lineClass == LineClass::Section &&
        !excluded.leavesOut(route.section)) {
      inOrigin.ask(line);
    }
  }
  index.inOrigin = inOrigin.total();
  return index;
}

}  // namespace calvetor
