#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace calvetor::jobs {

// Whether the file name `a` comes before `b` as a Brazilian file manager
// lists them: letters compared without their accents and case ("Ação"
// beside "acao", "Ç" beside "c"), then, for names alike so, by their
// bytes, so that the order is one on every machine. A name that is not
// UTF-8 is read as Windows-1252.
bool ComesBefore(std::string_view a, std::string_view b);

void SortAsListed(std::vector<std::string>& names);

}  // namespace calvetor::jobs
