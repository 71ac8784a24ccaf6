#include "merge/input_indexing.hpp"

#include <atomic>
#include <chrono>
#include <future>

#include "records/work_beside.hpp"

namespace calvetor {
namespace {

// How often the bytes of the secondary are told while only it is read.
constexpr std::chrono::milliseconds kProgressInterval{50};

// Thrown on the secondary's thread once the run has ended without it.
struct Stopped {};

// The secondary's bytes, counted on its thread and told to the run's
// progress by the thread that reads the origin.
class SecondaryMeter final : public ByteMeter {
 public:
  void advance(std::uint64_t bytes) override {
    if (stop_.load(std::memory_order_relaxed)) throw Stopped{};
    pending_.fetch_add(bytes, std::memory_order_relaxed);
  }
  std::uint64_t take() { return pending_.exchange(0); }
  void stop() { stop_.store(true, std::memory_order_relaxed); }

 private:
  std::atomic<std::uint64_t> pending_{0};
  std::atomic<bool> stop_{false};
};

// The origin's bytes and, with them, those the secondary's thread counted.
class OriginMeter final : public ByteMeter {
 public:
  OriginMeter(RunProgress& progress, SecondaryMeter& secondary)
      : progress_(progress), secondary_(secondary) {}
  void advance(std::uint64_t bytes) override {
    progress_.advance(bytes + secondary_.take());
  }

 private:
  RunProgress& progress_;
  SecondaryMeter& secondary_;
};

}  // namespace

IndexedInputs IndexInputs(LineReader& origin, LineReader& secondary,
                          ExcludedType excluded, RunProgress& progress) {
  DocumentKeySet documents;
  SecondaryMeter secondaryMeter;
  secondary.setMeter(&secondaryMeter);
  std::future<FileIndex> secondaryIndex =
      WorkBeside([&secondary, documents, excluded] {
        return IndexSecondary(secondary, documents, excluded);
      });
  if (secondaryIndex.wait_for(std::chrono::seconds(0)) ==
      std::future_status::deferred) {
    // No thread to be had: one file after the other.
    secondary.setMeter(&progress);
    OriginIndex originIndex = IndexOrigin(origin, documents);
    return {std::move(originIndex),
            IndexSecondary(secondary, documents, excluded)};
  }
  // However this ends, the secondary's reading ends before its reader and
  // the meters go, and both readers tell the run's progress again.
  struct EndSecondary {
    LineReader& origin;
    LineReader& secondary;
    RunProgress& progress;
    SecondaryMeter& meter;
    DocumentKeySet& documents;
    std::future<FileIndex>& index;
    ~EndSecondary() {
      meter.stop();
      documents.abandon();
      if (index.valid()) index.wait();
      origin.setMeter(&progress);
      secondary.setMeter(&progress);
    }
  } end{origin, secondary, progress, secondaryMeter, documents, secondaryIndex};

  OriginMeter originMeter(progress, secondaryMeter);
  origin.setMeter(&originMeter);
  OriginIndex originIndex = IndexOrigin(origin, documents);
  while (secondaryIndex.wait_for(kProgressInterval) !=
         std::future_status::ready) {
    progress.advance(secondaryMeter.take());
  }
  progress.advance(secondaryMeter.take());
  return {std::move(originIndex), secondaryIndex.get()};
}

}  // namespace calvetor
