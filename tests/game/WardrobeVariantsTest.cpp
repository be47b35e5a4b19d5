// Every wardrobe variant the strip offers: numbered from 1 without gaps, drawn where it
// belongs on the body, and the same drawing on every fairy. Contact sheets of each category
// (strip thumbnails, and every variant worn by the fairies in turn) and of each fairy in a
// sample of outfits are written under the build folder, in wardrobe_sheets/, for review.
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "art/Art.h"
#include "art/Draw.h"
#include "art/FigureAnchors.h"
#include "com/data/Repository.h"
#include "com/data/SetupPersData.h"
#include "com/utils/FigureComposer.h"
#include "runtime/render/Renderer.h"
#include "support/TestRuntime.h"

using game::Repository;
namespace fig = art::figure;

namespace {

// Where each category sits on the body: the middle of a variant's bounds lies inside this
// box (figure units), and the variant is at least `minSize` across its larger side.
struct Category {
    const char* name;
    int count;
    rt::Rect centreBox;
    double minSize;
    bool headwear;  // shown close up on the sheets
};

const Category kCategories[] = {
    {"hair", 16, {-80, -980, 160, 260}, 200, true},    {"overtop", 28, {-40, -680, 80, 200}, 150, false},
    {"top", 24, {-40, -640, 80, 200}, 150, false},     {"bottom", 16, {-40, -460, 80, 260}, 120, false},
    {"dress", 24, {-40, -560, 80, 360}, 250, false},   {"tiara", 28, {-60, -1120, 120, 200}, 60, true},
    {"earrings", 28, {-20, -810, 40, 80}, 240, true},  {"eyebrows", 14, {-10, -890, 20, 50}, 100, true},
    {"necklace", 16, {-30, -700, 60, 140}, 50, false}, {"bracelet", 12, {-20, -440, 40, 80}, 300, false},
    {"wings", 32, {-20, -760, 40, 320}, 350, false},   {"bag", 12, {-260, -600, 520, 400}, 60, false},
    {"manusi", 12, {-20, -470, 40, 160}, 320, false},  {"shoes", 12, {-20, -120, 40, 140}, 100, false},
    {"magic", 12, {-300, -700, 600, 500}, 80, false},  {"flowers", 12, {-300, -1100, 600, 900}, 60, false},
};

class WardrobeVariants : public ::testing::Test {
protected:
    WardrobeVariants() : t(config()) {
        Repository::resetToDefaults();
        art::registerAll(rt::library());
        game::SetupPersData::setupPers();
    }
    ~WardrobeVariants() override { Repository::resetToDefaults(); }
    static rt::RuntimeConfig config() {
        rt::RuntimeConfig c;
        c.deviceWidth = 1440;
        c.deviceHeight = 1280;
        return c;
    }
    void writeSheet(const std::string& file, int w = 1440, int h = 1280) {
        std::filesystem::create_directories("wardrobe_sheets");
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        rt::Renderer::renderStage(t.stage(), surface);
        EXPECT_EQ(cairo_surface_write_to_png(surface, ("wardrobe_sheets/" + file).c_str()), CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(surface);
    }
    // `figure` alone, full length on a 720x1280 screen over a soft dusk.
    static void writePhoneShot(const rt::Clip& figure, const std::string& file) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 720, 1280);
        cairo_t* cr = cairo_create(surface);
        cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 1280);
        cairo_pattern_add_color_stop_rgb(sky, 0, 0xDC / 255.0, 0xCB / 255.0, 1);
        cairo_pattern_add_color_stop_rgb(sky, 1, 1, 0xC2 / 255.0, 0xD9 / 255.0);
        cairo_set_source(cr, sky);
        cairo_paint(cr);
        cairo_pattern_destroy(sky);
        rt::Matrix m = rt::Matrix::scaling(1.05, 1.05);
        m.tx = 360, m.ty = 1230;
        rt::Renderer::renderContent(cr, figure, m);
        cairo_destroy(cr);
        std::filesystem::create_directories("wardrobe_sheets");
        EXPECT_EQ(cairo_surface_write_to_png(surface, ("wardrobe_sheets/" + file).c_str()), CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(surface);
    }
    // Fairy `fairy` in her default look with `variant` of `category` put on instead of hers,
    // following the wardrobe's rule that a dress and a top or bottom are not worn together.
    std::shared_ptr<rt::Clip> wearing(int fairy, const std::string& category, int variant) {
        auto figure = rt::library().create("persDressupFig");
        game::composeFigure(*figure, fairy, Repository::dressupKeys(fairy), flaps);
        auto show = [&](const std::string& cat, int v) {
            for (const auto& c : figure->children()) {
                const std::string& n = c->name();
                if (n.rfind(cat, 0) == 0 && n.size() > cat.size() &&
                    std::isdigit(static_cast<unsigned char>(n[cat.size()])))
                    c->setVisible(false);
            }
            if (v) figure->childByName(cat + std::to_string(v))->setVisible(true);
        };
        auto worn = [&](const std::string& cat) {
            for (const auto& c : figure->children())
                if (c->visible() && c->name().rfind(cat, 0) == 0 && c->name().size() > cat.size() &&
                    std::isdigit(static_cast<unsigned char>(c->name()[cat.size()])))
                    return true;
            return false;
        };
        if (category == "dress") {
            show("top", 0);
            show("bottom", 0);
        } else if (category == "top" || category == "bottom") {
            show("dress", 0);
            const std::string other = category == "top" ? "bottom" : "top";
            if (!worn(other)) show(other, 1);
        }
        show(category, variant);
        return figure;
    }

