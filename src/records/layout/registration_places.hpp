#pragma once

// Where each record holds a state registration, and the field naming the
// state that issued it: the check digits are that state's.

#include <array>

#include "records/layout/company_records.hpp"
#include "records/layout/document_records.hpp"
#include "records/layout/product_records.hpp"

namespace calvetor::layout {

struct RegistrationPlace {
  const Field* registration;
  const Field* state;
};

// Record 57 names no state, so its registration is judged by its form only.
constexpr std::array<RegistrationPlace, 11> kRegistrationPlaces = {{
    {&k10::ie, &k10::uf},
    {&k50::ie, &k50::uf},
    {&k51::ie, &k51::uf},
    {&k53::ie, &k53::uf},
    {&k55::ieAtDestination, &k55::favouredUf},
    {&k70::ie, &k70::uf},
    {&k71::ie, &k71::uf},
    {&k71::partyIe, &k71::partyUf},
    {&k74::holderIe, &k74::holderUf},
    {&k76::ie, &k76::uf},
    {&k86::senderIe, &k86::uf},
}};

// The field of the state of `registration`; null when its record has none.
constexpr const Field* StateOfRegistration(const Field& registration) {
  for (const RegistrationPlace& place : kRegistrationPlaces) {
    if (place.registration == &registration) return place.state;
  }
  return nullptr;
}

}  // namespace calvetor::layout
