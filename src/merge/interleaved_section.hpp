#pragma once

#include <cstddef>
#include <string_view>

#include "merge/merge_context.hpp"
#include "records/layout/key_compare.hpp"
#include "records/layout/order_key.hpp"

namespace calvetor {

// True when the section's lines of both files are to be written as one
// run in the layout's order inside their type: each file holds some, each
// in that order, and the origin's do not all come first already.
bool InterleavesInOrder(const MergeContext& context, std::size_t section);

// One file's lines of a section, read one at a time with their order keys.
class SectionCursor {
 public:
  SectionCursor(LineReader& reader, const TypeSpan& span, std::size_t section);

  // Moves to the next line of the section; false when there is none. The
  // line and its key stay valid until the next call.
  bool advance();
  std::string_view line() const { return line_; }
  std::string_view key() const { return key_.view(); }

 private:
  LineReader& reader_;
  std::size_t section_;
  bool done_;
  std::string_view line_;
  layout::OrderKeyText key_;
};

// Reads the section's lines of both files side by side and hands each,
// with its order key, to `takeOrigin` or `takeSecondary` by the order of
// their keys: the origin's line first where keys are equal, each file's
// lines in their own order. Only one line of each file is held at a time.
template <typename TakeOrigin, typename TakeSecondary>
void InterleaveSection(MergeContext& context, std::size_t section,
                       TakeOrigin&& takeOrigin, TakeSecondary&& takeSecondary) {
  SectionCursor origin(context.origin, context.originIndex.body.spans[section],
                       section);
  SectionCursor secondary(context.secondary,
                          context.secondaryIndex.spans[section], section);
  bool originLeft = origin.advance();
  bool secondaryLeft = secondary.advance();
  while (originLeft || secondaryLeft) {
    if (originLeft &&
        (!secondaryLeft ||
         layout::CompareKeys(origin.key(), secondary.key()) <= 0)) {
      takeOrigin(origin.line(), origin.key());
      originLeft = origin.advance();
    } else {
      takeSecondary(secondary.line(), secondary.key());
      secondaryLeft = secondary.advance();
    }
  }
}

}  // namespace calvetor
