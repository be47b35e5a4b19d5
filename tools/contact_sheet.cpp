// Lays screenshots out side by side on one sheet, a row for each screen shape, so the
// same screen on every shape can be looked at at once (faults at the sides of wide
// screens and at the edges of tall ones show up only side by side).
//
//   contact_sheet OUT.png [--height H] --row LABEL FILE... [--row LABEL FILE...]...
//
// Every picture is scaled to H pixels high (default 640), keeping its shape, and captioned
// with its file name; a missing or unreadable picture is an error, so no gap goes unseen.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double Margin = 24;
constexpr double Gap = 16;
constexpr double LabelWidth = 190;
constexpr double CaptionHeight = 34;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

struct Shot {
    std::string caption;
    Surface picture;
    double width = 0;  // on the sheet
};

struct Row {
    std::string label;
    std::vector<Shot> shots;
};

int usage() {
    std::fprintf(stderr, "usage: contact_sheet OUT.png [--height H] --row LABEL FILE... [--row LABEL FILE...]...\n");
    return 2;
}

std::string baseName(const std::string& path) {
    auto slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

void text(cairo_t* cr, const std::string& s, double x, double y, double size, bool bold) {
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, s.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return usage();
    std::string out = argv[1];
    double height = 640;
    std::vector<Row> rows;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--height" && i + 1 < argc) {
            height = std::atof(argv[++i]);
            if (height < 16) return usage();
        } else if (a == "--row" && i + 1 < argc) {
            rows.push_back({argv[++i], {}});
        } else if (!rows.empty()) {
            Surface picture(cairo_image_surface_create_from_png(a.c_str()));
            if (cairo_surface_status(picture.get()) != CAIRO_STATUS_SUCCESS) {
                std::fprintf(stderr, "contact_sheet: cannot read %s\n", a.c_str());
                return 1;
            }
            double w = cairo_image_surface_get_width(picture.get());
            double h = cairo_image_surface_get_height(picture.get());
            rows.back().shots.push_back({baseName(a), std::move(picture), w * height / h});
        } else {
            return usage();
        }
    }
    if (rows.empty()) return usage();

    double sheetWidth = 0;
    for (const auto& row : rows) {
        double w = Margin + LabelWidth;
        for (const auto& shot : row.shots) w += shot.width + Gap;
        sheetWidth = std::max(sheetWidth, w - Gap + Margin);
    }
    double rowHeight = height + CaptionHeight + Gap;
    double sheetHeight = 2 * Margin + rowHeight * static_cast<double>(rows.size());

    Surface sheet(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(sheetWidth), static_cast<int>(sheetHeight)));
    cairo_t* cr = cairo_create(sheet.get());
    cairo_set_source_rgb(cr, 0.93, 0.91, 0.95);
    cairo_paint(cr);

    double y = Margin;
    for (const auto& row : rows) {
        cairo_set_source_rgb(cr, 0.42, 0.23, 0.48);
        text(cr, row.label, Margin, y + height / 2, 26, true);
        double x = Margin + LabelWidth;
        for (const auto& shot : row.shots) {
            double h = cairo_image_surface_get_height(shot.picture.get());
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, height / h, height / h);
            cairo_set_source_surface(cr, shot.picture.get(), 0, 0);
            // Smooth downscaling: a nearest-pixel sheet hides thin outlines and fine faults.
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
            // A thin frame shows exactly where the device screen ends.
            cairo_set_source_rgb(cr, 0.42, 0.23, 0.48);
            cairo_set_line_width(cr, 1);
            cairo_rectangle(cr, x - 0.5, y - 0.5, shot.width + 1, height + 1);
            cairo_stroke(cr);
            text(cr, shot.caption, x, y + height + 24, 18, false);
            x += shot.width + Gap;
        }
        y += rowHeight;
    }
    cairo_destroy(cr);
    cairo_status_t written = cairo_surface_write_to_png(sheet.get(), out.c_str());
    if (written != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "contact_sheet: cannot write %s: %s\n", out.c_str(), cairo_status_to_string(written));
        return 1;
    }
    return 0;
}
