/*
 * Builds at compile time the table by which RouteOf() classifies a line from its first two bytes,
 * and answers from it which section a type code belongs to.
 */
#include "records/record_types.hpp"

namespace calvetor {

namespace {

constexpr LineRoute Unrouted(LineClass lineClass) {
  return {lineClass, static_cast<std::uint8_t>(kSectionCount)};
}

using RouteTable = std::array<std::array<LineRoute, 256>, 256>;

// The casts keep bytes from 0x80 up from becoming negative indexes where char is signed.
constexpr LineRoute& At(RouteTable& routes, std::string_view code) {
  return routes[static_cast<unsigned char>(code[0])]
               [static_cast<unsigned char>(code[1])];
}

constexpr RouteTable MakeRoutes() {
  RouteTable routes{};
  for (auto& row : routes) {
    // A zeroed route would read as Section 0, type 50, so every prefix becomes Unknown before the
    // known codes are set: "75" then gets section 12.
    for (auto& route : row) route = Unrouted(LineClass::Unknown);
  }
  for (std::size_t i = 0; i < kSectionCount; ++i) {
    At(routes, kSectionTypes[i]) = {LineClass::Section,
                                    static_cast<std::uint8_t>(i)};
  }
  At(routes, kCompanyType) = Unrouted(LineClass::Header10);
  At(routes, kComplementType) = Unrouted(LineClass::Header11);
  At(routes, kTotalsType) = Unrouted(LineClass::Totals90);
  return routes;
}

}  // namespace

constexpr RouteTable routes_detail::kRoutes = MakeRoutes();

std::size_t SectionIndexOf(std::string_view typeCode) {
  // Every line of a checked file asks: the table answers in one lookup.
  if (typeCode.size() != 2) return kSectionCount;
  const LineRoute route = RouteOf(typeCode);
  return route.lineClass == LineClass::Section ? route.section : kSectionCount;
}

}  // namespace calvetor
