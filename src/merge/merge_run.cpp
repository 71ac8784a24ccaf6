#include <system_error>

#include "merge/input_indexing.hpp"
#include "merge/merge_context.hpp"
#include "records/run_progress.hpp"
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
      context.outcome.written.sectionLines, context.destination.linesWritten());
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
    return Failure{FailureKind::BadFileName, FileRole::Destination,
                   destination};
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
  const FailureKind kind =
      status.type() == std::filesystem::file_type::directory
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

// The bytes the section pass goes through: each section reads or copies
// its span of the origin, and of the secondary unless it excludes it.
std::uint64_t SectionPassBytes(const MergeContext& context) {
  std::uint64_t bytes = 0;
  for (std::size_t section = 0; section < kSectionCount; ++section) {
    const TypeSpan& origin = context.originIndex.body.spans[section];
    bytes += origin.end - origin.begin;
    if (context.excludes(section)) continue;
    const TypeSpan& secondary = context.secondaryIndex.spans[section];
    bytes += secondary.end - secondary.begin;
  }
  return bytes;
}

void MergeInto(const MergeRequest& request, MergeOutcome& outcome) {
  if (auto refusal = CheckDestinationFree(request.destinationPath)) {
    throw FailureError(*refusal);
  }
  // Both inputs are opened before either is read: the progress total is
  // their sizes as opened, known from the first block on.
  LineReader origin(FileRole::Origin, request.originPath);
  origin.open();
  LineReader secondary(FileRole::Secondary, request.secondaryPath);
  secondary.open();
  // Notepad begins a file it saves as UTF-8 with the mark; read as part of
  // the first line, it would hide the record 10 there.
  origin.skipUtf8Mark();
  secondary.skipUtf8Mark();
  RefuseOneFileTwice(origin, secondary);
  const std::uint64_t inputBytes =
      origin.stampAtOpen().size + secondary.stampAtOpen().size;
  RunProgress progress(request.control, 2 * inputBytes, FileRole::Destination,
                       request.destinationPath);
  origin.setMeter(&progress);
  secondary.setMeter(&progress);
  progress.startPass(inputBytes, inputBytes);
  const IndexedInputs inputs =
      IndexInputs(origin, secondary, request.excludedType, progress);
  const OriginIndex& originIndex = inputs.origin;
  const FileIndex& secondaryIndex = inputs.secondary;
  hooks::Reach(hooks::RunPoint::InputsIndexed);
  outcome.originLeftOut = originIndex.body.leftOut;
  outcome.secondaryLeftOut = secondaryIndex.leftOut;

  OutputFile destination(FileRole::Destination, request.destinationPath,
                         OutputFile::Placement::NeverReplace);
  destination.create(request.control.outputTap);
  MergeContext context{request,   origin,         originIndex,
                       secondary, secondaryIndex, destination.writer(),
                       outcome};
  progress.startPass(SectionPassBytes(context), inputBytes);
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
  CountDocumentsWithOtherValues(context);
  WriteTotalsRecord(context);
  // The totals count the lines as read; bytes rewritten in place since
  // the files were opened could make them disagree with what was copied.
  origin.checkUnchanged();
  secondary.checkUnchanged();
  destination.finish(request.control);
  progress.finish();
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
