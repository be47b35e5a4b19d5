// Renders one library symbol onto a device screen and writes it as a PNG, so the
// artwork can be looked at without running the game.
//
//   art_preview SYMBOL OUT.png [--screen WxH] [--frame N] [--steps N] [--hide NAME]... [--at X,Y] [--scale S] [--time
//   N] [--profile]
//                 [--goto NAME=N]...
//
// Small symbols (buttons, sparkles) are centred on their origin: place them with --at.
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "art/Art.h"
#include "runtime/Runtime.h"
#include "runtime/render/Renderer.h"

namespace {
int usage() {
    std::fprintf(stderr,
                 "usage: art_preview SYMBOL OUT.png [--screen WxH] [--frame N] [--steps N] [--hide NAME]... "
                 "[--at X,Y] [--scale S] [--time N] [--profile] [--goto NAME=N]...\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    std::string symbol = argv[1], out = argv[2];
    int width = 720, height = 1280, frame = 0, steps = 0;
    double atX = 0, atY = 0, scale = 1;
    int timeRuns = 0;
    bool profile = false;
    std::vector<std::string> hidden;
    std::vector<std::pair<std::string, int>> gotos;  // a named descendant shown on a frame
    for (int i = 3; i < argc; ++i) {
        std::string a = argv[i];
        bool more = i + 1 < argc;
        if (a == "--screen" && more) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2) return usage();
        } else if (a == "--frame" && more) {
            frame = std::atoi(argv[++i]);
        } else if (a == "--steps" && more) {
            steps = std::atoi(argv[++i]);
        } else if (a == "--at" && more) {
            if (std::sscanf(argv[++i], "%lf,%lf", &atX, &atY) != 2) return usage();
        } else if (a == "--goto" && more) {
            std::string g = argv[++i];
            auto eq = g.find('=');
            if (eq == std::string::npos) return usage();
            gotos.push_back({g.substr(0, eq), std::atoi(g.c_str() + eq + 1)});
        } else if (a == "--profile") {
            profile = true;
        } else if (a == "--time" && more) {
            timeRuns = std::atoi(argv[++i]);
        } else if (a == "--scale" && more) {
            scale = std::atof(argv[++i]);
        } else if (a == "--hide" && more) {
            hidden.push_back(argv[++i]);
        } else {
            return usage();
        }
    }
    rt::RuntimeConfig config;
    config.deviceWidth = width;
    config.deviceHeight = height;
    rt::Runtime runtime(config, rt::Services::headless());
    art::registerAll(rt::library());
    auto clip = rt::library().tryCreate(symbol);
    if (!clip) {
        std::fprintf(stderr, "no symbol named %s\n", symbol.c_str());
        return 1;
    }
    clip->setPosition(atX, atY);
    clip->setScale(scale);
    runtime.stage().addChild(clip);
    for (int i = 0; i < steps; ++i) runtime.step();
    if (frame > 0) clip->gotoAndStop(frame);
    for (const auto& [name, f] : gotos)
        if (auto o = std::dynamic_pointer_cast<rt::Clip>(clip->findByName(name))) o->gotoAndStop(f);
    for (const auto& name : hidden)
        if (auto o = clip->findByName(name)) o->setVisible(false);

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    rt::Renderer::renderStage(runtime.stage(), surface);
    if (timeRuns > 0) {
        // Stepping and drawing as the game does, to see what a frame of this art costs.
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < timeRuns; ++i) {
            runtime.step();
            rt::Renderer::renderStage(runtime.stage(), surface);
        }
        std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        std::printf("%s: %.2f ms a frame at %dx%d\n", symbol.c_str(), spent.count() / timeRuns, width, height);
    }
    if (profile) {
        // What each layer of the symbol costs on its own, the dearest first.
        std::vector<std::pair<double, std::string>> costs;
        const auto& kids = clip->children();
        for (std::size_t k = 0; k < kids.size(); ++k) {
            for (std::size_t j = 0; j < kids.size(); ++j) kids[j]->setVisible(j == k);
            auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < 5; ++i) rt::Renderer::renderStage(runtime.stage(), surface);
            std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
            costs.push_back({spent.count() / 5, std::to_string(k) + " " + kids[k]->name()});
        }
        for (const auto& kid : kids) kid->setVisible(true);
        std::sort(costs.rbegin(), costs.rend());
        for (std::size_t i = 0; i < costs.size() && i < 40; ++i)
            std::printf("%8.2f ms  %s\n", costs[i].first, costs[i].second.c_str());
    }
    cairo_status_t status = cairo_surface_write_to_png(surface, out.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "could not write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
