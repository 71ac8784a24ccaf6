#include "jobs/name_order.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "records/text_encoding.hpp"

namespace calvetor::jobs {
namespace {

// The letters of Latin-1 from U+00C0 on as their plain letters; empty for
// the two signs among them (× and ÷), which stay themselves.
// clang-format off
constexpr std::string_view kPlain[64] = {
    "a", "a", "a", "a", "a", "a", "ae", "c",   // À Á Â Ã Ä Å Æ Ç
    "e", "e", "e", "e", "i", "i", "i",  "i",   // È É Ê Ë Ì Í Î Ï
    "d", "n", "o", "o", "o", "o", "o",  "",    // Ð Ñ Ò Ó Ô Õ Ö ×
    "o", "u", "u", "u", "u", "y", "th", "ss",  // Ø Ù Ú Û Ü Ý Þ ß
    "a", "a", "a", "a", "a", "a", "ae", "c",   // à á â ã ä å æ ç
    "e", "e", "e", "e", "i", "i", "i",  "i",   // è é ê ë ì í î ï
    "d", "n", "o", "o", "o", "o", "o",  "",    // ð ñ ò ó ô õ ö ÷
    "o", "u", "u", "u", "u", "y", "th", "y"};  // ø ù ú û ü ý þ ÿ
// clang-format on

void PutFolded(std::uint32_t character, std::u32string& key) {
  if (character >= 'A' && character <= 'Z') {
    key += character + ('a' - 'A');
    return;
  }
  std::string_view plain;
  if (character >= 0xC0 && character <= 0xFF) plain = kPlain[character - 0xC0];
  switch (character) {
    case 0x152:  // Œ œ
    case 0x153:
      plain = "oe";
      break;
    case 0x160:  // Š š
    case 0x161:
      plain = "s";
      break;
    case 0x17D:  // Ž ž
    case 0x17E:
      plain = "z";
      break;
    case 0x178:  // Ÿ
      plain = "y";
      break;
    default:
      break;
  }
  if (plain.empty()) {
    key += character;
    return;
  }
  for (const char letter : plain) key += static_cast<char32_t>(letter);
}

bool IsUtf8(std::string_view name) {
  for (std::size_t at = 0; at < name.size();) {
    if (static_cast<unsigned char>(name[at]) < 0x80) {
      ++at;
      continue;
    }
    const std::size_t length = Utf8SequenceLength(name, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::u32string FoldedKey(std::string_view name) {
  std::u32string key;
  if (IsUtf8(name)) {
    for (std::size_t at = 0; at < name.size();) {
      const auto lead = static_cast<unsigned char>(name[at]);
      const std::size_t length = lead < 0x80 ? 1 : Utf8SequenceLength(name, at);
      std::uint32_t character = lead;
      if (length > 1) {
        character = lead & (0xFF >> (length + 1));
        for (std::size_t i = 1; i < length; ++i) {
          character = (character << 6) |
                      (static_cast<unsigned char>(name[at + i]) & 0x3F);
        }
      }
      PutFolded(character, key);
      at += length;
    }
    return key;
  }
  for (const char byte : name) {
    const auto code = static_cast<unsigned char>(byte);
    const std::uint32_t character =
        code >= 0x80 && code < 0xA0 ? Windows1252Character(code) : code;
    PutFolded(character, key);
  }
  return key;
}

}  // namespace

bool ComesBefore(std::string_view a, std::string_view b) {
  const std::u32string keyA = FoldedKey(a);
  const std::u32string keyB = FoldedKey(b);
  if (keyA != keyB) return keyA < keyB;
  return a < b;  // as unsigned bytes, as std::string compares
}

void SortAsListed(std::vector<std::string>& names) {
  // Each key made once, not at each comparison.
  std::vector<std::pair<std::u32string, std::string>> keyed;
  keyed.reserve(names.size());
  for (std::string& name : names) {
    keyed.emplace_back(FoldedKey(name), std::move(name));
  }
  std::sort(keyed.begin(), keyed.end());
  for (std::size_t at = 0; at < keyed.size(); ++at) {
    names[at] = std::move(keyed[at].second);
  }
}

}  // namespace calvetor::jobs
