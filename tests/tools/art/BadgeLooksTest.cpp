// A button's badge names it under its disc; the HUD sets badges side by side a few pixels apart.
#include <algorithm>
#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "art/paint/Painter.h"
#include "art/recipe/Recipe.h"

TEST(BadgeLooks, ALongLabelKeepsClearOfTheBadgesSidesSoThatNeighbouringLabelsStandApart) {
    constexpr unsigned SEEN = 0x40;  // the least alpha that reads as ink
    constexpr double CLEAR = 0.04;   // of the badge's width, on each side
    const art::Canvas canvas =
        art::paintRecipe(art::parseRecipes(R"(a.png  badge 🔥 blue label="开服冲榜")", "badge").front(), 0);
    const int labelTop = canvas.height() * 3 / 4;
    int left = canvas.width(), right = -1;
    const auto pixels = canvas.pixels();
    for (int y = labelTop; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (pixels[static_cast<std::size_t>(y * canvas.width() + x)] >> 24 < SEEN) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    ASSERT_GE(right, left) << "the label drew nothing";
    EXPECT_GE(left, CLEAR * canvas.width());
    EXPECT_LE(right, (1 - CLEAR) * canvas.width());
}
