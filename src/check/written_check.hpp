#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

#include "check/check_summary.hpp"
#include "check/read_ahead.hpp"
#include "records/output_tap.hpp"
#include "records/run_control.hpp"

namespace calvetor::check {

// Checks an output while it is written: one thread reads the bytes from
// the system's cache as soon as they are written and prechecks their
// lines, another runs the rules that span the file on them. The check
// then takes the time the writing and the final sync leave over instead
// of a second reading afterwards.
class WrittenCheck final : public OutputTap {
 public:
  // Every finding goes on to `also`, when given, from the check's thread;
  // it is the caller's again once verification() has returned. The check's
  // threads look at `cancelRequested` themselves, as RunControl's: a
  // cancel then ends them within a batch of lines, however far behind the
  // writing they are and whenever the caller next looks.
  explicit WrittenCheck(FindingSink* also = nullptr,
                        const std::atomic<bool>* cancelRequested = nullptr)
      : also_(also), cancelRequested_(cancelRequested) {}
  // Stops the check where it is; a file abandoned is never verified.
  ~WrittenCheck() override;
  WrittenCheck(const WrittenCheck&) = delete;
  WrittenCheck& operator=(const WrittenCheck&) = delete;

  // Again for a file begun anew: only the last one is checked.
  void opened(NativeFile reader) override;
  void wrote(std::uint64_t total) override;
  void complete() override;

  // The check of the whole file once it is done, telling `control` how
  // far it got; a stop it requests ends the check as cancelled. None when
  // the file was not followed to its end or its bytes could not be
  // checked: the file is then to be checked from the disk.
  std::optional<Verification> verification(const RunControl& control);

 private:
  void run();
  // Reads the file's next bytes as they are written, as ReadAhead::Read;
  // throws when they are not the bytes written.
  std::size_t readWritten(char* into, std::size_t room);
  void stop();
  // Whether the check is to end where it is: stopped, or cancelled.
  bool stopLooked() const;
  // Waits for bytes past `checked`; false when the check is to end.
  bool waitForBytes(std::uint64_t checked, std::uint64_t& written);

  FindingSink* also_;
  const std::atomic<bool>* cancelRequested_;
  NativeFile reader_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::uint64_t written_ = 0;
  std::uint64_t checked_ = 0;
  std::uint64_t read_ = 0;  // by the reading thread
  bool complete_ = false;
  // Written with mutex_ held, read by the check's threads without it.
  std::atomic<bool> stopping_ = false;
  bool abandoned_ = false;  // the rules' thread ended before the reading
  bool followedToEnd_ = false;
  bool done_ = false;
  bool cancelled_ = false;  // ended by cancelRequested_
  bool usable_ = true;      // false: the bytes read are not the lines written
  Verification verification_;
  std::thread thread_;
};

}  // namespace calvetor::check
