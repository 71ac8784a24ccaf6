/*
 * Converts characters to Windows-1252, with a plain letter or '?' for those it lacks, and writes a
 * character as UTF-8. Windows1252Or makes the choice for one character; Utf8ToWindows1252 applies
 * it to what ConvertUtf8 hands over and lists the swaps made.
 */
#include "repair/windows1252_text.hpp"

#include "records/text_encoding.hpp"

namespace calvetor::repair {
namespace {

// Letters with marks that Windows-1252 lacks, from the Latin blocks of
// Unicode, each with its letter alone: the text stays readable, and the
// validator takes it.
struct LetterRun {
  std::uint32_t first;
  std::string_view letters;
};
// Within a run the letters stand for consecutive code points, so one left out would shift all that
// follow. Characters between runs get '?', but those with a Windows-1252 byte, such as 0x160,
// never come to this table.
constexpr LetterRun kUnaccented[] = {
    {0x100, "AaAaAaCcCcCcCcDd"},
    {0x112, "EeEeEeEeEeGgGgGgGgHh"},
    {0x128, "IiIiIiIiI"},
    {0x134, "JjKk"},
    {0x139, "LlLlLl"},
    {0x143, "NnNnNn"},
    {0x14C, "OoOoOo"},
    {0x154, "RrRrRrSsSsSs"},
    {0x162, "TtTt"},
    {0x168, "UuUuUuUuUuUuWwYy"},
    {0x179, "ZzZz"},
    {0x1A0, "Oo"},
    {0x1AF, "Uu"},
    {0x1CD, "AaIiOoUuUuUuUuUu"},
    {0x1DE, "AaAa"},
    {0x1E6, "GgKkOoOo"},
    {0x1F0, "j"},
    {0x1F4, "Gg"},
    {0x1F8, "NnAa"},
    {0x200, "AaAaEeEeIiIiOoOoRrRrUuUuSsTt"},
    {0x21E, "Hh"},
    {0x226, "AaEeOoOoOoOoYy"},
    {0x1E00,
     "AaBbBbBbCcDdDdDdDdDdEeEeEeEeEeFfGgHhHhHhHhHhIiIiKkKkKkLlLlLlLlMmMmMmNnNn"
     "NnNnOoOoOoOoPpPpRrRrRrRrSsSsSsSsSsTtTtTtTtUuUuUuUuUuVvVvWwWwWwWwWwXxXxYy"
     "ZzZzZzhtwy"},
    {0x1EA0,
     "AaAaAaAaAaAaAaAaAaAaAaAaEeEeEeEeEeEeEeEeIiIiOoOoOoOoOoOoOoOoOoOoOoOoUuUu"
     "UuUuUuUuUuYyYyYyYy"},
};

char UnaccentedLetter(std::uint32_t character) {
  for (const LetterRun& run : kUnaccented) {
    if (character >= run.first && character - run.first < run.letters.size()) {
      // For 0x15A, the run from 0x154 gives offset 6, the first 'S'.
      return run.letters[character - run.first];
    }
  }
  return '?';
}

}  // namespace

char Windows1252Or(std::uint32_t character, bool& swapped) {
  const int byte = Windows1252ByteOf(character);
  // Set on both outcomes, so a caller need not reset it between characters.
  swapped = byte < 0;
  return swapped ? UnaccentedLetter(character) : static_cast<char>(byte);
}

bool Utf8ToWindows1252(std::string_view line, std::string& out,
                       std::vector<CharacterSwap>& swaps) {
  swaps.clear();
  // Built apart, so that `out` changes only on success and `line` may even be a view of it. When
  // the result is false, `swaps` may already hold entries and means nothing.
  std::string converted;
  converted.reserve(line.size());
  const bool isUtf8 = ConvertUtf8(
      line, converted, [&swaps](std::uint32_t character, std::string& to) {
        bool swapped = false;
        to += Windows1252Or(character, swapped);
        // The column counts converted bytes, not UTF-8 ones: in "éő" the second letter is column
        // 2, though it starts at the third byte read.
        if (swapped) swaps.push_back({to.size(), character, to.back()});
      });
  if (isUtf8) out = std::move(converted);
  return isUtf8;
}

// The first byte tells the length and each later one carries six bits: 0x151 becomes C5 91, and
// 0x1F600 becomes F0 9F 98 80.
std::string Utf8Of(std::uint32_t character) {
  std::string text;
  if (character < 0x80) {
    text += static_cast<char>(character);
  } else if (character < 0x800) {
    text += static_cast<char>(0xC0 | (character >> 6));
    text += static_cast<char>(0x80 | (character & 0x3F));
  } else if (character < 0x10000) {
    text += static_cast<char>(0xE0 | (character >> 12));
    text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (character & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (character >> 18));
    text += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (character & 0x3F));
  }
  return text;
}

}  // namespace calvetor::repair
