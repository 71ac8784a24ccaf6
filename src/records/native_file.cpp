// What every platform's file shares; the system calls are in the
// native_file_<platform>.cpp beside this file.
#include "records/native_file.hpp"

#include <utility>

namespace calvetor {

NativeFile::~NativeFile() { close(); }

NativeFile::NativeFile(NativeFile&& other) noexcept
    : handle_(std::exchange(other.handle_, kClosed)) {}

NativeFile& NativeFile::operator=(NativeFile&& other) noexcept {
  if (this != &other) {
    close();
    handle_ = std::exchange(other.handle_, kClosed);
  }
  return *this;
}

}  // namespace calvetor
