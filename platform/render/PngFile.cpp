/*
 * Converts between PNG files and tightly packed 8-bit RGBA buffers through libpng's simplified
 * interface, whose png_image struct carries the size, the pixel format and the error text. Both
 * directions report failure by returning false with a message in error.
 */
#include "platform/render/PngFile.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace platform {

namespace {

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

}  // namespace

bool PngFile::Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
                    std::string& error) {
  // The buffer must hold exactly width × height × 4 bytes: a 2 × 3 picture needs 24. Checking
  // before fopen leaves an existing file untouched on a wrong size, since "wb" truncates it.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    error = "no picture to write to " + path;
    return false;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    error = "cannot write " + path;
    return false;
  }
  if (!png_image_write_to_stdio(&image, file.get(), 0, rgba.data(), 0, nullptr)) {
    error = "cannot write " + path + ": " + image.message;
    return false;
  }
  return true;
}

bool PngFile::Read(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    error = "cannot read " + path + ": " + image.message;
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  // PNG_IMAGE_SIZE works from image.format, so the format has to be set before the buffer is
  // sized.
  rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
    error = "cannot read " + path + ": " + image.message;
    png_image_free(&image);
    return false;
  }
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return true;
}

}  // namespace platform
