/*
 * Turns the two folders into a plan without writing anything. ListFolder reads the first line of
 * each text file and files it under the company and period found there, or puts it in `unread`
 * with a reason. PlanMonth then walks the sorted keys of both folders and makes one row for each,
 * adding a pair only where each side has exactly one file. A folder that cannot be listed ends the
 * planning at once, with its sentence in folderFailure.
 */
#include "jobs/month_plan.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <system_error>

#include "jobs/folder_files.hpp"
#include "records/display_text.hpp"
#include "records/layout/company_records.hpp"
#include "records/text_encoding.hpp"

namespace calvetor::jobs {
namespace {

std::string FolderName(MonthFolder folder) {
  return folder == MonthFolder::Origins ? "ORIGENS" : "SECUNDÁRIOS";
}

// Drops spaces at the end only. For "AB  " the last other character is at 1, so 2 characters are
// kept; text of spaces alone gives npos and becomes empty.
std::string Trimmed(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return std::string(
      text.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

// A file of a folder and what its record 10 says it is.
struct ListedFile {
  std::string name;
  std::filesystem::path path;
  std::uint64_t bytes = 0;
  CompanyPeriod key;
  std::string companyName;
};

// Why a file is not taken, in the words of the failure a merge of it
// would give; none when its first line is a record 10.
std::optional<std::string> WhyNotTaken(const FirstLine& first, FileRole role,
                                       const std::filesystem::path& path) {
  const auto reason = [&](FailureKind kind) {
    return FailureReason(Failure(kind, role, path));
  };
  // The first check that matches gives the reason, so the order decides what a user reads: text
  // that looks like UTF-16 is called that even if it would pass for binary too.
  if (first.failure) return FailureReason(*first.failure);
  if (first.empty) return reason(FailureKind::EmptyFile);
  if (LooksUtf16(first.text)) return reason(FailureKind::Utf16Text);
  if (LooksBinary(first.text)) return reason(FailureKind::BinaryData);
  // Whether the line is a record 10 is settled in ListFolder, once the text is decoded.
  return std::nullopt;
}

// The files of one folder by key; the ones not taken go to `unread`.
// Empty with `failure` set when the folder cannot be listed.
std::multimap<CompanyPeriod, ListedFile> ListFolder(
    const std::filesystem::path& folder, MonthFolder which,
    std::vector<UnreadFile>& unread, std::string& failure) {
  std::multimap<CompanyPeriod, ListedFile> files;
  const FolderFiles listed = TextFilesIn(folder);
  if (listed.systemError != 0) {
    failure = "Erro na pasta " + FolderName(which) + " \"" + PathText(folder) +
              "\": " + FolderErrorReason(listed.systemError) + ".";
    return files;
  }
  const FileRole role =
      which == MonthFolder::Origins ? FileRole::Origin : FileRole::Secondary;
  for (const std::string& name : listed.names) {
    ListedFile file;
    file.name = name;
    file.path = folder / TextPath(name);
    const FirstLine first = ReadFirstLine(file.path, role);
    if (std::optional<std::string> why = WhyNotTaken(first, role, file.path)) {
      unread.push_back({which, name, *why});
      continue;
    }
    const DecodedLine decoded = DecodeFirstLine(first.text);
    const std::optional<CompanyPeriod> key = CompanyPeriodOf(decoded.text);
    if (!key) {
      unread.push_back({which, name,
                        FailureReason(Failure(FailureKind::MissingHeader, role,
                                              file.path))});
      continue;
    }
    std::error_code ignored;
    file.bytes = std::filesystem::file_size(file.path, ignored);
    // On error file_size gives the largest value, which would wrap the pair's sum: added to 500 it
    // makes 499. Zero only lowers the file's weight in the progress and does not keep it from
    // being merged.
    if (ignored) file.bytes = 0;
    file.key = *key;
    file.companyName =
        DisplayText(Trimmed(layout::k10::companyName.of(decoded.text)));
    // A multimap keeps files of the same key side by side, in the order they were listed, so that
    // repeats can be counted and named later.
    files.emplace(*key, std::move(file));
  }
  return files;
}

// The pointers lead into `files`, which must outlive them and keep its entries meanwhile.
std::vector<const ListedFile*> FilesOf(
    const std::multimap<CompanyPeriod, ListedFile>& files,
    const CompanyPeriod& key) {
  std::vector<const ListedFile*> found;
  const auto [first, last] = files.equal_range(key);
  for (auto file = first; file != last; ++file) found.push_back(&file->second);
  return found;
}

std::vector<std::string> NamesOf(const std::vector<const ListedFile*>& files) {
  std::vector<std::string> names;
  for (const ListedFile* file : files) names.push_back(file->name);
  return names;
}

std::string Repeated(std::size_t count, MonthFolder which) {
  return std::to_string(count) + " arquivos desta empresa e período em " +
         FolderName(which) + "; nenhum foi agrupado";
}

}  // namespace

MonthPlan PlanMonth(const MonthMergeRequest& request) {
  MonthPlan plan;
  MonthMergeOutcome& outcome = plan.outcome;
  const auto origins = ListFolder(request.originFolder, MonthFolder::Origins,
                                  outcome.unread, outcome.folderFailure);
  if (!outcome.folderFailure.empty()) return plan;
  const auto secondaries =
      ListFolder(request.secondaryFolder, MonthFolder::Secondaries,
                 outcome.unread, outcome.folderFailure);
  if (!outcome.folderFailure.empty()) return plan;

  // One row for each key of either folder: A, B in one and B, C in the other give A, B, B, C and
  // then A, B, C. unique drops only neighbours, so the sort must come first; it also sets the
  // order of the rows.
  std::vector<CompanyPeriod> keys;
  for (const auto* files : {&origins, &secondaries}) {
    for (const auto& [key, file] : *files) keys.push_back(key);
  }
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());

  for (const CompanyPeriod& key : keys) {
    const std::vector<const ListedFile*> inOrigins = FilesOf(origins, key);
    const std::vector<const ListedFile*> inSecondaries =
        FilesOf(secondaries, key);
    MonthRow row;
    row.key = key;
    // Every key came from one of the folders, so the list chosen here has a first file. The
    // origin's name wins when both have one.
    row.companyName =
        (inOrigins.empty() ? inSecondaries : inOrigins).front()->companyName;
    row.origins = NamesOf(inOrigins);
    row.secondaries = NamesOf(inSecondaries);
    // Repeats are looked for before missing files: two origins and no secondary is Refused, not
    // Unpaired. When both sides repeat, the reason tells of the origins alone.
    if (inOrigins.size() > 1) {
      row.outcome = MonthOutcome::Refused;
      row.reason = Repeated(inOrigins.size(), MonthFolder::Origins);
    } else if (inSecondaries.size() > 1) {
      row.outcome = MonthOutcome::Refused;
      row.reason = Repeated(inSecondaries.size(), MonthFolder::Secondaries);
    } else if (inOrigins.empty() || inSecondaries.empty()) {
      row.outcome = MonthOutcome::Unpaired;
    } else {
      row.outcome = MonthOutcome::NotDone;
      row.destination =
          request.destinationFolder / TextPath(inOrigins.front()->name);
      // rows.size() is the index this row will get, so the pair must be added before the row is
      // pushed below.
      plan.pairs.push_back(
          {outcome.rows.size(), inOrigins.front()->path,
           inSecondaries.front()->path,
           inOrigins.front()->bytes + inSecondaries.front()->bytes});
    }
    outcome.rows.push_back(std::move(row));
  }
  return plan;
}

}  // namespace calvetor::jobs
