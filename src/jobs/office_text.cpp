/*
 * Converts UTF-8 text to Windows-1252 bytes, discarding the list of swapped characters, and
 * returns the input unchanged when the conversion fails.
 */
#include "jobs/office_text.hpp"

#include <vector>

#include "repair/windows1252_text.hpp"

namespace calvetor::jobs {

std::string OfficeText(const std::string& utf8) {
  std::string bytes;
  std::vector<repair::CharacterSwap> swaps;
  if (!repair::Utf8ToWindows1252(utf8, bytes, swaps)) return utf8;
  return bytes;
}

}  // namespace calvetor::jobs
