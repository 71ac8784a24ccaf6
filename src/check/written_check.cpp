#include "check/written_check.hpp"

#include <algorithm>
#include <chrono>
#include <utility>

#include "check/file_checker.hpp"
#include "records/interrupt_cleanup.hpp"

namespace calvetor::check {
namespace {

// How often the thread that waits for the check tells its progress.
constexpr std::chrono::milliseconds kProgressInterval{50};

}  // namespace

// The thread uses the members, and destroying a std::thread still joinable would terminate the
// program, so it is joined first.
WrittenCheck::~WrittenCheck() { stop(); }

bool WrittenCheck::stopLooked() const {
  return stopping_.load(std::memory_order_relaxed) ||
         (cancelRequested_ != nullptr &&
          cancelRequested_->load(std::memory_order_relaxed));
}

void WrittenCheck::stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  // Joined with the lock released, since run needs mutex_ to finish.
  if (thread_.joinable()) thread_.join();
}

void WrittenCheck::opened(NativeFile reader) {
  // A file begun again from its start, as a copy abandoned for a fresh
  // one: the check of the first is dropped.
  stop();
  {
    std::lock_guard lock(mutex_);
    written_ = 0;
    checked_ = 0;
    complete_ = false;
    stopping_ = false;
    abandoned_ = false;
    followedToEnd_ = false;
    done_ = false;
    cancelled_ = false;
    usable_ = true;
    verification_ = {};
  }
  if (also_ != nullptr) also_->restart();
  reader_ = std::move(reader);
  thread_ = std::thread([this] {
    KeepInterruptsOffThisThread();
    run();
  });
}

void WrittenCheck::wrote(std::uint64_t total) {
  {
    std::lock_guard lock(mutex_);
    written_ = total;
  }
  changed_.notify_all();
}

void WrittenCheck::complete() {
  {
    std::lock_guard lock(mutex_);
    complete_ = true;
  }
  changed_.notify_all();
}

bool WrittenCheck::waitForBytes(std::uint64_t checked, std::uint64_t& written) {
  std::unique_lock lock(mutex_);
  // Asking for more also reports progress: the bytes before `checked` have been read.
  checked_ = checked;
  changed_.notify_all();
  changed_.wait(lock, [&] {
    return written_ > checked || complete_ || stopping_ || abandoned_;
  });
  written = written_;
  // Completion alone does not end the reading: with 100 bytes written and 60 read this is still
  // true, and turns false once all 100 are read.
  return !stopping_ && !abandoned_ && written_ > checked;
}

namespace {

// The bytes read are not those written, or not all of them: the file is
// then checked from the disk.
struct NotTheLinesWritten {};

}  // namespace

std::size_t WrittenCheck::readWritten(char* into, std::size_t room) {
  // Nothing more is read for a check that is to end.
  if (stopLooked()) throw NotTheLinesWritten{};
  std::uint64_t written = 0;
  if (!waitForBytes(read_, written)) {
    std::lock_guard lock(mutex_);
    if (!complete_ || stopping_ || abandoned_ || read_ != written_) {
      throw NotTheLinesWritten{};
    }
    followedToEnd_ = true;
    return 0;
  }
  const std::size_t ask =
      static_cast<std::size_t>(std::min<std::uint64_t>(written - read_, room));
  std::size_t got = 0;
  if (reader_.readAt(read_, into, ask, got) != 0 || got == 0) {
    throw NotTheLinesWritten{};
  }
  read_ += got;
  return got;
}

void WrittenCheck::run() {
  Verification result;
  bool usable = true;
  bool cancelled = false;
  const CheckStop stop([this] { return stopLooked(); });
  try {
    VerificationSink sink(result, also_);
    FileChecker checker(sink);
    read_ = 0;
    ReadAhead batches(
        [this](char* into, std::size_t room) {
          return readWritten(into, room);
        },
        [](std::uint64_t) { throw NotTheLinesWritten{}; });
    // Unwinding past here, the reading thread is told to end before it is
    // waited for.
    struct Abandon {
      WrittenCheck& check;
      ~Abandon() {
        {
          std::lock_guard lock(check.mutex_);
          check.abandoned_ = true;
        }
        check.changed_.notify_all();
      }
    } abandon{*this};
    while (LineBatch* batch = batches.next()) {
      stop.look();
      batch->handOver(checker);
      batches.recycle(batch);
    }
    bool followed = false;
    {
      std::lock_guard lock(mutex_);
      followed = followedToEnd_ && !stopping_;
    }
    if (followed) {
      checker.finish(stop);
      sink.keepFirst();
      verification_ = std::move(result);
    } else {
      usable = false;
    }
  } catch (const CheckStopped&) {
    usable = false;
    cancelled = !stopping_;
  } catch (...) {
    usable = false;
    // A read refused on a cancel.
    cancelled = !stopping_ && stopLooked();
  }
  std::lock_guard lock(mutex_);
  usable_ = usable;
  cancelled_ = cancelled;
  done_ = true;
  changed_.notify_all();
}

std::optional<Verification> WrittenCheck::verification(
    const RunControl& control) {
  std::unique_lock lock(mutex_);
  if (!complete_ || !thread_.joinable()) return std::nullopt;
  const std::uint64_t total = written_;
  while (!done_) {
    if (control.stopRequested()) break;
    changed_.wait_for(lock, kProgressInterval);
    if (control.onProgress && !done_) {
      const std::uint64_t checked = checked_;
      lock.unlock();
      control.onProgress(checked, total);
      lock.lock();
    }
  }
  if (control.stopRequested() || cancelled_) {
    lock.unlock();
    stop();
    Verification cancelled;
    cancelled.cancelled = true;
    return cancelled;
  }
  if (!usable_) return std::nullopt;
  lock.unlock();
  if (control.onProgress) control.onProgress(total, total);
  return std::move(verification_);
}

Verification VerifyWrittenFile(const std::filesystem::path& path, FileRole role,
                               const RunControl& control, FindingSink* also) {
  if (auto* written = dynamic_cast<WrittenCheck*>(control.outputTap)) {
    if (std::optional<Verification> verification =
            written->verification(control)) {
      return std::move(*verification);
    }
  }
  // What the check of the bytes written found so far is dropped.
  if (also != nullptr) also->restart();
  return VerifyFile(path, role, control, also);
}

}  // namespace calvetor::check
