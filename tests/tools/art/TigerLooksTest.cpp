#include <algorithm>
#include <cstdint>
#include <regex>
#include <string>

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

}  // namespace
