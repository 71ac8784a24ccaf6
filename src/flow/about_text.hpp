#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calvetor {

inline constexpr std::string_view kProgramName = "Calvetor";
// The project's version, as calvetor-cli --version and the Windows
// version resource give it.
std::string_view ProgramVersion();

inline constexpr std::string_view kProgramPurpose =
    "Agrupa os arquivos SINTEGRA de dois sistemas de uma empresa em um "
    "arquivo correto para a entrega ao fisco, verifica e corrige arquivos.";
// What packaging/linux/copyright says of the licence, in Portuguese.
inline constexpr std::string_view kLicenceText =
    "© 2026 Calvetor. Licença proprietária: o Calvetor é propriedade de seus "
    "autores; pode ser instalado e usado pelos escritórios que o receberam e "
    "não pode ser redistribuído sem a permissão deles.";

// The text of "Sobre o Calvetor": name and version, what it is for, the
// licence, and where the manual is (`found`), or where it was looked for.
std::string AboutText(const std::optional<std::filesystem::path>& found,
                      const std::vector<std::filesystem::path>& places);

}  // namespace calvetor
