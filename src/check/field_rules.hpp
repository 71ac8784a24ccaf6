#pragma once

#include "check/field_values.hpp"
#include "check/reporter.hpp"
#include "records/layout/record_layout.hpp"

namespace calvetor::check {

// Every field of a line against its layout: digits, dates, code lists,
// CNPJ/CPF, state codes and the form of state registrations. Fields that
// reach past the end of a short line are left to the line-length rule.
// Most lines pass every field at one look at their columns (FieldShape);
// the others are checked one field at a time. `passed`, when given, keeps
// the last CNPJ that passed from one line to the next.
void CheckFields(const CheckedLine& line, const layout::RecordLayout& record,
                 Reporter& reporter, PassedCnpj* passed = nullptr);
// The same, one field at a time whatever the line: what the one look must
// always agree with.
void CheckFieldsOneByOne(const CheckedLine& line,
                         const layout::RecordLayout& record,
                         Reporter& reporter);

}  // namespace calvetor::check
