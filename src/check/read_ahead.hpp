#pragma once

#include <array>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "check/line_batch.hpp"
#include "records/line_reader.hpp"

namespace calvetor::check {

// Reads a file's lines on a thread of its own, a batch at a time, and
// prechecks them there, while the caller runs the rules that span the
// file on the batches before: the check of a large file then keeps both
// cores busy. A few batches are in flight, so memory stays flat.
class ReadAhead {
 public:
  // `reader` is open; the thread reads it to its end or to a failure.
  explicit ReadAhead(LineReader& reader, std::size_t batchBytes = kBatchBytes);
  // Stops the reading where it is.
  ~ReadAhead();
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;

  // The next batch, in the file's order, or the failure of the reading
  // thrown here; after the batch marked last, null.
  LineBatch* next();
  // Gives back a batch taken with next(), to be filled again.
  void recycle(LineBatch* batch);

  static constexpr std::size_t kBatchBytes = std::size_t{256} << 10;

 private:
  void run();
  LineBatch* takeFree();
  void publish(LineBatch* batch);

  LineReader& reader_;
  const std::size_t batchBytes_;
  std::array<LineBatch, 3> batches_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<LineBatch*> free_;
  std::deque<LineBatch*> ready_;
  std::exception_ptr failure_;
  bool finished_ = false;  // the reading thread publishes nothing more
  bool lastTaken_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace calvetor::check
