#include "records/line_run_copier.hpp"

namespace calvetor {
namespace {

// Handing a run over every few megabytes copies the bytes while the system
// still holds them from the reading.
constexpr std::uint64_t kLargestRun = std::uint64_t{8} << 20;

}  // namespace

void LineRunCopier::take(std::string_view line) {
  if (!reader_.endedWithCrLf(line)) {
    flush();
    writer_.writeLine(line);
    return;
  }
  const std::uint64_t start = reader_.lineStart();
  if (lines_ > 0 && (start != end_ || end_ - begin_ >= kLargestRun)) flush();
  if (lines_ == 0) begin_ = start;
  end_ = reader_.lineEnd();
  ++lines_;
}

void LineRunCopier::flush() {
  if (lines_ == 0) return;
  // No meter: these bytes were counted when the reader went through them.
  writer_.copyLines({reader_.file(), reader_.role(), reader_.path()}, begin_,
                    end_ - begin_, lines_);
  lines_ = 0;
}

}  // namespace calvetor
