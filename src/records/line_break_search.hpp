#pragma once

#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace calvetor {

// The first CR or LF in [first, last), or `last`: one pass over a line's
// bytes finds its break, whichever it is. Every byte of every file read
// goes through here.
inline const char* FindLineBreak(const char* first, const char* last) {
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  const auto breaks = [&](const char* at) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    return static_cast<unsigned>(_mm_movemask_epi8(
        _mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf))));
  };
  // Thirty-two bytes a step, one test for both halves: a record's line
  // takes four steps.
  for (; last - first >= 32; first += 32) {
    const unsigned found = breaks(first) | breaks(first + 16) << 16;
    if (found != 0) return first + __builtin_ctz(found);
  }
  if (last - first >= 16) {
    if (const unsigned found = breaks(first)) {
      return first + __builtin_ctz(found);
    }
    first += 16;
  }
#endif
  for (; first != last; ++first) {
    if (*first == '\r' || *first == '\n') return first;
  }
  return last;
}

// What ends a line: CR LF, a lone CR or a lone LF. The first break in
// [first, last): where it starts and its length in bytes, 0 when there is
// none; a CR that is the last byte is `undecided`, since the byte after it
// tells CR LF from a lone CR. Every reader of lines splits them so.
struct LineBreakFound {
  const char* at;
  std::size_t length;
  bool undecided;
};

inline LineBreakFound FindBreak(const char* first, const char* last) {
  const char* found = FindLineBreak(first, last);
  if (found == last) return {last, 0, false};
  if (*found == '\n') return {found, 1, false};
  if (found + 1 == last) return {found, 0, true};
  return {found, found[1] == '\n' ? std::size_t{2} : std::size_t{1}, false};
}

}  // namespace calvetor
