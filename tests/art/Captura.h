// A picture the real program wrote, read back for the windowed tests to look into.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/PngFile.h"

struct Captura {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;

  // The test fails if the file is not a picture.
  static Captura Leer(const std::filesystem::path& ruta) {
    Captura c;
    std::string error;
    EXPECT_TRUE(platform::PngFile::Read(ruta.string(), c.w, c.h, c.rgba, error)) << error;
    return c;
  }
  // x from the left, y from the bottom (the overlay's frame).
  platform::Color Pixel(float x, float y_abajo) const {
    const int px = static_cast<int>(x), py = h - 1 - static_cast<int>(y_abajo);
    const uint8_t* p = &rgba[(static_cast<size_t>(py) * w + px) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
  }
};
