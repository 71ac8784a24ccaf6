#pragma once

#include <array>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "check/line_batch.hpp"
#include "records/line_reader.hpp"

namespace calvetor::check {

// Reads a file on a thread of its own, its bytes straight into a batch
// and cut there into lines, while the caller runs the rules that span the
// file on the batches before: the
// check of a large file then keeps both cores busy. Each batch is
// prechecked by whichever thread is free first: the caller when the batch
// is the next it needs, the reading one when it has no free batch to read
// into, taking the batches published last, so neither waits on the other
// while work is left. A few batches are in flight, so memory stays flat.
class ReadAhead {
 public:
  // Which threads precheck the batches: both in use; one alone for the
  // tests that show each gives the same lines.
  enum class Prechecker : std::uint8_t { Either, ReadingThread, Caller };

  // Puts up to `room` of the file's next bytes at `into` and says how
  // many; 0 at its end. Runs on the reading thread; what it throws is
  // thrown by next() after the lines before.
  using Read = std::function<std::size_t(char* into, std::size_t room)>;
  // Throws the failure of line `number`, longer than any record's.
  using TooLong = std::function<void(std::uint64_t number)>;

  ReadAhead(Read read, TooLong tooLong, std::size_t batchBytes = kBatchBytes,
            Prechecker prechecker = Prechecker::Either);
  // The lines of `reader`, which is open, to its end or to a failure.
  explicit ReadAhead(LineReader& reader, std::size_t batchBytes = kBatchBytes,
                     Prechecker prechecker = Prechecker::Either);
  // Stops the reading where it is.
  ~ReadAhead();
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;

  // The next batch, in the file's order and prechecked, or the failure of
  // the reading thrown here; after the batch marked last, null.
  LineBatch* next();
  // Gives back a batch taken with next(), to be filled again.
  void recycle(LineBatch* batch);

  static constexpr std::size_t kBatchBytes = std::size_t{128} << 10;
  // Enough that the reading stays ahead of the caller where a file's lines
  // change the share of each thread's work.
  static constexpr std::size_t kBatches = 6;

 private:
  struct Stopped {};
  enum class Stage : std::uint8_t { Waiting, Prechecking, Prechecked };
  struct Published {
    LineBatch* batch;
    Stage stage;
  };

  void run(const Read& read, const TooLong& tooLong);
  // The next batch to fill, its first line numbered `firstNumber` and
  // holding first the bytes `open` of a line begun in the batch before.
  LineBatch* startBatch(std::uint64_t firstNumber, std::string_view open);
  // A batch to fill; while none is free, prechecks the batches published
  // last, as the caller takes the first: the reading runs ahead while it
  // can and neither thread waits on the other's batch. Throws Stopped when
  // the reading is to end.
  LineBatch* takeFree();
  // The batch published last that no thread has taken up; null when none
  // is, or when the caller prechecks them all. mutex_ held.
  Published* newestWaiting();
  void publish(LineBatch* batch);
  // On the reading thread, once it read everything: prechecks the
  // published batches no thread has taken up.
  void precheckWaiting();
  // Prechecks `entry`'s batch with the lock released; `lock` holds
  // mutex_ before and after.
  void precheck(Published& entry, std::unique_lock<std::mutex>& lock);

  const std::size_t batchBytes_;
  const Prechecker prechecker_;
  std::array<LineBatch, kBatches> batches_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<LineBatch*> free_;
  // In the file's order; an entry stays in place while its batch is
  // prechecked, so a reference to it does not move.
  std::deque<Published> ready_;
  std::exception_ptr failure_;
  bool finished_ = false;  // the reading thread publishes nothing more
  bool lastTaken_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace calvetor::check