    test::TestRuntime t;
    rt::Handles flaps;
};

TEST_F(WardrobeVariants, EveryCategoryIsNumberedFromOneWithoutGaps) {
    for (const Category& c : kCategories) {
        for (int i = 1; i <= c.count; ++i) EXPECT_TRUE(rt::library().has(c.name + std::to_string(i))) << c.name << i;
        EXPECT_FALSE(rt::library().has(c.name + std::to_string(c.count + 1))) << c.name << " has more than " << c.count;
    }
}

TEST_F(WardrobeVariants, EveryVariantIsVisibleWhereItBelongsOnTheBody) {
    for (const Category& c : kCategories) {
        for (int i = 1; i <= c.count; ++i) {
            const std::string name = c.name + std::to_string(i);
            auto clip = rt::library().create(name);
            rt::Rect b = clip->bounds(clip.get());
            double cx = b.x + b.width / 2, cy = b.y + b.height / 2;
            EXPECT_GE(std::max(b.width, b.height), c.minSize) << name;
            EXPECT_TRUE(cx >= c.centreBox.left() && cx <= c.centreBox.right() && cy >= c.centreBox.top() &&
                        cy <= c.centreBox.bottom())
                << name << " is centred at " << cx << ", " << cy;
        }
    }
}

TEST_F(WardrobeVariants, WingsAreSymmetricSoTheyFlapInPlace) {
    for (int i = 1; rt::library().has("wings" + std::to_string(i)); ++i) {
        auto clip = rt::library().create("wings" + std::to_string(i));
        rt::Rect b = clip->bounds(clip.get());
        EXPECT_NEAR(b.x + b.width / 2, fig::wingRoot.x, 2) << "wings" << i;
    }
}

// The share of the pixels of a box (figure units), or of the oval inside it, that a symbol
// covers, drawn at scale 1.
double coverage(const std::string& symbol, rt::Rect box, bool oval = false) {
    auto clip = rt::library().create(symbol);
    const int w = int(box.width), h = int(box.height);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    rt::Renderer::renderContent(cr, *clip, rt::Matrix::translation(-box.x, -box.y));
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    int covered = 0, counted = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double dx = (x + 0.5) / w * 2 - 1, dy = (y + 0.5) / h * 2 - 1;
            if (oval && dx * dx + dy * dy > 1) continue;
            ++counted;
            if (data[y * stride + x * 4 + 3] > 40) ++covered;  // alpha of a premultiplied ARGB pixel
        }
    cairo_surface_destroy(surface);
    return double(covered) / counted;
}

