/*
 * Lists where the manual may be, finds the first place that holds it, and words the messages for a
 * manual missing or not opened. The order of the list is the order of the search, and the missing
 * message names the places in it too.
 */
#include "flow/manual_places.hpp"

#include <system_error>

#include "records/failure.hpp"

namespace calvetor {

namespace {

constexpr const char* kManualName = "manual.html";

// A place that cannot be examined counts as holding no file, so the search goes on to the next.
bool IsFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::vector<std::filesystem::path> ManualPlaces(
    ManualHome home, const std::filesystem::path& programFolder) {
  if (home == ManualHome::BesideProgram) return {programFolder / kManualName};
  std::vector<std::filesystem::path> places;
  // Worked out on the text alone: /b/src/app gives /b/.
  const std::filesystem::path build =
      (programFolder / ".." / "..").lexically_normal();
  // Listed even if the build has made no manual yet; FindManual then passes on to the installed
  // one.
  if (IsFile(build / "CMakeCache.txt"))
    places.push_back(build / "docs" / "manual" / kManualName);
  places.push_back(std::filesystem::path("/usr/share/doc/calvetor") /
                   kManualName);
  return places;
}

std::optional<std::filesystem::path> FindManual(
    const std::vector<std::filesystem::path>& places) {
  for (const std::filesystem::path& place : places) {
    if (IsFile(place)) return place;
  }
  return std::nullopt;
}

std::string ManualMissingMessage(
    const std::vector<std::filesystem::path>& places) {
  std::string text = "O manual do Calvetor não foi encontrado em ";
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (i > 0) text += " nem em ";
    text += PathText(places[i]);
  }
  return text + ".";
}

std::string ManualNotOpenedMessage(const std::filesystem::path& manual) {
  return "O manual do Calvetor, em " + PathText(manual) +
         ", não pôde ser aberto no navegador.";
}

}  // namespace calvetor
