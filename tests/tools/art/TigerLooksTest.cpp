#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ranges>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "ArtSample.h"
#include "art/paint/Painter.h"

namespace {

using namespace artSample;

/// A figure in an orange coat, painted from its side.
art::Canvas paintBeastFromItsSide(const std::string& species) {
    const auto recipe =
        art::parseRecipes(fmt::format("p.png  beast {} #ee9a38 saddle=crimson 200x200 facing=3", species), "f");
    return art::paintRecipe(recipe.front(), 0);
}

struct Extent {
    int width = 0, height = 0;
};

Extent solidExtent(const art::Canvas& canvas) {
    int left = canvas.width(), right = -1, top = canvas.height(), bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if ((canvas.pixels()[static_cast<std::size_t>(y * canvas.width() + x)] >> 24) < 250) continue;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    return {right - left + 1, bottom - top + 1};
}

/// The near-black brown that an orange coat's stripes are drawn in.
bool stripe(std::uint32_t pixel) {
    const int alpha = static_cast<int>(pixel >> 24), red = (pixel >> 16) & 0xff, green = (pixel >> 8) & 0xff,
              blue = pixel & 0xff;
    return alpha >= 250 && red < 110 && red > blue + 15 && green < 80;
}

// Every mount or creature named a tiger is drawn as one.
TEST(TigerLooks, TigersAreDrawnAsTigers) {
    const auto recipes = allRecipes();
    int checked = 0;
    for (const auto& mount : rowsOf("mount_act_model.json")) {
        const std::string name = mount.at("name");
        if (!std::regex_search(name, std::regex("虎"))) continue;
        ++checked;
        const art::Layer& figure = figureOf(recipes, mount.at("res_id"));
        EXPECT_EQ(figure.kind() + " " + figure.word(0), "beast tiger") << name;
    }
    EXPECT_GE(checked, 3);
}

// Seen from its side a tiger is a long, low cat, its long tail reaching far behind its haunches and dark stripes down
// its flanks: not a bear's short, round bulk with a stub of a tail.
TEST(TigerLooks, ATigerSeenFromItsSideIsLongAndStriped) {
    const art::Canvas tiger = paintBeastFromItsSide("tiger");
    const Extent body = solidExtent(tiger);
    const Extent bear = solidExtent(paintBeastFromItsSide("bear"));
    EXPECT_GT(body.width, body.height * 3 / 2) << body.width << "x" << body.height;
    EXPECT_GT(body.width * bear.height, bear.width * body.height * 11 / 10) << "no longer than a bear";
    const auto stripes = std::count_if(tiger.pixels().begin(), tiger.pixels().end(), stripe);
    EXPECT_GT(stripes, 500) << "pixels of stripes";
}

/// Each of the sample's tigers as its own recipe draws it, from one of the five sides.
struct SampleTiger {
    std::string model;
    art::Color trim;
    bool trimmed;
    art::Canvas canvas;
};

std::vector<SampleTiger> paintSampleTigers(int facing) {
    std::vector<SampleTiger> tigers;
    for (const auto& [name, recipe] : allRecipes()) {
        const art::Layer& figure = recipe.layers.front();
        if (!name.starts_with("model/") || figure.kind() != "beast" || figure.word(0) != "tiger") continue;
        auto picture = art::parseRecipes(fmt::format("p.png  beast tiger 240x240 facing={}", facing), "f").front();
        picture.layers.front().inherit(figure);
        tigers.push_back({name, figure.color("trim", "cream"), figure.has("trim"), art::paintRecipe(picture, 0)});
    }
    return tigers;
}

double brightnessOf(std::uint32_t pixel) {
    return (0.3 * ((pixel >> 16) & 0xff) + 0.59 * ((pixel >> 8) & 0xff) + 0.11 * (pixel & 0xff)) / 255;
}

/// The first and last rows that hold a solid pixel.
std::pair<int, int> solidRows(const art::Canvas& canvas) {
    int top = canvas.height(), bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if ((canvas.pixels()[static_cast<std::size_t>(y * canvas.width() + x)] >> 24) < 250) continue;
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    return {top, bottom};
}

/// The solid pixels of the rows from `from` to `to` (shares of the figure's height, from its top) that pass a test.
template <typename Test>
std::vector<std::pair<int, std::uint32_t>> solidPixels(const art::Canvas& canvas, double from, double to, Test test) {
    const auto [top, bottom] = solidRows(canvas);
    std::vector<std::pair<int, std::uint32_t>> found;
    const int first = top + static_cast<int>((bottom - top) * from), last = top + static_cast<int>((bottom - top) * to);
    for (int y = first; y <= last; ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const std::uint32_t pixel = canvas.pixels()[static_cast<std::size_t>(y * canvas.width() + x)];
            if ((pixel >> 24) >= 250 && test(pixel)) found.emplace_back(x, pixel);
        }
    }
    return found;
}

