#pragma once

#include <cerrno>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <new>
#include <optional>
#include <string>

#include "records/text_encoding.hpp"

namespace calvetor {

// What went wrong, independent of the words shown to the user.
enum class FailureKind {
  FileNotFound,
  PathNotFound,
  PermissionDenied,
  IsDirectory,
  NotRegularFile,
  BadFileName,
  DiskFull,
  ReadFailed,
  WriteFailed,
  AlreadyExists,
  EmptyFile,
  MissingHeader,
  LineTooLong,
  CountTooLarge,
  InputChanged,
  SameFile,
  InUse,
  NetworkLost,
  OutOfMemory,
  Cancelled,         // the caller asked the run to stop
  NotRecordFile,     // no line is of a record type of the layout
  NothingToRepair,   // the same, of a file given to the repair
  DifferentCompany,  // the two files' type-10 records differ
  Utf16Text,         // two bytes per character: no line reads as a record
  BinaryData,        // NUL bytes: not a text file at all
};

// Which file of the operation the failure concerns.
enum class FileRole {
  Origin,
  Secondary,
  Destination,
  Merged,
  Record51Copy,
  Checked,  // a file given to the checker alone, named by its path only
};

struct Failure {
  Failure() = default;
  Failure(FailureKind kind, FileRole role, std::filesystem::path path,
          std::uint64_t line = 0, int systemError = 0)
      : kind(kind),
        role(role),
        path(std::move(path)),
        line(line),
        systemError(systemError) {}

  FailureKind kind = FailureKind::ReadFailed;
  FileRole role = FileRole::Origin;
  std::filesystem::path path;
  std::uint64_t line = 0;  // 1-based; 0 when no single line is at fault
  int systemError = 0;     // errno value behind the failure, 0 when none
  // The second file of a failure that concerns two (SameFile).
  std::optional<FileRole> otherRole;
  std::filesystem::path otherPath;
  // What differs between the two files, in words (DifferentCompany).
  std::string detail;
  // How the file at `path`, and the one at `otherPath`, are written, when
  // that explains the failure (DifferentCompany).
  TextEncoding encoding = TextEncoding::Windows1252;
  TextEncoding otherEncoding = TextEncoding::Windows1252;
};

// Maps an errno value from opening or reading a file to a failure kind.
FailureKind KindOfReadError(int systemError);
// Maps an errno value from creating or writing a file to a failure kind.
FailureKind KindOfWriteError(int systemError);

// The one Portuguese sentence shown to the user for a failure (UTF-8).
std::string DescribeFailure(const Failure& failure);
// Its reason alone, what follows the file's name in that sentence, for a
// front end that names the file otherwise: "arquivo não encontrado".
std::string FailureReason(const Failure& failure);

// What is said of two files not both in Windows-1252, before what it
// changes: "o arquivo SECUNDÁRIO está em UTF-8". Empty when both are.
std::string EncodingNote(FileRole role, TextEncoding encoding,
                         FileRole otherRole, TextEncoding otherEncoding);

// A path as UTF-8 text, for messages.
std::string PathText(const std::filesystem::path& path);

// The role's name as users know it: ORIGEM, SECUNDÁRIO, DESTINO...
std::string RoleName(FileRole role);

// Carries a Failure out of the engine's inner loops up to the operation
// boundary, where it becomes part of the outcome value.
class FailureError : public std::exception {
 public:
  explicit FailureError(Failure failure) : failure_(std::move(failure)) {}
  const Failure& failure() const noexcept { return failure_; }
  const char* what() const noexcept override { return "calvetor failure"; }

 private:
  Failure failure_;
};

// Runs one whole operation and turns what stops it into a value: the
// Failure it threw, or running out of memory, blamed on the file whose size
// drives the memory used.
template <typename Operation>
std::optional<Failure> CaptureFailure(Operation&& operation, FileRole role,
                                      const std::filesystem::path& path) {
  try {
    operation();
  } catch (const FailureError& error) {
    return error.failure();
  } catch (const std::bad_alloc&) {
    return Failure{FailureKind::OutOfMemory, role, path, 0, ENOMEM};
  }
  return std::nullopt;
}

[[noreturn]] void Fail(FailureKind kind, FileRole role,
                       const std::filesystem::path& path,
                       std::uint64_t line = 0, int systemError = 0);

}  // namespace calvetor
