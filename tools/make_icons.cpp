// Draws the game's desktop icon with its own art at the sizes a desktop looks for, as
// a hicolor icon theme tree: OUT/<size>x<size>/apps/NAME.png.
//
//   make_icons OUT NAME
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "art/AppIconArt.h"
#include "art/Art.h"
#include "runtime/Runtime.h"
#include "runtime/render/Renderer.h"

namespace {
// The sizes desktops and software centres ask for; below 48 the bolder drawing reads better.
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};
constexpr int kLargestSmall = 32;
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icons OUT NAME\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::string name = argv[2];
    rt::Runtime runtime(rt::RuntimeConfig{}, rt::Services::headless());
    art::registerAll(rt::library());
    art::registerAppIconArt(rt::library());
    auto full = rt::library().create("appIcon");
    auto small = rt::library().create("appIconSmall");
    for (int size : kSizes) {
        auto dir = out / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
        cairo_t* cr = cairo_create(surface);
        double scale = size / art::appIconSide;
        rt::Renderer::renderContent(cr, size <= kLargestSmall ? *small : *full, rt::Matrix::scaling(scale, scale));
        cairo_destroy(cr);
        auto file = (dir / (name + ".png")).string();
        cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
        cairo_surface_destroy(surface);
        if (status != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "make_icons: could not write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
