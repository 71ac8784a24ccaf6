#include "records/record_types.hpp"

namespace calvetor {

std::size_t SectionIndexOf(std::string_view typeCode) {
  for (std::size_t i = 0; i < kSectionCount; ++i) {
    if (kSectionTypes[i] == typeCode) return i;
  }
  return kSectionCount;
}

namespace {

// Route of every two-byte prefix, so a line is routed with one lookup.
struct RouteTable {
  LineRoute routes[256][256];

  RouteTable() {
    for (auto& row : routes) {
      for (auto& route : row) route = {LineClass::Unknown, kSectionCount};
    }
    for (std::size_t i = 0; i < kSectionCount; ++i) {
      at(kSectionTypes[i]) = {LineClass::Section, i};
    }
    at("10") = {LineClass::Header10, kSectionCount};
    at("11") = {LineClass::Header11, kSectionCount};
    at("90") = {LineClass::Totals90, kSectionCount};
  }

  LineRoute& at(std::string_view code) {
    return routes[static_cast<unsigned char>(code[0])]
                 [static_cast<unsigned char>(code[1])];
  }
};

const RouteTable& Routes() {
  static const RouteTable table;
  return table;
}

}  // namespace

LineRoute RouteOf(std::string_view line) {
  if (line.empty()) return {LineClass::Empty, kSectionCount};
  if (line.size() == 1) return {LineClass::Unknown, kSectionCount};
  return Routes().routes[static_cast<unsigned char>(line[0])]
                        [static_cast<unsigned char>(line[1])];
}

}  // namespace calvetor
