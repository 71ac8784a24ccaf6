/*
 * Copies a window's pixels into memory, where a test can look at single points, and writes such a
 * copy as a 24-bit BMP file. TakePicture draws from the window's device context into a bitmap
 * whose memory it can read, then turns each pixel into a COLORREF. WriteBmp needs only the
 * finished picture, not the window. Both store rows from the top, which a negative height states.
 */
#include "window_picture.hpp"

#include <fstream>

#include "win32/scoped_gdi.hpp"

namespace calvetor::testing {

namespace {

// The window's device context, plain or with its frame, given back.
class WindowDc {
 public:
  WindowDc(HWND window, bool frame)
      : window_(window), dc_(frame ? GetWindowDC(window) : GetDC(window)) {}
  // ReleaseDC serves both kinds of context and needs the window, so it is kept; copying is ruled
  // out because the context must be given back once.
  ~WindowDc() { ReleaseDC(window_, dc_); }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

template <typename Value>
void Put(std::ofstream& out, Value value) {
  // Writes the bytes as they lie in memory, lowest first on Windows, as BMP wants them; callers
  // name the type to fix the width.
  out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

WindowPicture TakePicture(HWND window, bool frame) {
  RECT area{};
  if (frame) {
    GetWindowRect(window, &area);
    // From screen coordinates to a corner at 0,0, so that right and bottom are the width and
    // height.
    OffsetRect(&area, -area.left, -area.top);
  } else {
    GetClientRect(window, &area);
  }
  WindowPicture picture;
  picture.width = area.right;
  picture.height = area.bottom;

  const WindowDc source(window, frame);
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = picture.width;
  format.bmiHeader.biHeight = -picture.height;  // from the top
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const ScopedBitmap bitmap(CreateDIBSection(
      source.get(), &format, DIB_RGB_COLORS, &bits, nullptr, 0));
  const ScopedMemoryDc copy(source.get());
  {
    const ScopedSelection selected(copy.get(), bitmap.get());
    BitBlt(copy.get(), 0, 0, picture.width, picture.height, source.get(), 0, 0,
           SRCCOPY);
  }
  // GDI may hold drawing back; it must be finished before the bitmap's memory is read directly.
  GdiFlush();
  const auto* pixels = static_cast<const std::uint8_t*>(bits);
  picture.pixels.reserve(static_cast<std::size_t>(picture.width) *
                         picture.height);
  // Four bytes a pixel, in the order blue, green, red, unused.
  for (int i = 0; i < picture.width * picture.height; ++i)
    picture.pixels.push_back(
        RGB(pixels[4 * i + 2], pixels[4 * i + 1], pixels[4 * i]));
  return picture;
}

void WriteBmp(const WindowPicture& picture, const std::filesystem::path& file) {
  // BMP rows fill whole groups of 4 bytes: 5 pixels take 15 bytes, stored as 16.
  const int rowBytes = (picture.width * 3 + 3) / 4 * 4;
  const std::uint32_t dataBytes =
      static_cast<std::uint32_t>(rowBytes * picture.height);
  std::ofstream out(file, std::ios::binary);
  out.write("BM", 2);
  Put<std::uint32_t>(out, 54 + dataBytes);
  Put<std::uint32_t>(out, 0);
  Put<std::uint32_t>(out, 54);
  Put<std::uint32_t>(out, 40);
  Put<std::int32_t>(out, picture.width);
  Put<std::int32_t>(out, -picture.height);  // from the top
  Put<std::uint16_t>(out, 1);
  Put<std::uint16_t>(out, 24);
  for (int i = 0; i < 6; ++i) Put<std::uint32_t>(out, 0);
  // The padding at the end stays zero, as the loop writes only the pixels' bytes.
  std::vector<char> row(static_cast<std::size_t>(rowBytes), 0);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const COLORREF colour = picture.at(x, y);
      row[3 * x] = static_cast<char>(GetBValue(colour));
      row[3 * x + 1] = static_cast<char>(GetGValue(colour));
      row[3 * x + 2] = static_cast<char>(GetRValue(colour));
    }
    out.write(row.data(), rowBytes);
  }
}

}  // namespace calvetor::testing
