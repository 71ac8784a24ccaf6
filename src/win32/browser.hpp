#pragma once

#include <windows.h>

#include <filesystem>
#include <utility>

namespace calvetor {

// Where the window opens a page in the system's browser, so that tests can
// read what would be opened instead of starting one.
class Browser {
 public:
  virtual ~Browser() = default;

  // Opens the local file, never waited on; false when the system has no
  // way to.
  virtual bool open(HWND owner, const std::filesystem::path& file) = 0;
};

// The program the system opens ".html" files with.
class ShellBrowser final : public Browser {
 public:
  bool open(HWND owner, const std::filesystem::path& file) override;
};

// The folder of the running program's .exe.
std::filesystem::path ProgramFolder();

// Owns an accelerator table, destroyed when it goes.
class ScopedAccelerators {
 public:
  ScopedAccelerators() = default;
  explicit ScopedAccelerators(HACCEL table) : table_(table) {}
  ~ScopedAccelerators() {
    if (table_) DestroyAcceleratorTable(table_);
  }
  ScopedAccelerators(ScopedAccelerators&& other) noexcept
      : table_(std::exchange(other.table_, nullptr)) {}
  ScopedAccelerators& operator=(ScopedAccelerators&& other) noexcept {
    std::swap(table_, other.table_);
    return *this;
  }
  ScopedAccelerators(const ScopedAccelerators&) = delete;
  ScopedAccelerators& operator=(const ScopedAccelerators&) = delete;

  HACCEL get() const { return table_; }

 private:
  HACCEL table_ = nullptr;
};

}  // namespace calvetor
