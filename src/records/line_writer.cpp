#include "records/line_writer.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

namespace calvetor {
namespace {

constexpr std::size_t kBufferSize = std::size_t{1} << 20;
// A span of a file can be hundreds of megabytes; copied in pieces of this
// size, progress and a request to stop are seen often, while the system
// still copies far more at once than the buffer would.
constexpr std::uint64_t kCopyChunk = std::uint64_t{4} << 20;

}  // namespace

LineWriter::LineWriter(NativeFile& file, FileRole role,
                       std::filesystem::path shownPath, OutputTap* tap)
    : file_(file),
      role_(role),
      shownPath_(std::move(shownPath)),
      tap_(tap),
      buffer_(std::make_unique_for_overwrite<char[]>(kBufferSize)),
      capacity_(kBufferSize) {}

void LineWriter::writeLine(std::string_view line) {
  const std::size_t needed = line.size() + 2;
  if (used_ + needed > capacity_) {
    flush();
    if (needed > capacity_) {
      buffer_ = std::make_unique_for_overwrite<char[]>(needed);
      capacity_ = needed;
    }
  }
  std::memcpy(buffer_.get() + used_, line.data(), line.size());
  used_ += line.size();
  buffer_[used_++] = '\r';
  buffer_[used_++] = '\n';
  ++lines_;
}

void LineWriter::copyLines(const ByteSource& source, std::uint64_t offset,
                           std::uint64_t length, std::uint64_t lines) {
  flush();
  for (std::uint64_t done = 0; done < length;) {
    const std::uint64_t chunk = std::min(length - done, kCopyChunk);
    copyBytes(source, offset + done, chunk);
    done += chunk;
    if (source.meter != nullptr) source.meter->advance(chunk);
  }
  lines_ += lines;
}

void LineWriter::copyBytes(const ByteSource& source, std::uint64_t offset,
                           std::uint64_t length) {
  std::uint64_t done = 0;
  // Whatever the system could not copy by itself goes through the buffer,
  // which is empty between lines handed over.
  (void)file_.appendInKernel(source.file, offset, length, done);
  told(done);
  while (done < length) {
    std::size_t got = 0;
    const int readError =
        source.file.readAt(offset + done, buffer_.get(),
                           static_cast<std::size_t>(std::min<std::uint64_t>(
                               length - done, capacity_)),
                           got);
    if (readError != 0) {
      Fail(FailureKind::ReadFailed, source.role, source.path, 0, readError);
    }
    if (got == 0) Fail(FailureKind::InputChanged, source.role, source.path);
    if (const int error = file_.writeAll(buffer_.get(), got)) failWrite(error);
    done += got;
    told(got);
  }
}

void LineWriter::told(std::uint64_t bytes) {
  written_ += bytes;
  if (tap_ != nullptr && bytes != 0) tap_->wrote(written_);
}

void LineWriter::flush() {
  if (used_ == 0) return;
  const int error = file_.writeAll(buffer_.get(), used_);
  const std::size_t written = std::exchange(used_, 0);
  if (error != 0) failWrite(error);
  told(written);
}

void LineWriter::failWrite(int error) const {
  Fail(KindOfWriteError(error), role_, shownPath_, 0, error);
}

}  // namespace calvetor
