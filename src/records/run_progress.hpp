#pragma once

#include <cstdint>
#include <filesystem>

#include "records/run_control.hpp"
#include "records/byte_meter.hpp"
#include "records/failure.hpp"

namespace calvetor {

// A run's progress as its caller sees it: a total known before the first
// report, gone through in passes that each take a share of it. A pass may
// go through more or fewer bytes than its share (the merge's section pass
// reads spans that can overlap or skip bytes), so its bytes are scaled to
// the share: the reports never go backwards and end exactly at the total.
class RunProgress final : public ByteMeter {
 public:
  // A stop requested through `control` fails naming `outputRole` and
  // `outputPath`, the file the run would have written.
  RunProgress(const RunControl& control, std::uint64_t total,
              FileRole outputRole, std::filesystem::path outputPath);

  // Ends the pass under way, wherever it got to, and starts one that goes
  // through `bytes` bytes and takes `share` of the total.
  void startPass(std::uint64_t bytes, std::uint64_t share);
  // Fails as Cancelled when a stop was requested, else reports.
  void advance(std::uint64_t bytes) override;
  // Fails as Cancelled when a stop was requested: the last point at which
  // a run can still leave nothing behind.
  void checkCancelled() const;
  // Reports the whole total, once the run's output is in place.
  void finish();

 private:
  std::uint64_t passPosition() const;
  void report(std::uint64_t done);

  const RunControl& control_;
  std::uint64_t total_;
  FileRole outputRole_;
  std::filesystem::path outputPath_;
  std::uint64_t passStart_ = 0;  // of the total, where the pass began
  std::uint64_t passBytes_ = 0;
  std::uint64_t passShare_ = 0;
  std::uint64_t passDone_ = 0;  // bytes of the pass gone through
  std::uint64_t reported_ = 0;
  bool reportedOnce_ = false;
};

}  // namespace calvetor
