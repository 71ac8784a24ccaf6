/*
 * Spoils one field of valid lines and puts lines on disk as the bytes a check will read.
 */
#include "broken_files.hpp"

#include <QFile>
#include <stdexcept>

#include "check/valid_records.hpp"

namespace calvetor::testing {

std::vector<std::string> WithBadDate(std::vector<std::string> lines) {
  // Column 31 is index 30, and eight characters replace eight, so later columns stay put.
  lines[IndexOf(lines, "50")].replace(kBadDateFirstColumn - 1, 8, "20240345");
  return lines;
}

void WriteLinesTo(const QString& path, const std::vector<std::string>& lines) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    throw std::runtime_error("cannot write " + path.toStdString());
  const std::string bytes = FileBytes(lines);
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

}  // namespace calvetor::testing
