#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace calvetor::testing {

// What a window shows, as the screen has it, a pixel a COLORREF.
struct WindowPicture {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;  // rows from the top

  COLORREF at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * width + x];
  }
};

// The client area, or with `frame` the whole window, title bar included.
WindowPicture TakePicture(HWND window, bool frame);

// A 24-bit BMP file of the picture.
void WriteBmp(const WindowPicture& picture, const std::filesystem::path& file);

}  // namespace calvetor::testing
