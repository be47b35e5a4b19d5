#pragma once
#include <cstdint>
#include <string>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace rt {

class BitmapData;

// PNG encoding for screenshots and saved pictures. Each call works on its own data,
// so an encoder may run on a worker thread with a copy of the pixels.
bool writePng(const BitmapData& bitmap, const std::string& path);
bool writePng(cairo_surface_t* surface, const std::string& path);
// The encoded file in memory; empty when encoding failed.
std::vector<std::uint8_t> encodePng(const BitmapData& bitmap);
std::vector<std::uint8_t> encodePng(cairo_surface_t* surface);

}  // namespace rt