// Hair frames the face: nothing of it lies over either eye, whatever its fringe or length.
// At most the tip of a curl may touch the outer corner (Crysta's puffs do, by a few pixels,
// under her lashes); a fringe hanging into the eyes covers far more.
TEST_F(WardrobeVariants, NoHairdoCoversTheEyes) {
    const double w = fig::eyeWidth, h = fig::eyeHeight;
    for (int i = 1; rt::library().has("hair" + std::to_string(i)); ++i)
        for (double s : {-1.0, 1.0}) {
            rt::Rect eye{s * fig::eyeX - w / 2, fig::eyeY - h / 2, w, h};
            EXPECT_LT(coverage("hair" + std::to_string(i), eye, true), 0.05)
                << "hair" << i << (s < 0 ? " right" : " left");
        }
}

// Any top meets any bottom: every top reaches down over the waistband, every bottom's
// band starts at the waist, so no gap shows between the two.
TEST_F(WardrobeVariants, EveryTopMeetsEveryBottomAtTheWaist) {
    for (int i = 1; rt::library().has("top" + std::to_string(i)); ++i) {
        auto top = rt::library().create("top" + std::to_string(i));
        rt::Rect b = top->bounds(top.get());
        EXPECT_GE(b.bottom(), -504) << "top" << i << " ends at " << b.bottom();
        EXPECT_LE(b.top(), fig::shoulderY) << "top" << i;
    }
    for (int i = 1; rt::library().has("bottom" + std::to_string(i)); ++i) {
        auto bottom = rt::library().create("bottom" + std::to_string(i));
        rt::Rect b = bottom->bounds(bottom.get());
        EXPECT_LE(b.top(), -500) << "bottom" << i << " starts at " << b.top();
        // Its band covers the waist across the body's width.
        EXPECT_GT(coverage("bottom" + std::to_string(i), {-fig::waistWidth / 2, -490, fig::waistWidth, 10}), 0.95)
            << "bottom" << i;
    }
}

// One sheet per category: every variant as the strip shows it (the symbol scaled into one
// item), then every variant worn, the fairies taking turns.
TEST_F(WardrobeVariants, ContactSheetsOfEveryCategory) {
    for (const Category& c : kCategories) {
        t.stage().removeChildren();
        // The stage is 720 wide in the middle of the 1440 sheet.
        auto sheet = art::addClip(t.stage(), -360, 0);
        auto& bg = art::addShape(*sheet);
        bg.beginFill(0xFFF6EC);
        bg.drawRect(0, 0, 1440, 1280);
        bg.beginFill(0xEDE3FF);
        for (int i = 0; i < c.count; ++i) bg.drawRoundRect(10 + (i % 12) * 118, 10 + (i / 12) * 118, 108, 108, 20);
        bg.endFill();
        for (int i = 1; i <= c.count; ++i) {
            auto item = rt::library().create(c.name + std::to_string(i));
            rt::Rect b = item->bounds(item.get());
            double s = 96 / std::max(b.width, b.height);
            item->setScale(s);
            int col = (i - 1) % 12, row = (i - 1) / 12;
            item->setPosition(64 + col * 118 - (b.x + b.width / 2) * s, 64 + row * 118 - (b.y + b.height / 2) * s);
            sheet->addChild(item);
            auto label = art::makeText(std::to_string(i), 20, 0x6B3B7A);
            label->setPosition(24 + col * 118, 24 + row * 118);
            sheet->addChild(label);
        }
        // Worn: the head close up for headwear, the whole fairy otherwise.
        const int perRow = c.headwear ? 10 : 12;
        const double cell = 1440.0 / perRow, scale = c.headwear ? 0.4 : 0.27;
        const double top = 10 + ((c.count + 11) / 12) * 118 + 10;
        for (int i = 1; i <= c.count; ++i) {
            auto figure = wearing((i - 1) % 3 + 1, c.name, i);
            figure->setScale(scale);
            int col = (i - 1) % perRow, row = (i - 1) / perRow;
            double rowH = c.headwear ? 256 : 300;
            if (c.headwear) {
                figure->setPosition(cell * (col + 0.5), top + row * rowH + 1180 * scale);
                figure->setClipRect(rt::Rect{-cell / scale / 2, -1180, cell / scale, 630});
            } else {
                figure->setPosition(cell * (col + 0.5), top + row * rowH + 290);
            }
            sheet->addChild(figure);
        }
        t.frames(1);
        writeSheet(std::string(c.name) + ".png");
    }
}

