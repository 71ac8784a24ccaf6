#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "records/failure.hpp"
#include "records/interrupt_cleanup.hpp"
#include "records/line_writer.hpp"
#include "records/run_control.hpp"
#include "records/native_file.hpp"

namespace calvetor {

// A file that appears under its name only once complete. It is written
// without a name in the folder opened at the start (or, where the file
// system cannot do that, under a hidden temporary name there), so neither
// a failure, an interrupted program nor a folder renamed meanwhile leaves
// a partial or temporary file behind.
class OutputFile {
 public:
  enum class Placement { NeverReplace, ReplaceExisting };

  OutputFile(FileRole role, std::filesystem::path finalPath,
             Placement placement);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Opens the folder and creates the file; throws FailureError naming the
  // final path. A `tap` hears every byte written, and that the file is
  // complete once they are all written, before they are forced to disk.
  void create(OutputTap* tap = nullptr);
  LineWriter& writer() { return *writer_; }
  // The file itself, for a scratch file that is read back and never
  // committed, as the spilled runs of a sort.
  NativeFile& file() { return file_; }
  // Flushes and forces the data to disk; the file has no name yet.
  void sync();
  // Syncs, unless done, and gives the file its name.
  void commit();
  // How every run ends its output: a stop requested through `control`
  // fails as Cancelled; the data is forced to disk, the run in its stage
  // Syncing; a stop is looked for once more, the last point at which it
  // still leaves nothing behind; then the file is named.
  void finish(const RunControl& control);

  // The hidden name written under; empty while the file has no name.
  const std::filesystem::path& temporaryName() const { return tempName_; }

 private:
  void createNamedTemporary();
  int placeNamedTemporary();
  int placeUnnamed();
  [[noreturn]] void failPlacing(int error) const;
  void discard() noexcept;

  FileRole role_;
  std::filesystem::path finalPath_;
  std::filesystem::path finalName_;
  Placement placement_;
  NativeFolder folder_;
  NativeFile file_;
  bool unnamed_ = false;
  std::filesystem::path tempName_;
  std::optional<RemovedOnInterrupt> interruptCleanup_;
  std::unique_ptr<LineWriter> writer_;
  OutputTap* tap_ = nullptr;
  bool synced_ = false;
  bool committed_ = false;
};

}  // namespace calvetor
