#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace calvetor {

// A file descriptor with errno-style results: every call returns 0 on
// success or the system's error number. Closes itself when destroyed.
class NativeFile {
 public:
  NativeFile() = default;
  ~NativeFile();
  NativeFile(NativeFile&& other) noexcept;
  NativeFile& operator=(NativeFile&& other) noexcept;
  NativeFile(const NativeFile&) = delete;
  NativeFile& operator=(const NativeFile&) = delete;

  // Opens an existing regular file; a folder gives EISDIR.
  int openForReading(const std::filesystem::path& path);
  // Creates a new file; fails with EEXIST when the path is taken.
  int createNew(const std::filesystem::path& path);

  // Reads up to `capacity` bytes; `got` is 0 at the end of the file.
  int read(char* buffer, std::size_t capacity, std::size_t& got);
  int writeAll(const char* data, std::size_t size);
  // Reads up to `capacity` bytes from `offset`; `got` is 0 past the end.
  // The position that `read` goes on from stays where it was.
  int readAt(std::uint64_t offset, char* buffer, std::size_t capacity,
             std::size_t& got);
  // Appends up to `length` bytes of `source`, from `offset`, at this
  // file's position, letting the system copy them without bringing them
  // into the process; `copied` falls short at the end of `source`. The
  // error number where the system could not copy them (always ENOTSUP on
  // other platforms), with `copied` telling how far it got.
  int appendInKernel(NativeFile& source, std::uint64_t offset,
                     std::uint64_t length, std::uint64_t& copied);
  int seek(std::uint64_t offset);
  // Forces written data to the disk.
  int sync();
  // The size of the open file, asked of the file itself, not its path.
  int size(std::uint64_t& size) const;
  int close();

  bool isOpen() const { return descriptor_ >= 0; }

 private:
  int descriptor_ = -1;
};

// Moves `from` to `to` only when nothing exists at `to`; EEXIST otherwise.
int RenameNoReplace(const std::filesystem::path& from,
                    const std::filesystem::path& to);
// Moves `from` to `to`, replacing a file there in one step.
int RenameReplace(const std::filesystem::path& from,
                  const std::filesystem::path& to);
int RemoveFile(const std::filesystem::path& path);

// Past a file-size limit the system would kill the process mid-write and
// leave its temporary file behind; once this is called the write fails
// instead, so the run reports a full disk and cleans up. Programs call it
// at start-up.
void KeepRunningPastFileSizeLimit();

}  // namespace calvetor
