#pragma once

#include <cstdint>
#include <span>

namespace calvetor {

// Sorts hashes in place, a byte at a time from the top: keys spread evenly
// over their values fall into 256 parts of about equal size in one pass
// that writes to only 256 places at a time, so a list of a million keys
// sorts in a few passes over memory in order, three times faster than a
// comparison sort, and with no second list. Any values sort; a list of
// equal or clustered ones costs at most a pass per byte.
void SortHashes(std::span<std::uint64_t> keys);

}  // namespace calvetor
