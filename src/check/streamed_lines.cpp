/*
 * Hands a FileChecker whole lines out of blocks cut at arbitrary places. feed() takes the blocks
 * in file order and end() closes the last line. Lines that end in a break go through emit(), which
 * puts what partial_ kept from earlier blocks in front of the new piece.
 */
#include "check/streamed_lines.hpp"

#include <cstring>

#include "records/line_break_search.hpp"
#include "records/line_reader.hpp"

namespace calvetor::check {

void StreamedLines::emit(std::string_view piece, LineBreak lineBreak) {
  if (partial_.empty()) {
    checker_.addLine(piece, lineBreak);
    return;
  }
  partial_.append(piece);
  checker_.addLine(partial_, lineBreak);
  partial_.clear();
}

bool StreamedLines::feed(std::string_view block) {
  if (block.empty()) return true;
  std::size_t start = 0;
  if (pendingCr_) {
    pendingCr_ = false;
    // With "A\r" and then "\nB", A ends in CrLf and the scan starts at 1; with "A\r" and then "B",
    // A ends in Other and it starts at 0.
    const bool crLf = block.front() == '\n';
    emit({}, crLf ? LineBreak::CrLf : LineBreak::Other);
    start = crLf ? 1 : 0;
  }
  const char* const data = block.data();
  const std::size_t size = block.size();
  while (start < size) {
    const char* first = data + start;
    const LineBreakFound found = FindBreak(first, data + size);
    const std::string_view line(first,
                                static_cast<std::size_t>(found.at - first));
    if (found.undecided) {
      partial_.append(line);
      pendingCr_ = true;
      return partial_.size() <= kMaxLineLength;
    }
    if (found.length == 0) break;
    emit(line, found.length == 2 ? LineBreak::CrLf : LineBreak::Other);
    start = static_cast<std::size_t>(found.at - data) + found.length;
  }
  if (start < size) partial_.append(data + start, size - start);
  return partial_.size() <= kMaxLineLength;
}

void StreamedLines::end() {
  // Asked before partial_, which is empty when the waiting CR ends an empty line.
  if (pendingCr_) {
    pendingCr_ = false;
    emit({}, LineBreak::Other);
  } else if (!partial_.empty()) {
    checker_.addLine(partial_, LineBreak::None);
    partial_.clear();
  }
}

}  // namespace calvetor::check
