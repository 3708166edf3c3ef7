#include <algorithm>
#include <cstdint>

#include <gtest/gtest.h>

#include "ArtSample.h"
#include "art/paint/Painter.h"

namespace {

using namespace artSample;

bool knotRed(std::uint32_t pixel) {
    const int alpha = static_cast<int>(pixel >> 24), red = (pixel >> 16) & 0xff, green = (pixel >> 8) & 0xff,
              blue = pixel & 0xff;
    return alpha > 200 && red > 120 && red > green * 2 && red > blue * 2;
}

// The state of one heart wears the red knot on its small plate, its loops reaching to the rim as wide as its
// neighbours' signs: drawn whole in the plate's usual place, tassel and bead and all, its woven heart was a speck.
TEST(StateIcons, TheKnotOfOneHeartReadsAsLargeAsItsNeighboursSigns) {
    const auto recipes = allRecipes();
    const art::Canvas icon = art::paintRecipe(recipes.at("icons/buff/607.png"), 0);
    int left = icon.width(), right = -1, top = icon.height(), bottom = -1;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            if (!knotRed(icon.pixels()[static_cast<std::size_t>(y * icon.width() + x)])) continue;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    EXPECT_GE((right - left + 1) * 100 / icon.width(), 76) << "per cent of the plate's width";
    EXPECT_GE((bottom - top + 1) * 100 / icon.height(), 68) << "per cent of the plate's height";
}

}  // namespace
