#pragma once

// The numeric fields that the layout writes as zeros when there is
// nothing to state: quantities, values, bases, the fax, the phone and the
// street number. A number that names something (a document, an item, a
// model, a counter, a CEP), a code, a date, a CFOP, a CNPJ or CPF and a
// registration are not among them: blank, they are unknown, not zero.
// Rates are left out too: a rate of zero states a tax situation.

#include <algorithm>
#include <array>

#include "records/layout/company_records.hpp"
#include "records/layout/document_records.hpp"
#include "records/layout/printer_records.hpp"
#include "records/layout/product_records.hpp"

namespace calvetor::layout {

constexpr std::array kZeroWhenAbsent = {
    &k10::fax,          &k11::number,         &k11::phone,
    &k50::totalValue,   &k50::icmsBase,       &k50::icmsValue,
    &k50::exemptValue,  &k50::otherValue,     &k51::totalValue,
    &k51::ipiValue,     &k51::ipiExemptValue, &k51::ipiOtherValue,
    &k53::stBase,       &k53::stRetained,     &k53::expenses,
    &k54::quantity,     &k54::productValue,   &k54::discount,
    &k54::icmsBase,     &k54::stBase,         &k54::ipiValue,
    &k55::gnreValue,    &k60M::grossSales,    &k60M::grandTotal,
    &k60A::accumulated, &k60D::quantity,      &k60D::netValue,
    &k60D::icmsBase,    &k60D::icmsValue,     &k60I::quantity,
    &k60I::netValue,    &k60I::icmsBase,      &k60I::icmsValue,
    &k60R::quantity,    &k60R::netValue,      &k60R::icmsBase,
    &k61::totalValue,   &k61::icmsBase,       &k61::icmsValue,
    &k61::exemptValue,  &k61::otherValue,     &k61R::quantity,
    &k61R::grossValue,  &k61R::icmsBase,      &k70::totalValue,
    &k70::icmsBase,     &k70::icmsValue,      &k70::exemptValue,
    &k70::otherValue,   &k71::invoiceValue,   &k74::quantity,
    &k74::productValue, &k75::stBase,         &k76::totalValue,
    &k76::icmsBase,     &k76::icmsValue,      &k76::exemptValue,
    &k76::otherValue,   &k77::quantity,       &k77::serviceValue,
    &k77::discount,     &k77::icmsBase,       &k86::quantity,
    &k86::unitValue,    &k86::totalValue,
};

static_assert(std::ranges::all_of(kZeroWhenAbsent,
                                  [](const Field* field) {
                                    return field->kind == FieldKind::Digits;
                                  }),
              "only a plain number is zero when absent");

constexpr bool IsZeroWhenAbsent(const Field& field) {
  return std::ranges::find(kZeroWhenAbsent, &field) != kZeroWhenAbsent.end();
}

}  // namespace calvetor::layout
