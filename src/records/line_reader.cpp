/*
 * Cuts a file into lines that are handed out as views into one reused buffer. open() comes first:
 * it records the file's stamp and starts a range over the whole file, which startRange() can
 * replace. next() looks for a break in the unread bytes and calls refill() when they hold none or
 * end in an undecided CR. readBlock() goes past the buffer and moves only the file offset.
 */
#include "records/line_reader.hpp"

#include <algorithm>
#include <cstring>
#include <system_error>
#include <utility>

#include "records/line_break_search.hpp"
#include "records/text_encoding.hpp"

namespace calvetor {
namespace {

constexpr std::size_t kChunkSize = std::size_t{1} << 20;
// When next() refills for want of a break, it holds at most 65,536 unread bytes, so at least
// 1,048,578 stay free for the read.
constexpr std::size_t kBufferSize = kChunkSize + kMaxLineLength + 2;

}  // namespace

LineReader::LineReader(FileRole role, std::filesystem::path path)
    : role_(role), path_(std::move(path)) {}

void LineReader::open() {
  // Only a regular file can be read twice, as the merge does: a pipe would
  // block the opening or yield its bytes once, and a device may never end.
  std::error_code ignored;
  const auto type = std::filesystem::status(path_, ignored).type();
  // A folder, a missing path or a failed status passes on, so that openForReading gives the
  // system's own error number for it.
  if (type != std::filesystem::file_type::regular &&
      type != std::filesystem::file_type::directory &&
      type != std::filesystem::file_type::not_found &&
      type != std::filesystem::file_type::none) {
    fail(FailureKind::NotRegularFile);
  }
  if (const int error = file_.openForReading(path_)) {
    fail(KindOfReadError(error), error);
  }
  if (const int error = file_.stamp(stampAtOpen_)) {
    fail(FailureKind::ReadFailed, error);
  }
  sizeAtOpen_ = stampAtOpen_.size;
  startRange(0, kToEnd, 1);
}

void LineReader::checkUnchanged() const {
  FileStamp now;
  if (const int error = file_.stamp(now)) fail(FailureKind::ReadFailed, error);
  if (!(now == stampAtOpen_)) fail(FailureKind::InputChanged);
}

void LineReader::startRange(std::uint64_t begin, std::uint64_t end,
                            std::uint64_t firstLine) {
  if (const int error = file_.seek(begin)) fail(FailureKind::ReadFailed, error);
  begin_ = end_ = 0;
  bufferOffset_ = begin;
  rangeEnd_ = end;
  // One less, as next() counts a line just before it returns it.
  lineNumber_ = firstLine - 1;
  lineStart_ = begin;
  atEnd_ = false;
}

void LineReader::fail(FailureKind kind, int systemError) const {
  Fail(kind, role_, path_,
       kind == FailureKind::LineTooLong ? lineNumber_ + 1 : 0, systemError);
}

bool LineReader::refill() {
  if (atEnd_) return false;
  if (!buffer_) buffer_ = std::make_unique_for_overwrite<char[]>(kBufferSize);
  // Moving the unread tail to the front overwrites lines already returned, which is why a view
  // lasts only until the next call.
  if (begin_ > 0) {
    std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
    bufferOffset_ += begin_;
    end_ -= begin_;
    begin_ = 0;
  }
  std::size_t space = kBufferSize - end_;
  if (rangeEnd_ != kToEnd) {
    // One byte past the range settles a CR that ends its last line.
    const std::uint64_t wanted = rangeEnd_ + 1 - (bufferOffset_ + end_);
    // For a range ending at 100 with 40 bytes buffered from offset 0, this asks for 61. Once byte
    // 100 is in, it asks for 0, and the empty read sets atEnd_.
    space = static_cast<std::size_t>(std::min<std::uint64_t>(space, wanted));
  }
  std::size_t got = 0;
  if (const int error = file_.read(buffer_.get() + end_, space, got)) {
    fail(FailureKind::ReadFailed, error);
  }
  if (meter_ != nullptr) meter_->advance(got);
  if (got == 0) {
    atEnd_ = true;
    if (rangeEnd_ == kToEnd && bufferOffset_ + end_ < sizeAtOpen_) {
      fail(FailureKind::InputChanged);
    }
  }
  end_ += got;
  return got > 0;
}

std::size_t LineReader::readBlock(char* into, std::size_t room) {
  std::size_t got = 0;
  if (const int error = file_.read(into, room, got)) {
    fail(FailureKind::ReadFailed, error);
  }
  if (meter_ != nullptr) meter_->advance(got);
  bufferOffset_ += got;
  // An empty read tells of the end only when there was room to read into.
  if (got == 0 && room > 0 && bufferOffset_ < sizeAtOpen_) {
    fail(FailureKind::InputChanged);
  }
  return got;
}

void LineReader::passUtf8Mark() {
  while (end_ - begin_ < kUtf8Mark.size() && refill()) {
  }
  const std::string_view start(buffer_.get() + begin_, end_ - begin_);
  if (start.starts_with(kUtf8Mark)) begin_ += kUtf8Mark.size();
}

bool LineReader::next(std::string_view& line) {
  if (consumedOffset() >= rangeEnd_) return false;
  if (skipUtf8Mark_ && consumedOffset() == 0) passUtf8Mark();
  for (;;) {
    const char* first = buffer_.get() + begin_;
    const char* last = buffer_.get() + end_;
    const LineBreakFound found = FindBreak(first, last);

    const char* stop = nullptr;
    std::size_t breakLength = 0;
    if (found.undecided) {
      if (refill()) continue;
      // A CR that ends the file; the refill may have moved the bytes.
      breakLength = 1;
      first = buffer_.get() + begin_;
      stop = buffer_.get() + (end_ - 1);
    } else if (found.length > 0) {
      stop = found.at;
      breakLength = found.length;
    } else {
      // Tested before refilling, so an endless line is refused instead of filling the buffer.
      if (static_cast<std::size_t>(last - first) > kMaxLineLength) {
        fail(FailureKind::LineTooLong);
      }
      if (refill()) continue;
      first = buffer_.get() + begin_;
      last = buffer_.get() + end_;
      if (first == last) {
        // A bounded range still had bytes due here, so the file has become shorter.
        if (rangeEnd_ != kToEnd) fail(FailureKind::InputChanged);
        return false;
      }
      stop = last;
    }

    const auto length = static_cast<std::size_t>(stop - first);
    // A long line whose break was already buffered skips the test above; exactly 65,536 bytes
    // still pass.
    if (length > kMaxLineLength) fail(FailureKind::LineTooLong);
    lineStart_ = consumedOffset();
    ++lineNumber_;
    line = std::string_view(first, length);
    begin_ += length + breakLength;
    // A range must end where a line ends. If it ends at 100 with a CR at 99, an LF now at 100
    // takes the offset to 101, and the input is reported as changed.
    if (rangeEnd_ != kToEnd && consumedOffset() > rangeEnd_) {
      fail(FailureKind::InputChanged);
    }
    return true;
  }
}

}  // namespace calvetor
