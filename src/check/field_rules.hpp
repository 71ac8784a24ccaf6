#pragma once

#include "check/record_layout.hpp"
#include "check/reporter.hpp"

namespace calvetor::check {

// Every field of a line against its layout: digits, dates, code lists,
// CNPJ/CPF, state codes and the form of state registrations. Fields that
// reach past the end of a short line are left to the line-length rule.
void CheckFields(const CheckedLine& line, const RecordLayout& layout,
                 Reporter& reporter);

}  // namespace calvetor::check
