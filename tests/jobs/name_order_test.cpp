// The order in which a folder's files are checked: as a Brazilian file
// manager lists them, the same on every machine.
#include "jobs/name_order.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace calvetor::jobs {
namespace {

// In the order listed; each name sorted against every other.
const std::vector<std::string> kListed = {
    "abacaxi.txt",
    "Abril.txt",  // alike once folded: capitals first, by their bytes
    "abril.txt",     "Ação.txt",   "acao.txt",  "Acerto.txt",
    "c.Txt",         "Ç.txt",      "Marco.txt", "Março.txt",
    "Mar\xE7o2.txt",  // not UTF-8: read as Windows-1252
    "Ópera.txt",     "Último.txt", "Zebra.txt",
};

TEST(NameOrder, FoldsAccentsAndCaseThenComparesTheBytes) {
  for (std::size_t i = 0; i < kListed.size(); ++i) {
    for (std::size_t j = 0; j < kListed.size(); ++j) {
      EXPECT_EQ(ComesBefore(kListed[i], kListed[j]), i < j)
          << kListed[i] << " / " << kListed[j];
    }
  }
}

TEST(NameOrder, SortsAnyOrderIntoTheListedOne) {
  std::vector<std::string> names = kListed;
  std::reverse(names.begin(), names.end());
  SortAsListed(names);
  EXPECT_EQ(names, kListed);
  std::rotate(names.begin(), names.begin() + 5, names.end());
  SortAsListed(names);
  EXPECT_EQ(names, kListed);
}

}  // namespace
}  // namespace calvetor::jobs