// Walking away up the screen a tiger shows its stripes as bands down its back, not as one dark field where the
// flanks' stripes lie on top of each other, and its ringed tail hooks out beside a haunch instead of hanging as a dark
// knot between its hind legs.
TEST(TigerLooks, ATigerSeenFromBehindShowsBandsAndATailBesideItsHaunch) {
    for (const SampleTiger& tiger : paintSampleTigers(1)) {
        const auto solid = solidPixels(tiger.canvas, 0, 1, [](std::uint32_t) { return true; });
        std::vector<double> brightness;
        for (const auto& [x, pixel] : solid) brightness.push_back(brightnessOf(pixel));
        std::ranges::sort(brightness);
        const double coat = brightness.at(brightness.size() * 3 / 4);
        const auto dark = std::ranges::count_if(brightness, [coat](double value) { return value < coat * 0.3; });
        EXPECT_LT(dark * 100 / std::ssize(solid), 15) << tiger.model << ": per cent of its back dark";

        const auto feet = solidPixels(tiger.canvas, 0.75, 1, [](std::uint32_t) { return true; });
        const auto [left, right] = std::ranges::minmax(feet | std::views::keys);
        EXPECT_GT(right - left + 1, 64) << tiger.model << ": the width of its feet and tail's end";
    }
}

// A tiger's muzzle is white, whatever colour its paws and trim take. A trimmed muzzle covers 160 pixels and more at
// this size; eyes of a colour near the trim's take some 40.
TEST(TigerLooks, ATigersMuzzleIsWhiteWhateverItsTrim) {
    int checked = 0;
    for (const SampleTiger& tiger : paintSampleTigers(5)) {
        if (!tiger.trimmed) continue;
        ++checked;
        const std::uint32_t trim = art::opaquePixel(tiger.trim);
        const auto nearTrim = [trim](std::uint32_t pixel) {
            const auto channel = [](std::uint32_t colour, int shift) {
                return static_cast<int>((colour >> shift) & 0xff);
            };
            return std::hypot(channel(pixel, 16) - channel(trim, 16), channel(pixel, 8) - channel(trim, 8),
                              channel(pixel, 0) - channel(trim, 0)) < 40;
        };
        EXPECT_LT(solidPixels(tiger.canvas, 0, 0.6, nearTrim).size(), 80U)
            << tiger.model << ": pixels of trim on its face";
    }
    EXPECT_GE(checked, 3);
}

// A wolf's, a fox's or a bear's muzzle takes its trim only where that is a muzzle's pale tone: in their portraits a
// red or purple trim made a coloured ball of the nose. Such a muzzle is a lighter tone of the coat, and a strong trim,
// here a probe of pure green, is no longer the muzzle's some 260 pixels of a portrait.
TEST(TigerLooks, AnotherBeastsMuzzleIsNoBallOfAStrongTrim) {
    constexpr std::uint32_t PROBE = 0xff00ff00;
    const auto recipes = allRecipes();
    int checked = 0;
    for (const auto& [name, recipe] : recipes) {
        if (!name.starts_with("icons/avatar/")) continue;
        const std::string model = modelDrawnBy(recipes, name);
        if (model.empty()) continue;
        const art::Layer& figure = figureOf(recipes, std::stoi(model));
        if (figure.kind() != "beast" || !std::set<std::string>{"wolf", "fox", "bear"}.contains(figure.word(0)))
            continue;
        ++checked;
        auto portrait =
            art::parseRecipes(fmt::format("p.png  beast {} 96x96 portrait=1 trim=#00ff00", figure.word(0)), "f")
                .front();
        portrait.layers.front().inherit(figure);
        const art::Canvas canvas = art::paintRecipe(portrait, 0);
        EXPECT_LT(std::ranges::count(canvas.pixels(), PROBE), 60) << name << ": pixels of its trim";
    }
    EXPECT_GE(checked, 5);
}

}  // namespace
