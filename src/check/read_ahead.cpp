#include "check/read_ahead.hpp"

#include <cstring>
#include <utility>

#include "records/interrupt_cleanup.hpp"

namespace calvetor::check {

ReadAhead::ReadAhead(Read read, TooLong tooLong, std::size_t batchBytes,
                     Prechecker prechecker)
    : batchBytes_(batchBytes), prechecker_(prechecker) {
  for (LineBatch& batch : batches_) free_.push_back(&batch);
  thread_ =
      std::thread([this, read = std::move(read), tooLong = std::move(tooLong)] {
        KeepInterruptsOffThisThread();
        run(read, tooLong);
      });
}

ReadAhead::ReadAhead(LineReader& reader, std::size_t batchBytes,
                     Prechecker prechecker)
    : ReadAhead(
          [&reader](char* into, std::size_t room) {
            return reader.readBlock(into, room);
          },
          [&reader](std::uint64_t number) {
            Fail(FailureKind::LineTooLong, reader.role(), reader.path(),
                 number);
          },
          batchBytes, prechecker) {}

ReadAhead::~ReadAhead() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

LineBatch* ReadAhead::takeFree() {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (stopping_) throw Stopped{};
    if (!free_.empty()) break;
    if (Published* waiting = newestWaiting()) {
      precheck(*waiting, lock);
    } else {
      changed_.wait(lock);
    }
  }
  LineBatch* batch = free_.back();
  free_.pop_back();
  return batch;
}

ReadAhead::Published* ReadAhead::newestWaiting() {
  if (prechecker_ == Prechecker::Caller) return nullptr;
  for (auto entry = ready_.rbegin(); entry != ready_.rend(); ++entry) {
    if (entry->stage == Stage::Waiting) return &*entry;
  }
  return nullptr;
}

void ReadAhead::publish(LineBatch* batch) {
  {
    std::lock_guard lock(mutex_);
    ready_.push_back({batch, Stage::Waiting});
  }
  changed_.notify_all();
}

void ReadAhead::precheck(Published& entry, std::unique_lock<std::mutex>& lock) {
  entry.stage = Stage::Prechecking;
  lock.unlock();
  try {
    entry.batch->clearPrechecks();
    entry.batch->precheck();
  } catch (...) {
    // Out of memory, say: the batch waits again, for the other thread to
    // try or for the failure to end the check.
    lock.lock();
    entry.stage = Stage::Waiting;
    changed_.notify_all();
    throw;
  }
  lock.lock();
  entry.stage = Stage::Prechecked;
  changed_.notify_all();
}

void ReadAhead::precheckWaiting() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    Published* waiting = newestWaiting();
    if (waiting == nullptr) return;
    precheck(*waiting, lock);
  }
}

LineBatch* ReadAhead::startBatch(std::uint64_t firstNumber,
                                 std::string_view open) {
  LineBatch* batch = takeFree();
  batch->clear(firstNumber);
  if (!open.empty()) {
    std::memcpy(batch->room(open.size()), open.data(), open.size());
    batch->grew(open.size());
  }
  return batch;
}

void ReadAhead::run(const Read& read, const TooLong& tooLong) {
  LineBatch* batch = nullptr;
  try {
    std::uint64_t number = 1;  // of the first line of the batch
    std::uint64_t offset = 0;  // in the file, of the batch's first byte
    std::string open;          // a line begun in the batch before
    batch = startBatch(number, open);
    for (;;) {
      const std::size_t room = batch->bytes() < batchBytes_
                                   ? batchBytes_ - batch->bytes()
                                   : batchBytes_;
      const std::size_t got = read(batch->room(room), room);
      if (got == 0) break;
      if (!batch->grew(got)) tooLong(number + batch->lines());
      batch->endOffset = offset + batch->cutBytes();
      if (batch->bytes() < batchBytes_ || batch->lines() == 0) continue;
      open.assign(batch->openBytes());
      batch->dropOpen();
      offset += batch->bytes();
      number += batch->lines();
      publish(std::exchange(batch, nullptr));
      batch = startBatch(number, open);
    }
    if (!batch->cutLast()) tooLong(number + batch->lines());
    batch->endOffset = offset + batch->bytes();
    batch->last = true;
    publish(std::exchange(batch, nullptr));
    precheckWaiting();
  } catch (const Stopped&) {
  } catch (...) {
    // The lines taken before the failure are checked, as they would be
    // without a thread of their own; the caller prechecks what is left.
    if (batch != nullptr) publish(batch);
    std::lock_guard lock(mutex_);
    failure_ = std::current_exception();
  }
  {
    std::lock_guard lock(mutex_);
    finished_ = true;
  }
  changed_.notify_all();
}

LineBatch* ReadAhead::next() {
  std::unique_lock lock(mutex_);
  if (lastTaken_) return nullptr;
  for (;;) {
    changed_.wait(lock, [&] { return !ready_.empty() || finished_; });
    if (ready_.empty()) {
      // Finished without a last batch: the reading failed.
      if (failure_) std::rethrow_exception(failure_);
      return nullptr;
    }
    Published& front = ready_.front();
    if (front.stage == Stage::Prechecked) break;
    if (front.stage == Stage::Waiting &&
        (prechecker_ != Prechecker::ReadingThread || finished_)) {
      // The reading thread is busy reading, or done: the batch needed
      // next is prechecked here rather than waited for.
      precheck(front, lock);
      break;
    }
    // Being prechecked by the reading thread, or left to it.
    changed_.wait(lock);
  }
  LineBatch* batch = ready_.front().batch;
  ready_.pop_front();
  lastTaken_ = batch->last;
  return batch;
}

void ReadAhead::recycle(LineBatch* batch) {
  {
    std::lock_guard lock(mutex_);
    free_.push_back(batch);
  }
  changed_.notify_all();
}

}  // namespace calvetor::check
