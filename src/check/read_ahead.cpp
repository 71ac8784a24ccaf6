#include "check/read_ahead.hpp"

#include <utility>

#include "records/interrupt_cleanup.hpp"

namespace calvetor::check {

ReadAhead::ReadAhead(Producer produce, std::size_t batchBytes,
                     Prechecker prechecker)
    : batchBytes_(batchBytes), prechecker_(prechecker) {
  for (LineBatch& batch : batches_) free_.push_back(&batch);
  thread_ = std::thread([this, produce = std::move(produce)] {
    KeepInterruptsOffThisThread();
    run(produce);
  });
}

ReadAhead::ReadAhead(LineReader& reader, std::size_t batchBytes,
                     Prechecker prechecker)
    : ReadAhead(
          [&reader](Lines& lines) {
            std::string_view line;
            while (reader.next(line)) {
              const std::uint64_t breakLength =
                  reader.lineEnd() - reader.lineStart() - line.size();
              lines.add(line,
                        breakLength == 2   ? LineBreak::CrLf
                        : breakLength == 1 ? LineBreak::Other
                                           : LineBreak::None,
                        reader.lineEnd());
            }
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
  batch->clear();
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

void ReadAhead::Lines::add(std::string_view text, LineBreak lineBreak,
                           std::uint64_t endOffset) {
  if (batch_ == nullptr) batch_ = owner_.takeFree();
  batch_->add(text, lineBreak, ++number_);
  batch_->endOffset = endOffset;
  if (batch_->bytes() >= owner_.batchBytes_) {
    owner_.publish(std::exchange(batch_, nullptr));
  }
}

void ReadAhead::run(const Producer& produce) {
  Lines lines(*this);
  try {
    produce(lines);
    if (lines.batch_ == nullptr) lines.batch_ = takeFree();
    lines.batch_->last = true;
    publish(std::exchange(lines.batch_, nullptr));
    precheckWaiting();
  } catch (const Stopped&) {
  } catch (...) {
    // The lines taken before the failure are checked, as they would be
    // without a thread of their own; the caller prechecks what is left.
    if (lines.batch_ != nullptr) publish(lines.batch_);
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
