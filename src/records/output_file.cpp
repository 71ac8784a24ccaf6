/*
 * Writes an output under no final name and gives it that name only when its data is on disk.
 * create() opens the folder and the file, unnamed where the system allows it, else under a hidden
 * temporary name, and makes the LineWriter that takes the bytes; sync() and commit() use that
 * writer, so it must come first. commit() places the file by the way that unnamed_ selects, and
 * finish() runs both steps between checks for a stop. Until committed_ is set, the destructor
 * discards the file, and a non-empty tempName_ tells it which name to remove.
 */
#include "records/output_file.hpp"

#include <cerrno>
#include <chrono>
#include <memory>
#include <random>
#include <thread>
#include <string>

#include "records/run_hooks.hpp"

namespace calvetor {
namespace {

std::filesystem::path TemporaryName(const std::filesystem::path& name,
                                    std::uint64_t salt) {
  // Cut so that the suffix never pushes a valid name past the system's
  // limit; a leading dot keeps the unfinished file out of ordinary listings.
  const std::filesystem::path::string_type text = name.native().substr(0, 200);
  std::filesystem::path temporary(std::filesystem::path::string_type(1, '.'));
  temporary += text;
  temporary += ".calvetor-" + std::to_string(salt) + ".tmp";
  return temporary;
}

std::uint64_t NewSalt() {
  // One generator a thread: the pairs of a month are written at once.
  thread_local std::mt19937_64 generator(
      std::random_device{}() ^
      static_cast<std::uint64_t>(
          std::chrono::steady_clock::now().time_since_epoch().count()) ^
      std::hash<std::thread::id>{}(std::this_thread::get_id()));
  // The remainder has at most twelve digits, so the longest temporary name is 1 + 200 + 10 + 12 +
  // 4 = 227 characters.
  return generator() % 1'000'000'000'000ULL;
}

}  // namespace

OutputFile::OutputFile(FileRole role, std::filesystem::path finalPath,
                       Placement placement)
    : role_(role),
      finalPath_(std::move(finalPath)),
      finalName_(finalPath_.filename()),
      placement_(placement) {}

OutputFile::~OutputFile() {
  if (!committed_) discard();
}

void OutputFile::create(OutputTap* tap) {
  if (CheckFileName(finalName_) != 0) {
    Fail(FailureKind::BadFileName, role_, finalPath_);
  }
  if (const int error = folder_.open(finalPath_.parent_path())) {
    Fail(KindOfWriteError(error), role_, finalPath_, 0, error);
  }
  const int error =
      hooks::UnnamedFilesRefused() ? ENOTSUP : folder_.createUnnamed(file_);
  if (error == 0) {
    unnamed_ = true;
  } else if (error == ENOTSUP) {
    createNamedTemporary();
  } else {
    Fail(KindOfWriteError(error), role_, finalPath_, 0, error);
  }
  tap_ = tap;
  if (tap != nullptr) {
    NativeFile reader;
    if (folder_.openReader(file_, tempName_, reader) == 0) {
      tap->opened(std::move(reader));
    }
  }
  writer_ = std::make_unique<LineWriter>(file_, role_, finalPath_, tap);
  hooks::Reach(hooks::RunPoint::OutputCreated);
}

void OutputFile::createNamedTemporary() {
  int error = EEXIST;
  // Only a name already taken draws a new salt; success or another error ends the loop at once.
  for (int attempt = 0; attempt < 16 && error == EEXIST; ++attempt) {
    tempName_ = TemporaryName(finalName_, NewSalt());
    error = folder_.createNamed(tempName_, file_);
  }
  if (error != 0) {
    // This object created nothing under the name: left set, it would make discard() remove
    // another's file.
    tempName_.clear();
    Fail(KindOfWriteError(error), role_, finalPath_, 0, error);
  }
  interruptCleanup_.emplace(folder_, tempName_);
}

void OutputFile::sync() {
  // The writer's buffer goes first: the tap may hear of completion, and the disk be forced, only
  // after the last bytes are written.
  writer_->flush();
  if (tap_ != nullptr) tap_->complete();
  if (const int error = file_.sync()) {
    Fail(KindOfWriteError(error), role_, finalPath_, 0, error);
  }
  synced_ = true;
  hooks::Reach(hooks::RunPoint::OutputSynced);
}

void OutputFile::commit() {
  if (!synced_) sync();
  if (const int error = unnamed_ ? placeUnnamed() : placeNamedTemporary()) {
    failPlacing(error);
  }
  committed_ = true;
  tempName_.clear();
  interruptCleanup_.reset();
  // A file linked straight to its final name is still open here; placeNamedTemporary() has already
  // closed the others.
  file_.close();
  folder_.sync();
}

int OutputFile::placeUnnamed() {
  if (placement_ == Placement::NeverReplace) {
    // Linking fails with EEXIST when the final name is taken, which failPlacing() reports as
    // AlreadyExists.
    return folder_.linkUnnamed(file_, finalName_);
  }
  // A name cannot be replaced by linking: the file gets a hidden name of
  // its own first, then takes the final name in one step.
  int error = EEXIST;
  for (int attempt = 0; attempt < 16 && error == EEXIST; ++attempt) {
    tempName_ = TemporaryName(finalName_, NewSalt());
    error = folder_.linkUnnamed(file_, tempName_);
  }
  if (error != 0) {
    tempName_.clear();
    return error;
  }
  // From here the file has a name that closing it no longer clears away, so an interrupt has to
  // remove it.
  interruptCleanup_.emplace(folder_, tempName_);
  return placeNamedTemporary();
}

int OutputFile::placeNamedTemporary() {
  // Some systems cannot move a file that is still open.
  if (const int error = file_.close()) return error;
  return placement_ == Placement::NeverReplace
             ? folder_.renameNoReplace(tempName_, finalName_)
             : folder_.renameReplace(tempName_, finalName_);
}

void OutputFile::failPlacing(int error) const {
  FailureKind kind = KindOfWriteError(error);
  // These codes mean here that the final name is occupied, so they override the general kind; the
  // code itself is still passed on.
  if (error == EEXIST || error == ENOTEMPTY) kind = FailureKind::AlreadyExists;
  if (placement_ == Placement::ReplaceExisting && error == EISDIR) {
    kind = FailureKind::IsDirectory;
  }
  Fail(kind, role_, finalPath_, 0, error);
}

void OutputFile::discard() noexcept {
  file_.close();
  if (!tempName_.empty()) folder_.remove(tempName_);
  interruptCleanup_.reset();
}

void OutputFile::finish(const RunControl& control) {
  const auto failIfStopped = [&] {
    if (control.stopRequested()) {
      Fail(FailureKind::Cancelled, role_, finalPath_);
    }
  };
  failIfStopped();
  control.enter(RunStage::Syncing);
  // Syncing here leaves commit() only the naming to do, so the slow step lies before the second
  // look for a stop.
  sync();
  failIfStopped();
  commit();
}

}  // namespace calvetor
