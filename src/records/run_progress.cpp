#include "records/run_progress.hpp"

#include <algorithm>
#include <utility>

namespace calvetor {

RunProgress::RunProgress(const RunControl& control, std::uint64_t total,
                         FileRole outputRole, std::filesystem::path outputPath)
    : control_(control),
      total_(total),
      outputRole_(outputRole),
      outputPath_(std::move(outputPath)) {}

void RunProgress::startPass(std::uint64_t bytes, std::uint64_t share) {
  passStart_ += passShare_;
  passBytes_ = bytes;
  passShare_ = share;
  passDone_ = 0;
}

void RunProgress::advance(std::uint64_t bytes) {
  checkCancelled();
  // A file that grows meanwhile is refused at the end; until then its
  // extra bytes must not carry the count past the pass.
  passDone_ = std::min(passBytes_, passDone_ + bytes);
  report(passStart_ + passPosition());
}

void RunProgress::checkCancelled() const {
  if (control_.stopRequested()) {
    Fail(FailureKind::Cancelled, outputRole_, outputPath_);
  }
}

void RunProgress::finish() {
  if (!reportedOnce_ || reported_ < total_) {
    reportedOnce_ = true;
    reported_ = total_;
    if (control_.onProgress) control_.onProgress(total_, total_);
  }
}

std::uint64_t RunProgress::passPosition() const {
  if (passBytes_ == passShare_) return passDone_;
  if (passBytes_ == 0) return 0;
  // Floating point: the product of two file sizes may not fit 64 bits,
  // and rounding keeps the order of the values it rounds.
  const long double scaled = static_cast<long double>(passDone_) /
                             static_cast<long double>(passBytes_) *
                             static_cast<long double>(passShare_);
  return std::min(passShare_, static_cast<std::uint64_t>(scaled));
}

void RunProgress::report(std::uint64_t done) {
  done = std::min(done, total_);
  if (done <= reported_) return;
  reportedOnce_ = true;
  reported_ = done;
  if (control_.onProgress) control_.onProgress(done, total_);
}

}  // namespace calvetor
