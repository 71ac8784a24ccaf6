#include "check/field_shapes.hpp"

#include <array>
#include <cstdint>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "check/field_values.hpp"

namespace calvetor::check {
namespace {

using layout::FieldKind;

// Every national record's width: the columns a shape covers.
constexpr auto kColumns = static_cast<unsigned>(layout::kRecordWidth);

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
// Sixteen columns: bit i for column `at` + i. A byte is a digit when, moved
// down by '0', it is below 10 unsigned: moved further by 0x80, below
// 0x80 + 10 signed, one comparison.
inline void ClassifySixteen(const char* at, unsigned& digits,
                            unsigned& blanks) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  const __m128i shifted =
      _mm_add_epi8(bytes, _mm_set1_epi8(static_cast<char>(0x80 - '0')));
  const __m128i isDigit =
      _mm_cmplt_epi8(shifted, _mm_set1_epi8(static_cast<char>(0x80 + 10)));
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
  unsigned digits = 0;
  unsigned blanks = 0;
  // Kept in registers, written out once: every line of a file comes here.
#pragma GCC unroll 4
  for (unsigned chunk = 0; chunk < 4; ++chunk) {
    ClassifySixteen(text + chunk * 16, digits, blanks);
    classes.digits.low |= std::uint64_t{digits} << (chunk * 16);
    classes.blanks.low |= std::uint64_t{blanks} << (chunk * 16);
  }
#pragma GCC unroll 3
  for (unsigned chunk = 0; chunk < 3; ++chunk) {
    ClassifySixteen(text + 64 + chunk * 16, digits, blanks);
    classes.digits.high |= std::uint64_t{digits} << (chunk * 16);
    classes.blanks.high |= std::uint64_t{blanks} << (chunk * 16);
  }
  // The eighth load, columns 111 to 126, ends at the last column so that
  // nothing past it is read; its first two columns were read already.
  ClassifySixteen(text + kColumns - 16, digits, blanks);
  classes.digits.high |= std::uint64_t{digits >> 2} << 48;
  classes.blanks.high |= std::uint64_t{blanks >> 2} << 48;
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

namespace {

// Every line asks for its layout's shape: a small table by the layout's
// address answers in a step or two.
class ShapeTable {
 public:
  ShapeTable() {
    for (const layout::RecordLayout* each : layout::AllLayouts()) {
      std::size_t at = SlotOf(each);
      while (slots_[at].layout != nullptr) at = (at + 1) % kSlots;
      slots_[at] = {each, std::make_unique<FieldShape>(*each)};
    }
  }

  const FieldShape* find(const layout::RecordLayout* record) const {
    for (std::size_t at = SlotOf(record); slots_[at].layout != nullptr;
         at = (at + 1) % kSlots) {
      if (slots_[at].layout == record) return slots_[at].shape.get();
    }
    return nullptr;
  }

 private:
  static constexpr std::size_t kSlots = 128;
  static std::size_t SlotOf(const layout::RecordLayout* record) {
    return (reinterpret_cast<std::uintptr_t>(record) /
            alignof(layout::RecordLayout)) %
           kSlots;
  }

  struct Slot {
    const layout::RecordLayout* layout = nullptr;
    std::unique_ptr<FieldShape> shape;
  };
  std::array<Slot, kSlots> slots_;
};

}  // namespace

const FieldShape* ShapeOf(const layout::RecordLayout& record) {
  static const ShapeTable kShapes;
  return kShapes.find(&record);
}

namespace {

// A CNPJ of letters has its shape too, from July 2026.
bool IsCnpjShape(std::string_view value) {
  return AllDigits(value) || IsAlphanumericCnpj(value);
}

// Whether the value has its field's shape; `digitsSeen`: its columns are
// known to hold the digits its kind wants.
bool InShape(const layout::Field& field, std::string_view value,
             bool digitsSeen) {
  switch (field.kind) {
    case FieldKind::Digits:
      return digitsSeen || AllDigits(value);
    case FieldKind::Date:
      return digitsSeen ? IsCalendarDateOfDigits(value) : IsCalendarDate(value);
    case FieldKind::DateOrZero:
      return (digitsSeen || AllDigits(value)) &&
             (AllZeros(value) || IsCalendarDateOfDigits(value));
    case FieldKind::MonthYear:
      return digitsSeen ? IsMonthYearOfDigits(value) : IsMonthYear(value);
    case FieldKind::Blank:
      return AllBlank(value);
    case FieldKind::Cnpj:
    case FieldKind::CnpjOrCpf:
    case FieldKind::CompanyCnpj:
      return digitsSeen || IsCnpjShape(value);
    case FieldKind::Cfop:
      return (digitsSeen || AllDigits(value)) && IsCfopGroup(value[0]);
    case FieldKind::Codes:
      return IsOneOf(value, field.codes);
    case FieldKind::RateOrSituation:
      return IsRateOrSituation(value, field.codes);
    case FieldKind::Uf:
    case FieldKind::UfOrEx:
    case FieldKind::UfOrExOrBlank:
      return IsStateFieldValue(field.kind, value);
    case FieldKind::Text:
    case FieldKind::Required:
    case FieldKind::Ie:
    case FieldKind::IeOrBlank:
    case FieldKind::IeOrInexistente:
      return true;
  }
  return true;
}

}  // namespace

const layout::Field* FirstFieldOutOfShape(std::string_view line,
                                          const layout::RecordLayout& record) {
  const FieldShape* shape = ShapeOf(record);
  if (shape != nullptr && shape->usable() && line.size() >= kColumns &&
      shape->passesAtAGlance(ClassesOf(line))) {
    for (const layout::Field* field : shape->others()) {
      if (!InShape(*field, field->of(line), true)) return field;
    }
    return nullptr;
  }
  for (const layout::Field* field : record.fields) {
    if (!InShape(*field, field->of(line), false)) return field;
  }
  return nullptr;
}

}  // namespace calvetor::check
