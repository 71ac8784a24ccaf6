#include "records/line_writer.hpp"

#include <cstring>
#include <utility>

namespace calvetor {
namespace {

constexpr std::size_t kBufferSize = std::size_t{1} << 20;

}  // namespace

LineWriter::LineWriter(NativeFile& file, FileRole role,
                       std::filesystem::path shownPath)
    : file_(file),
      role_(role),
      shownPath_(std::move(shownPath)),
      buffer_(kBufferSize) {}

void LineWriter::writeLine(std::string_view line) {
  const std::size_t needed = line.size() + 2;
  if (used_ + needed > buffer_.size()) {
    flush();
    if (needed > buffer_.size()) buffer_.resize(needed);
  }
  std::memcpy(buffer_.data() + used_, line.data(), line.size());
  used_ += line.size();
  buffer_[used_++] = '\r';
  buffer_[used_++] = '\n';
  ++lines_;
}

void LineWriter::flush() {
  if (used_ == 0) return;
  const int error = file_.writeAll(buffer_.data(), used_);
  used_ = 0;
  if (error != 0) Fail(KindOfWriteError(error), role_, shownPath_, 0, error);
}

}  // namespace calvetor
