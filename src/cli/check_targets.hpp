#pragma once

#include <string>
#include <vector>

namespace calvetor::cli {

// What the check reads for one of its arguments: a file, or the sentence
// that tells why a folder gave none.
struct CheckTarget {
  // As given, or the folder's path joined with a name; for a refusal, the
  // folder as given.
  std::string file;
  std::string refusal;  // empty for a file to read
};

// The files the arguments stand for, in their order: a file (or a path
// that is no folder) for itself; a folder for the regular files directly
// in it that jobs::TextFilesIn lists.
std::vector<CheckTarget> CheckTargets(
    const std::vector<std::string>& arguments);

}  // namespace calvetor::cli
