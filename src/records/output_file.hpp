#pragma once

#include <filesystem>
#include <memory>

#include "records/failure.hpp"
#include "records/line_writer.hpp"
#include "records/native_file.hpp"

namespace calvetor {

// A file written under a temporary name in its final folder and put in
// place only once complete. Until commit, destroying it removes the
// temporary file, so a failed run leaves nothing behind.
class OutputFile {
 public:
  enum class Placement { NeverReplace, ReplaceExisting };

  OutputFile(FileRole role, std::filesystem::path finalPath,
             Placement placement);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Creates the temporary file; throws FailureError naming the final path.
  void create();
  LineWriter& writer() { return *writer_; }
  // Flushes, forces the data to disk, closes and moves the file in place.
  void commit();

  const std::filesystem::path& temporaryPath() const { return tempPath_; }

 private:
  void discard() noexcept;

  FileRole role_;
  std::filesystem::path finalPath_;
  Placement placement_;
  std::filesystem::path tempPath_;
  NativeFile file_;
  std::unique_ptr<LineWriter> writer_;
  bool committed_ = false;
};

}  // namespace calvetor
