/*
 * Starts a program directly, without a shell, its output and error streams going into two files of
 * a temporary folder that are read back after it has ended. Windows takes a single wide command
 * line, so each UTF-8 argument is converted and quoted before it is appended.
 */
#include <windows.h>

#include <filesystem>

#include "support/run_program.hpp"
#include "support/temp_dir.hpp"

namespace calvetor::testing {
namespace {

std::wstring Wide(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()))
      .wstring();
}

// Quoted as the C runtime splits a command line back into arguments.
std::wstring Quoted(const std::wstring& argument) {
  std::wstring quoted = L"\"";
  // Backslashes are held back until the next character shows whether they stand before a quote,
  // the one place where they must be doubled.
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    if (c == L'"') {
      // One backslash before a quote becomes three: two for itself and one that escapes the quote.
      quoted.append(backslashes * 2 + 1, L'\\');
    } else {
      quoted.append(backslashes, L'\\');
    }
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, L'\\');
  return quoted + L"\"";
}

HANDLE Capture(const std::filesystem::path& path) {
  // TRUE makes the handle inheritable, which the child needs to write to the file.
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  return CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                     CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

ProgramResult RunProgram(const std::string& program,
                         const std::vector<std::string>& arguments) {
  TempDir capture;
  std::wstring command = Quoted(Wide(program));
  for (const auto& argument : arguments)
    command += L" " + Quoted(Wide(argument));

  ProgramResult result;
  const HANDLE out = Capture(capture / "out");
  const HANDLE err = Capture(capture / "err");
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  // When the program cannot be started, exitCode stays -1.
  if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0,
                     nullptr, nullptr, &startup, &process)) {
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    result.exitCode = static_cast<int>(code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  CloseHandle(out);
  CloseHandle(err);
  result.out = ReadBytes(capture / "out");
  result.err = ReadBytes(capture / "err");
  return result;
}

}  // namespace calvetor::testing
