#include <system_error>

#include "merge/merge_context.hpp"
#include "records/output_file.hpp"
#include "records/run_hooks.hpp"
#include "records/totals_record.hpp"

namespace calvetor {

void CopyHeaderRecords(MergeContext& context) {
  context.destination.writeLine(context.originIndex.header10);
  if (context.originIndex.header11) {
    context.destination.writeLine(*context.originIndex.header11);
  }
  context.outcome.written.headerLines = context.destination.linesWritten();
}

void WriteTotalsRecord(MergeContext& context) {
  const auto lines = BuildTotalsRecord(
      CaptureCompanyKey(context.originIndex.header10),
      context.outcome.written.sectionLines,
      context.destination.linesWritten());
  if (!lines) {
    Fail(FailureKind::CountTooLarge, FileRole::Destination,
         context.request.destinationPath);
  }
  for (const std::string& line : *lines) context.destination.writeLine(line);
  context.outcome.written.totalsLines = lines->size();
  context.outcome.written.totalLines = context.destination.linesWritten();
}

std::optional<Failure> CheckDestinationFree(
    const std::filesystem::path& destination) {
  const std::filesystem::path name = destination.filename();
  if (!name.empty() && CheckFileName(name) != 0) {
    return Failure{FailureKind::BadFileName, FileRole::Destination, destination};
  }
  std::error_code error;
  const auto status = std::filesystem::symlink_status(destination, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    return std::nullopt;
  }
  if (error) {
    // Not even its existence can be told: the name cannot be used.
    return Failure{KindOfWriteError(error.value()), FileRole::Destination,
                   destination, 0, error.value()};
  }
  const FailureKind kind = status.type() == std::filesystem::file_type::directory
                               ? FailureKind::IsDirectory
                               : FailureKind::AlreadyExists;
  return Failure{kind, FileRole::Destination, destination, 0, 0};
}

namespace {

// The same file under two names would merge every record with itself.
void RefuseOneFileTwice(const LineReader& origin, const LineReader& secondary) {
  if (origin.stampAtOpen().sameFileAs(secondary.stampAtOpen())) {
    Failure failure{FailureKind::SameFile, FileRole::Origin, origin.path()};
    failure.otherRole = FileRole::Secondary;
    failure.otherPath = secondary.path();
    throw FailureError(failure);
  }
}

void MergeInto(const MergeRequest& request, MergeOutcome& outcome) {
  if (auto refusal = CheckDestinationFree(request.destinationPath)) {
    throw FailureError(*refusal);
  }
  LineReader origin(FileRole::Origin, request.originPath);
  origin.open();
  const OriginIndex originIndex = IndexOrigin(origin);
  LineReader secondary(FileRole::Secondary, request.secondaryPath);
  secondary.open();
  RefuseOneFileTwice(origin, secondary);
  const FileIndex secondaryIndex = IndexSecondary(secondary);
  hooks::Reach(hooks::RunPoint::InputsIndexed);
  outcome.originLeftOut = originIndex.body.leftOut;
  outcome.secondaryLeftOut = secondaryIndex.leftOut;

  OutputFile destination(FileRole::Destination, request.destinationPath,
                         OutputFile::Placement::NeverReplace);
  destination.create();
  MergeContext context{request,   origin,
                       originIndex, secondary,
                       secondaryIndex, destination.writer(),
                       outcome};
  CopyHeaderRecords(context);
  for (std::size_t section = 0; section < kSectionCount; ++section) {
    if (section == kSection75) {
      MergeProductCodeSection(context);
    } else if (section == kSection88) {
      MergeType88Section(context);
    } else {
      MergeGeneralSection(context, section);
    }
  }
  WriteTotalsRecord(context);
  // The totals count the lines as read; bytes rewritten in place since
  // the files were opened could make them disagree with what was copied.
  origin.checkUnchanged();
  secondary.checkUnchanged();
  destination.commit();
}

}  // namespace

MergeOutcome RunMerge(const MergeRequest& request) {
  MergeOutcome outcome;
  // Only the origin's product keys grow with the input.
  outcome.failure = CaptureFailure([&] { MergeInto(request, outcome); },
                                   FileRole::Origin, request.originPath);
  if (outcome.failure) outcome.written = WrittenCounts{};
  return outcome;
}

}  // namespace calvetor
