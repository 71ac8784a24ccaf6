#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace calvetor {

// What tells one state of a file from another: its identity on the
// system and the size and times that any change to its bytes moves.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t identity = 0;
  std::uint64_t size = 0;
  // Each time in the system's own count, only ever compared for equality:
  // on POSIX whole seconds with the nanoseconds past them apart; on
  // Windows 100-nanosecond ticks, whose nanoseconds field stays 0.
  std::int64_t modifiedTime = 0;
  std::int64_t modifiedNanoseconds = 0;
  std::int64_t changedTime = 0;
  std::int64_t changedNanoseconds = 0;

  bool sameFileAs(const FileStamp& other) const {
    return device == other.device && identity == other.identity;
  }
  bool operator==(const FileStamp&) const = default;
};

class NativeFolder;

// An open file with errno-style results: every call returns 0 on success
// or the system's error number. Closes itself when destroyed.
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
  // Creates a new file, open for reading too, so that a scratch file can
  // be read back; EEXIST when the path is taken.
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
  // error number where the system could not copy them (ENOTSUP where it
  // has no such copy), with `copied` telling how far it got.
  int appendInKernel(NativeFile& source, std::uint64_t offset,
                     std::uint64_t length, std::uint64_t& copied);
  int seek(std::uint64_t offset);
  // Forces written data to the disk.
  int sync();
  // The open file's stamp, asked of the file itself, not its path.
  int stamp(FileStamp& stamp) const;
  int close();

  bool isOpen() const { return handle_ != kClosed; }

  // The value of a handle that holds no open file.
  static constexpr std::intptr_t kClosed = -1;

 private:
  friend class NativeFolder;
  std::intptr_t handle_ = kClosed;
};

// A folder opened once, in which outputs are created and named. Names are
// single path components, taken in the folder that was opened even when
// another program renames it meanwhile.
class NativeFolder {
 public:
  NativeFolder() = default;
  ~NativeFolder();
  NativeFolder(const NativeFolder&) = delete;
  NativeFolder& operator=(const NativeFolder&) = delete;

  // An empty path is the current folder.
  int open(const std::filesystem::path& folder);

  // Creates a file without a name, which no one sees and which vanishes
  // with the process unless `linkUnnamed` names it. ENOTSUP where the
  // file system or the system cannot do it.
  int createUnnamed(NativeFile& file);
  // Gives an unnamed file its name; EEXIST when the name is taken.
  int linkUnnamed(const NativeFile& file, const std::filesystem::path& name);
  // Creates a new named file; EEXIST when the name is taken.
  int createNamed(const std::filesystem::path& name, NativeFile& file);
  // Opens `reader` onto `file`, created in this folder as `name` (empty
  // when unnamed), to read it on another thread while it is written;
  // ENOTSUP where the system cannot.
  int openReader(const NativeFile& file, const std::filesystem::path& name,
                 NativeFile& reader);
  // Moves `from` to `to` only when nothing exists at `to`; EEXIST otherwise.
  int renameNoReplace(const std::filesystem::path& from,
                      const std::filesystem::path& to);
  // Moves `from` to `to`, replacing a file there in one step.
  int renameReplace(const std::filesystem::path& from,
                    const std::filesystem::path& to);
  int remove(const std::filesystem::path& name);
  // Forces the folder's entries to the disk, so that a new name survives
  // a power cut; best effort, as not every file system can.
  void sync();

  std::intptr_t handle() const { return handle_; }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::intptr_t handle_ = NativeFile::kClosed;
  std::filesystem::path path_;
};

// EINVAL when the system cannot hold a file of this name (on Windows its
// reserved device names, a final dot or blank, the characters <>:"|?*), or
// 0. The name is a single path component.
int CheckFileName(const std::filesystem::path& name);

// Past a file-size limit the system would kill the process mid-write and
// leave its temporary file behind; once this is called the write fails
// instead, so the run reports a full disk and cleans up. Programs call it
// at start-up.
void KeepRunningPastFileSizeLimit();

}  // namespace calvetor
