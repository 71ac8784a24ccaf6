#include "check/field_shapes.hpp"

#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace calvetor::check {
namespace {

using layout::FieldKind;

constexpr unsigned kColumns = 126;

// Fields that fail unless every column holds a digit.
bool NeedsDigits(FieldKind kind) {
  switch (kind) {
    case FieldKind::Digits:
    case FieldKind::Date:
    case FieldKind::DateOrZero:
    case FieldKind::MonthYear:
    case FieldKind::Cnpj:
    case FieldKind::CnpjOrCpf:
    case FieldKind::CompanyCnpj:
    case FieldKind::Cfop:
      return true;
    default:
      return false;
  }
}

// Fields their columns' classes settle alone.
bool SettledByClasses(FieldKind kind) {
  return kind == FieldKind::Digits || kind == FieldKind::Blank ||
         kind == FieldKind::Text;
}

#if defined(__SSE2__)
// Sixteen columns: bit i for column `at` + i.
void ClassifySixteen(const char* at, unsigned& digits, unsigned& blanks) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  const __m128i fromZero = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
  // 0 to 9 above '0' stay themselves when capped at 9; every other byte
  // wraps to 10 or more.
  const __m128i isDigit =
      _mm_cmpeq_epi8(_mm_min_epu8(fromZero, _mm_set1_epi8(9)), fromZero);
  const __m128i isBlank = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(' '));
  digits = static_cast<unsigned>(_mm_movemask_epi8(isDigit));
  blanks = static_cast<unsigned>(_mm_movemask_epi8(isBlank));
}
#endif

}  // namespace

void ColumnSet::addRange(unsigned first, unsigned width) {
  for (unsigned column = first; column < first + width; ++column) {
    const unsigned bit = column - 1;
    if (bit < 64) {
      low |= std::uint64_t{1} << bit;
    } else {
      high |= std::uint64_t{1} << (bit - 64);
    }
  }
}

ColumnClasses ClassesOf(std::string_view line) {
  ColumnClasses classes;
#if defined(__SSE2__)
  const char* text = line.data();
  // Seven loads cover columns 1 to 112; the eighth, columns 111 to 126,
  // ends at the last column so that nothing past it is read.
  std::uint64_t words[2][2] = {};
  for (unsigned chunk = 0; chunk < 7; ++chunk) {
    unsigned digits = 0;
    unsigned blanks = 0;
    ClassifySixteen(text + chunk * 16, digits, blanks);
    const unsigned shift = (chunk % 4) * 16;
    words[0][chunk / 4] |= std::uint64_t{digits} << shift;
    words[1][chunk / 4] |= std::uint64_t{blanks} << shift;
  }
  unsigned digits = 0;
  unsigned blanks = 0;
  ClassifySixteen(text + kColumns - 16, digits, blanks);
  words[0][1] |= std::uint64_t{digits >> 2} << 48;
  words[1][1] |= std::uint64_t{blanks >> 2} << 48;
  classes.digits = {words[0][0], words[0][1]};
  classes.blanks = {words[1][0], words[1][1]};
#else
  for (unsigned column = 1; column <= kColumns; ++column) {
    const char c = line[column - 1];
    if (c >= '0' && c <= '9') classes.digits.addRange(column, 1);
    if (c == ' ') classes.blanks.addRange(column, 1);
  }
#endif
  return classes;
}

FieldShape::FieldShape(const layout::RecordLayout& record) {
  for (const layout::Field* field : record.fields) {
    if (field->last() > kColumns) usable_ = false;
    if (NeedsDigits(field->kind)) digits_.addRange(field->first, field->width);
    if (field->kind == FieldKind::Blank) {
      blanks_.addRange(field->first, field->width);
    }
    if (!SettledByClasses(field->kind)) others_.push_back(field);
  }
}

const FieldShape* ShapeOf(const layout::RecordLayout& record) {
  static const auto kShapes = [] {
    std::vector<std::pair<const layout::RecordLayout*, FieldShape>> shapes;
    for (const layout::RecordLayout* each : layout::AllLayouts()) {
      shapes.emplace_back(each, FieldShape(*each));
    }
    return shapes;
  }();
  for (const auto& [layout, shape] : kShapes) {
    if (layout == &record) return &shape;
  }
  return nullptr;
}

}  // namespace calvetor::check
