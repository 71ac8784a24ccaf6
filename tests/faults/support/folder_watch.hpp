#pragma once

#include <filesystem>

#include "support/cli_child.hpp"

namespace calvetor::testing {

// Tells, as it happens, when a file is created in a folder, so that a test
// can act at a known point of a run in another process: for the merge, the
// creation of its temporary file, when both inputs have been read once and
// the destination is being written.
class FolderWatch {
 public:
  explicit FolderWatch(const std::filesystem::path& folder);
  ~FolderWatch();
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  // Blocks until an entry is created in the folder (true) or the child
  // has ended without creating one (false).
  bool waitForCreation(const CliChild& child);

 private:
  bool sawCreation();

  int descriptor_ = -1;
};

}  // namespace calvetor::testing
