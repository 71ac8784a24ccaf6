#pragma once

#include "merge/excluded_type.hpp"
#include "merge/file_index.hpp"
#include "records/line_reader.hpp"
#include "records/run_progress.hpp"

namespace calvetor {

struct IndexedInputs {
  OriginIndex origin;
  FileIndex secondary;
};

// Reads both inputs once, at the same time: the secondary on a thread of
// its own while this one reads the origin, so the merge's first pass
// takes both cores. `progress` hears of the bytes of both, from this
// thread only, and a stop it asks for ends both readings. When both fail,
// the origin's failure is the one thrown, as when the files were read one
// after the other.
IndexedInputs IndexInputs(LineReader& origin, LineReader& secondary,
                          ExcludedType excluded, RunProgress& progress);

}  // namespace calvetor
