#include "check/record_layout.hpp"

#include <cctype>

#include "check/display_text.hpp"

namespace calvetor::check {

const RecordLayout* LayoutOf(std::string_view line) {
  if (line.size() < 3) return nullptr;
  if (const RecordLayout* layout = CompanyLayoutOf(line)) return layout;
  if (const RecordLayout* layout = DocumentLayoutOf(line)) return layout;
  return ItemisedLayoutOf(line);
}

std::string RecordLabel(std::string_view line) {
  const std::string_view type = line.substr(0, 2);
  if (type == "60" && line.size() > 2 &&
      std::string_view("MADIR").find(line[2]) != std::string_view::npos) {
    return std::string(line.substr(0, 3));
  }
  if (type == "61" && line.size() > 2 && line[2] == 'R') return "61R";
  if (type == "88") {
    // State subtypes are letters, but the SAPI ones of Minas end in two
    // digits (88SP02), and the CNPJ right after 88SME is digits too.
    std::size_t end = 2;
    while (end < line.size() && end < 8 &&
           std::isupper(static_cast<unsigned char>(line[end]))) {
      ++end;
    }
    if (line.substr(2, end - 2) == "SP" && line.size() >= end + 2 &&
        std::isdigit(static_cast<unsigned char>(line[end])) &&
        std::isdigit(static_cast<unsigned char>(line[end + 1]))) {
      end += 2;
    }
    return std::string(line.substr(0, end));
  }
  return DisplayText(type);
}

}  // namespace calvetor::check
