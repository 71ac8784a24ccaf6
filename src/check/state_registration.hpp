#pragma once

#include <cstdint>
#include <string_view>

namespace calvetor::check {

// What a state registration (inscrição estadual) field holds, judged by
// the rules of the state that issued it.
enum class RegistrationVerdict : std::uint8_t {
  Valid,            // the digits (or SP's P form) the state issues
  Exempt,           // the word ISENTO: a party not obliged to register
  Malformed,        // empty, led by or holding a blank, or a stray character
  WrongLength,      // a length the state does not issue
  WrongPrefix,      // fixed digits the state never writes there
  WrongCheckDigit,  // a check digit that its sum does not give
  UnknownState,     // not one of the 27 codes: the caller decides
};

// Judges `field`, the 14 columns of a record as they stand (left-aligned,
// blanks on the right), against the rules of `uf`, the state code of the
// same record. The field is read before the state is looked up, so an
// empty or blank-led field is Malformed and ISENTO is Exempt for any code.
// Never allocates.
RegistrationVerdict JudgeStateRegistration(std::string_view uf,
                                           std::string_view field);

// A short Portuguese description of what `uf` issues, for the "esperado"
// column of a finding; empty for a code that is not a state.
std::string_view RegistrationShape(std::string_view uf);

}  // namespace calvetor::check
