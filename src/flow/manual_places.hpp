#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace calvetor {

// Where the packages put the manual.
enum class ManualHome {
  BesideProgram,  // Windows: manual.html in calvetor.exe's folder
  SystemDocs,     // Linux: /usr/share/doc/calvetor, or the build's own
};

#ifdef _WIN32
inline constexpr ManualHome kManualHome = ManualHome::BesideProgram;
#else
inline constexpr ManualHome kManualHome = ManualHome::SystemDocs;
#endif

// The places where the manual is looked for, the first found opened, for a
// program started from `programFolder`. A program of a build folder (the
// folder two above it holds CMakeCache.txt, as for <build>/src/app) opens
// the manual that build made, before an installed one.
std::vector<std::filesystem::path> ManualPlaces(
    ManualHome home, const std::filesystem::path& programFolder);

// The first of `places` that is a file.
std::optional<std::filesystem::path> FindManual(
    const std::vector<std::filesystem::path>& places);

// "O manual do Calvetor não foi encontrado em A nem em B."
std::string ManualMissingMessage(
    const std::vector<std::filesystem::path>& places);

// The system gave no browser to open it with.
std::string ManualNotOpenedMessage(const std::filesystem::path& manual);

}  // namespace calvetor
