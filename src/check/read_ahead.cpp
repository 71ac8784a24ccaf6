#include "check/read_ahead.hpp"

#include <utility>

namespace calvetor::check {

ReadAhead::ReadAhead(Producer produce, std::size_t batchBytes)
    : batchBytes_(batchBytes) {
  for (LineBatch& batch : batches_) free_.push_back(&batch);
  thread_ = std::thread([this, produce = std::move(produce)] { run(produce); });
}

ReadAhead::ReadAhead(LineReader& reader, std::size_t batchBytes)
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
          batchBytes) {}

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
  if (stopping_) throw Stopped{};
  LineBatch* batch = free_.back();
  free_.pop_back();
  batch->clear();
  return batch;
}

void ReadAhead::publish(LineBatch* batch) {
  {
    std::lock_guard lock(mutex_);
    ready_.push_back(batch);
  }
  changed_.notify_all();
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
  } catch (const Stopped&) {
  } catch (...) {
    // The lines taken before the failure are checked, as they would be
    // without a thread of their own.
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
