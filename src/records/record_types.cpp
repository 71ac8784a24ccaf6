#include "records/record_types.hpp"

namespace calvetor {

namespace {

constexpr LineRoute Unrouted(LineClass lineClass) {
  return {lineClass, static_cast<std::uint8_t>(kSectionCount)};
}

// Route of every two-byte prefix, so a line is routed with one lookup.
struct RouteTable {
  LineRoute routes[256][256];

  RouteTable() {
    for (auto& row : routes) {
      for (auto& route : row) route = Unrouted(LineClass::Unknown);
    }
    for (std::size_t i = 0; i < kSectionCount; ++i) {
      at(kSectionTypes[i]) = {LineClass::Section, static_cast<std::uint8_t>(i)};
    }
    at("10") = Unrouted(LineClass::Header10);
    at("11") = Unrouted(LineClass::Header11);
    at("90") = Unrouted(LineClass::Totals90);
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
  if (line.empty()) return Unrouted(LineClass::Empty);
  if (line.size() == 1) return Unrouted(LineClass::Unknown);
  return Routes().routes[static_cast<unsigned char>(line[0])]
                        [static_cast<unsigned char>(line[1])];
}

std::size_t SectionIndexOf(std::string_view typeCode) {
  // Every line of a checked file asks: the table answers in one lookup.
  if (typeCode.size() != 2) return kSectionCount;
  const LineRoute route = RouteOf(typeCode);
  return route.lineClass == LineClass::Section ? route.section : kSectionCount;
}

}  // namespace calvetor
