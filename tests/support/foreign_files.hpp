#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace calvetor::testing {

// Files that a clerk may pick by mistake, renamed .txt, each with lines
// that begin as records do somewhere past its first bytes.
struct ForeignFile {
  const char* name;
  std::string bytes;
};

// A PDF: text at first, then a compressed stream, then objects numbered
// 10 and 11 at the start of their lines.
inline std::string PdfLike() {
  std::string pdf =
      "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n"
      "5 0 obj\n<< /Length 12 /Filter /FlateDecode >>\nstream\n";
  pdf += std::string("x\x9C\x00\x01\xFF\x10\x00\x37\x8A\x01\x00\x02", 12);
  pdf +=
      "\nendstream\nendobj\n10 0 obj\n<< /Type /Page >>\nendobj\n"
      "11 0 obj\n<< >>\nendobj\nxref\n0 12\n0000000000 65535 f \ntrailer\n"
      "<< /Size 12 /Root 1 0 R >>\nstartxref\n1234\n%%EOF\n";
  return pdf;
}

// A zip archive: its local header's NULs, a stored name, and bytes that
// read as a line of type 90.
inline std::string ZipLike() {
  std::string zip("PK\x03\x04\x14\x00\x00\x00\x08\x00", 10);
  zip += std::string("\x21\x5A\x00\x00\x09\x00\x00\x00", 8);
  zip += "NOTAS.txt\r\n90 compressed\x8B\x9F\r\n";
  zip += std::string("PK\x01\x02\x14\x00\x14\x00", 8);
  return zip;
}

// Bytes of no kind at all, the same on every run, with a line among them
// that begins as a record of type 54 does.
inline std::string RandomBytes() {
  std::mt19937 generator(36);
  std::string bytes;
  for (int i = 0; i < 4096; ++i) {
    bytes += static_cast<char>(generator() & 0xFF);
  }
  bytes.insert(2048, "\r\n54 looks like a record\r\n");
  return bytes;
}

inline std::vector<ForeignFile> ForeignFiles() {
  return {{"Pdf", PdfLike()},
          {"Zip", ZipLike()},
          {"RandomBytes", RandomBytes()},
          {"Spreadsheet", "Nome;Valor\r\nCaixa;10,00\r\n"}};
}

}  // namespace calvetor::testing
