/*
 * Assembles the about text from the program's name, version, purpose and licence, then ends it
 * with the manual's path when one was found, or else with the message built from the places given.
 */
#include "flow/about_text.hpp"

#include "calvetor_version.h"
#include "flow/manual_places.hpp"
#include "records/failure.hpp"

namespace calvetor {

std::string_view ProgramVersion() { return CALVETOR_VERSION_TEXT; }

std::string AboutText(const std::optional<std::filesystem::path>& found,
                      const std::vector<std::filesystem::path>& places) {
  std::string text = std::string(kProgramName) + " " +
                     std::string(ProgramVersion()) + "\n\n" +
                     std::string(kProgramPurpose) + "\n\n" +
                     std::string(kLicenceText) + "\n\n";
  if (found) return text + "Manual do Calvetor (F1): " + PathText(*found);
  return text + ManualMissingMessage(places);
}

}  // namespace calvetor