// Each fairy in a few outfits mixed from across the categories: four side by side on one
// sheet, and each alone as a 720x1280 phone shows her.
TEST_F(WardrobeVariants, SampleOutfitsOnEachFairy) {
    struct Outfit {
        int hair, tiara, earrings, necklace, top, bottom, dress, overtop, shoes, wings, bag, magic, flowers, manusi,
            bracelet, eyebrows;
    };
    const Outfit outfits[] = {
        {2, 3, 5, 2, 0, 0, 7, 0, 5, 4, 0, 3, 0, 0, 2, 1},
        {6, 0, 2, 5, 9, 4, 0, 3, 8, 11, 2, 0, 4, 3, 0, 5},
        {12, 16, 20, 9, 0, 0, 13, 10, 10, 17, 5, 8, 0, 6, 7, 9},
        {15, 21, 14, 12, 15, 11, 0, 0, 11, 26, 0, 10, 9, 0, 11, 11},
    };
    for (int n = 1; n <= 3; ++n) {
        t.stage().removeChildren();
        auto& bg = art::addShape(t.stage());
        bg.beginFill(art::vertical(0xDCCBFF, 0xFFC2D9, 0, 1280));
        bg.drawRect(-360, 0, 1440, 1280);
        bg.endFill();
        for (int k = 0; k < 4; ++k) {
            const Outfit& o = outfits[(k + n) % 4];
            auto figure = rt::library().create("persDressupFig");
            game::composeFigure(*figure, n, Repository::dressupKeys(n), flaps);
            for (const auto& c : figure->children())
                if (c->name() != "body" && c->name() != "eyelashesDefault" &&
                    c->name().find("Holder") == std::string::npos &&
                    (c->name().rfind("eye", 0) != 0 || c->name().rfind("eyebrows", 0) == 0))
                    c->setVisible(false);
            auto put = [&](const char* cat, int v) {
                if (auto c = v ? figure->childByName(cat + std::to_string(v)) : nullptr) c->setVisible(true);
            };
            put("hair", o.hair), put("tiara", o.tiara), put("earrings", o.earrings), put("necklace", o.necklace);
            put("top", o.top), put("bottom", o.bottom), put("dress", o.dress), put("overtop", o.overtop);
            put("shoes", o.shoes), put("wings", o.wings), put("bag", o.bag), put("magic", o.magic);
            put("flowers", o.flowers), put("manusi", o.manusi), put("bracelet", o.bracelet);
            put("eyebrows", o.eyebrows);
            figure->setScale(0.6);
            figure->setPosition(-180 + k * 360, 1180);
            t.stage().addChild(figure);
            writePhoneShot(*figure, "outfit_fairy" + std::to_string(n) + "_" + std::to_string(k + 1) + ".png");
        }
        t.frames(1);
        writeSheet("outfits_fairy" + std::to_string(n) + ".png");
    }
}

}  // namespace
