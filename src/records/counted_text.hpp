#pragma once

#include <cstdint>
#include <string>

#include "records/people_numbers.hpp"

namespace calvetor {

// A count followed by its word, singular for one: "1 erro", "3.000 erros".
inline std::string Counted(std::uint64_t count, const char* one,
                           const char* many) {
  return CountForPeople(count) + " " + (count == 1 ? one : many);
}

}  // namespace calvetor
