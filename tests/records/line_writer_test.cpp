#include "records/line_writer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.hpp"

namespace calvetor {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Bytes of `count` distinct 126-column lines, each ending in CR LF.
std::string NumberedLines(std::size_t count) {
  std::string bytes;
  for (std::size_t i = 0; i < count; ++i) {
    std::string line = "54" + std::to_string(i);
    line.resize(126, static_cast<char>('A' + i % 26));
    bytes += line + "\r\n";
  }
  return bytes;
}

// Writes a line, copies [offset, offset + length) of `sourcePath`, writes
// another line, and returns the file written.
std::string CopyBetweenLines(const TempDir& dir,
                             const std::filesystem::path& sourcePath,
                             std::uint64_t offset, std::uint64_t length,
                             ByteMeter* meter = nullptr) {
  NativeFile source;
  EXPECT_EQ(source.openForReading(sourcePath), 0);
  NativeFile out;
  EXPECT_EQ(out.createNew(dir / "out.txt"), 0);
  LineWriter writer(out, FileRole::Destination, dir / "out.txt");
  writer.writeLine("before");
  writer.copyLines({source, FileRole::Secondary, sourcePath, meter}, offset,
                   length, 7);
  writer.writeLine("after");
  writer.flush();
  EXPECT_EQ(writer.linesWritten(), 9u);
  out.close();
  return ReadBytes(dir / "out.txt");
}

// Where the source lies decides whether the system copies the bytes by
// itself (same file system) or the writer reads and writes them (a memory
// file system beside a disk one refuses the direct copy): the bytes
// written must not depend on it.
std::vector<std::filesystem::path> SourceFolders(const TempDir& dir) {
  std::vector<std::filesystem::path> folders = {dir.path()};
  std::error_code error;
  if (std::filesystem::is_directory("/dev/shm", error)) {
    folders.push_back("/dev/shm");
  }
  return folders;
}

TEST(LineWriterCopy, GivesTheSameBytesWhicheverWayTheSystemCopies) {
  TempDir dir;
  // Several times the writer's buffer, so that a copy through it takes
  // more than one read.
  const std::string bytes = NumberedLines(70'000);
  const std::uint64_t offset = 128 * 3;
  const std::uint64_t length = bytes.size() - offset - 128;
  for (const auto& folder : SourceFolders(dir)) {
    const auto sourcePath =
        folder / ("calvetor-copy-source-" + dir.path().filename().string());
    WriteBytes(sourcePath, bytes);
    EXPECT_EQ(CopyBetweenLines(dir, sourcePath, offset, length),
              "before\r\n" + bytes.substr(offset, length) + "after\r\n")
        << folder;
    std::filesystem::remove(sourcePath);
    std::filesystem::remove(dir / "out.txt");
  }
}

struct RecordingMeter : ByteMeter {
  void advance(std::uint64_t bytes) override { steps.push_back(bytes); }
  std::vector<std::uint64_t> steps;
};

// A long copy tells its meter as it goes, in pieces small enough for
// progress and a request to stop to be seen often, whichever way it goes.
TEST(LineWriterCopy, CountsEveryByteOnTheSourcesMeterAFewMegabytesAtATime) {
  TempDir dir;
  const std::string bytes = NumberedLines(70'000);
  for (const auto& folder : SourceFolders(dir)) {
    const auto sourcePath =
        folder / ("calvetor-meter-source-" + dir.path().filename().string());
    WriteBytes(sourcePath, bytes);
    RecordingMeter meter;
    CopyBetweenLines(dir, sourcePath, 0, bytes.size(), &meter);
    EXPECT_GT(meter.steps.size(), 1u) << folder;
    std::uint64_t total = 0;
    for (const std::uint64_t step : meter.steps) {
      EXPECT_LE(step, std::uint64_t{8} << 20) << folder;
      total += step;
    }
    EXPECT_EQ(total, bytes.size()) << folder;
    std::filesystem::remove(sourcePath);
    std::filesystem::remove(dir / "out.txt");
  }
}

TEST(LineWriterCopy, SourceShorterThanTheRangeMeansItChanged) {
  TempDir dir;
  WriteBytes(dir / "source.txt", NumberedLines(10));
  try {
    CopyBetweenLines(dir, dir / "source.txt", 128, 128 * 20);
    FAIL() << "a shrunken source went unnoticed";
  } catch (const FailureError& error) {
    EXPECT_EQ(error.failure().kind, FailureKind::InputChanged);
    EXPECT_EQ(error.failure().role, FileRole::Secondary);
    EXPECT_EQ(error.failure().path, dir / "source.txt");
  }
}

}  // namespace
}  // namespace calvetor
