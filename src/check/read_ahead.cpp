#include "check/read_ahead.hpp"

#include <utility>

namespace calvetor::check {

ReadAhead::ReadAhead(LineReader& reader, std::size_t batchBytes)
    : reader_(reader), batchBytes_(batchBytes) {
  for (LineBatch& batch : batches_) free_.push_back(&batch);
  thread_ = std::thread([this] { run(); });
}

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
  changed_.wait(lock, [&] { return stopping_ || !free_.empty(); });
  if (stopping_) return nullptr;
  LineBatch* batch = free_.back();
  free_.pop_back();
  return batch;
}

void ReadAhead::publish(LineBatch* batch) {
  {
    std::lock_guard lock(mutex_);
    ready_.push_back(batch);
  }
  changed_.notify_all();
}

void ReadAhead::run() {
  LineBatch* batch = nullptr;
  try {
    std::uint64_t number = 0;
    std::string_view line;
    for (;;) {
      batch = takeFree();
      if (batch == nullptr) break;
      batch->clear();
      bool more = true;
      while (batch->bytes() < batchBytes_ && (more = reader_.next(line))) {
        const std::uint64_t breakLength =
            reader_.lineEnd() - reader_.lineStart() - line.size();
        batch->add(line,
                   breakLength == 2   ? LineBreak::CrLf
                   : breakLength == 1 ? LineBreak::Other
                                      : LineBreak::None,
                   ++number);
      }
      batch->endOffset = reader_.lineEnd();
      batch->last = !more;
      publish(std::exchange(batch, nullptr));
      if (!more) break;
    }
  } catch (...) {
    // The lines read before the failure are checked, as they would be
    // without a thread of their own.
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
  changed_.wait(lock, [&] { return !ready_.empty() || finished_; });
  if (ready_.empty()) {
    // Finished without a last batch: the reading failed.
    if (failure_) std::rethrow_exception(failure_);
    return nullptr;
  }
  LineBatch* batch = ready_.front();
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
