#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "merge/excluded_type.hpp"
#include "records/run_control.hpp"
#include "records/failure.hpp"
#include "records/record_types.hpp"

namespace calvetor {

struct MergeRequest {
  std::filesystem::path originPath;
  std::filesystem::path secondaryPath;
  std::filesystem::path destinationPath;  // used exactly as given
  // Record type whose secondary lines are left out. "88SME" and "88" have
  // meanings of their own in the type-88 section.
  ExcludedType excludedType;
  // Progress counts both inputs twice: total = 2 x (origin's size +
  // secondary's size), as opened. The first half is the index pass, which
  // reads each file once; the second is the section pass, whose bytes
  // (the spans its sections read or copy) are scaled to the other half,
  // since spans of a file out of order may overlap.
  RunControl control = {};
};

// Lines of one input file that did not reach the destination, by reason.
struct LeftOutTally {
  std::uint64_t unknownType = 0;  // not a record type of the layout
  std::uint64_t signature = 0;    // a PAF-ECF signature line ("EAD…")
  // 10 and 11 lines no section takes: the secondary's, or a second one.
  std::uint64_t companyRecords = 0;
  std::uint64_t totals = 0;  // 90 lines: the merge writes its own
  std::uint64_t empty = 0;   // lines without any character
  // The origin's first line when its record 10 stands second.
  std::uint64_t beforeHeader = 0;
  std::uint64_t excludedType = 0;          // left out by the excluded type
  std::uint64_t duplicateProductCode = 0;  // type 75 already in the origin
  std::uint64_t type88Sem = 0;             // type 88 marked "Sem"

  std::uint64_t total() const {
    return unknownType + signature + companyRecords + totals + empty +
           beforeHeader + excludedType + duplicateProductCode + type88Sem;
  }
};

// The secondary's lines of a document the origin has too (keyed as the
// checker keys them), per section.
struct SharedDocuments {
  // The same byte for byte as a line of the origin: written once.
  std::array<std::uint64_t, kSectionCount> sameLineLeftOut{};
  // A month's total per product (60R, 61R) or an inventory line (74) the
  // same byte for byte as the origin's: two systems may each hold it, so
  // both are written.
  std::array<std::uint64_t, kSectionCount> sameLineKept{};
  // The same document with other values: both written.
  std::array<std::uint64_t, kSectionCount> otherValues{};
};

// Lines written per record type of a file the engine produced.
struct WrittenCounts {
  std::array<std::uint64_t, kSectionCount> sectionLines{};
  std::uint64_t headerLines = 0;  // 10 and 11
  // Lines of no record type the engine writes (of an unknown type, empty),
  // which a copy keeps where they stood.
  std::uint64_t otherLines = 0;
  std::uint64_t totalsLines = 0;  // the type-90 lines built at the end
  std::uint64_t totalLines = 0;   // every line of the file
};

struct MergeOutcome {
  std::optional<Failure> failure;
  WrittenCounts written;
  LeftOutTally originLeftOut;
  LeftOutTally secondaryLeftOut;
  SharedDocuments secondaryShared;

  bool succeeded() const { return !failure.has_value(); }
};

// Merges origin and secondary into a new destination file. Never replaces
// an existing file; on failure no destination and no temporary file remain.
MergeOutcome RunMerge(const MergeRequest& request);

// The refusal RunMerge gives before reading anything when the destination
// path is taken (a file, hidden or not, or a folder); empty when it is free.
std::optional<Failure> CheckDestinationFree(
    const std::filesystem::path& destination);

}  // namespace calvetor
