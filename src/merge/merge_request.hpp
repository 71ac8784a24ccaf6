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
  std::uint64_t notMerged =
      0;  // 10, 11 and 90 lines no section takes, empty lines
  std::uint64_t excludedType = 0;          // left out by the excluded type
  std::uint64_t duplicateProductCode = 0;  // type 75 already in the origin
  std::uint64_t type88Sem = 0;             // type 88 marked "Sem"

  std::uint64_t total() const {
    return unknownType + notMerged + excludedType + duplicateProductCode +
           type88Sem;
  }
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
  // Lines of the secondary's documents (of 50, 51, 53, 54, 60M, 60A, 61
  // and 70, keyed as the checker keys them) that the origin has too: the
  // destination holds them twice.
  std::uint64_t secondaryDocumentsInOrigin = 0;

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
