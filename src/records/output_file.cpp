#include "records/output_file.hpp"

#include <cerrno>
#include <chrono>
#include <memory>
#include <random>
#include <string>

namespace calvetor {
namespace {

std::filesystem::path TemporarySibling(const std::filesystem::path& target,
                                       std::uint64_t salt) {
  // Cut so that the suffix never pushes a valid name past the system's
  // limit; a leading dot keeps the unfinished file out of ordinary listings.
  const std::string name = target.filename().string().substr(0, 200);
  return target.parent_path() /
         ("." + name + ".calvetor-" + std::to_string(salt) + ".tmp");
}

std::uint64_t NewSalt() {
  static std::mt19937_64 generator(
      std::random_device{}() ^
      static_cast<std::uint64_t>(
          std::chrono::steady_clock::now().time_since_epoch().count()));
  return generator() % 1'000'000'000'000ULL;
}

}  // namespace

OutputFile::OutputFile(FileRole role, std::filesystem::path finalPath,
                       Placement placement)
    : role_(role), finalPath_(std::move(finalPath)), placement_(placement) {}

OutputFile::~OutputFile() {
  if (!committed_) discard();
}

void OutputFile::create() {
  if (finalPath_.filename().empty()) {
    Fail(FailureKind::BadFileName, role_, finalPath_);
  }
  int error = EEXIST;
  for (int attempt = 0; attempt < 16 && error == EEXIST; ++attempt) {
    tempPath_ = TemporarySibling(finalPath_, NewSalt());
    error = file_.createNew(tempPath_);
  }
  if (error != 0) {
    tempPath_.clear();
    Fail(KindOfWriteError(error), role_, finalPath_, 0, error);
  }
  writer_ = std::make_unique<LineWriter>(file_, role_, finalPath_);
}

void OutputFile::commit() {
  writer_->flush();
  if (const int error = file_.sync()) {
    Fail(KindOfWriteError(error), role_, finalPath_, 0, error);
  }
  if (const int error = file_.close()) {
    Fail(KindOfWriteError(error), role_, finalPath_, 0, error);
  }
  const int error = placement_ == Placement::NeverReplace
                        ? RenameNoReplace(tempPath_, finalPath_)
                        : RenameReplace(tempPath_, finalPath_);
  if (error != 0) {
    FailureKind kind = KindOfWriteError(error);
    if (error == EEXIST || error == ENOTEMPTY) kind = FailureKind::AlreadyExists;
    if (placement_ == Placement::ReplaceExisting && error == EISDIR) {
      kind = FailureKind::IsDirectory;
    }
    Fail(kind, role_, finalPath_, 0, error);
  }
  committed_ = true;
}

void OutputFile::discard() noexcept {
  file_.close();
  if (!tempPath_.empty()) RemoveFile(tempPath_);
}

}  // namespace calvetor
