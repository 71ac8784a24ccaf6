#pragma once

#include <cstdint>
#include <string>

namespace calvetor {

// A count followed by its word, singular for one: "1 erro", "3 erros".
inline std::string Counted(std::uint64_t count, const char* one,
                           const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace calvetor
