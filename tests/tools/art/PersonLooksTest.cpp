#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "art/paint/Painter.h"
#include "art/recipe/Recipe.h"

namespace {

/// The pixels of a man's portrait, facing the viewer, that are his mouth: drawn in colours that no mouth shares.
int mouthPixels(const std::string& beard) {
    const auto recipe =
        art::parseRecipes("p.png  man #30a040 trim=#3050c0 hair=#2a6a2a skin=#a0b0e0 eyes=#2040c0 style=short " +
                              beard + " 200x200 facing=5 portrait=1",
                          "f");
    const art::Canvas face = art::paintRecipe(recipe.front(), 0);
    int mouth = 0;
    for (const std::uint32_t pixel : face.pixels()) {
        const int alpha = static_cast<int>(pixel >> 24), red = (pixel >> 16) & 0xff, green = (pixel >> 8) & 0xff,
                  blue = pixel & 0xff;
        if (alpha > 250 && red > green + 50 && red > blue + 50) ++mouth;
    }
    return mouth;
}

// A beard frames the chin and leaves the mouth in sight: a wedge over mouth and chin reads as a snout or a mask.
TEST(PersonLooks, ABeardedMansPortraitShowsHisMouth) {
    const int shaven = mouthPixels("");
    ASSERT_GT(shaven, 4) << "pixels of the mouth without a beard";
    EXPECT_GE(mouthPixels("beard=1"), shaven * 3 / 4);
}

/// The pixels of a grey-skinned figure's portrait under pointed ears that are the pink inside a fox maiden's ears.
int pinkInsideTheEars(const std::string& kind) {
    const auto recipe = art::parseRecipes(
        "p.png  " + kind + " #8c9094 hair=#707478 skin=#a4a8ac hat=ears style=short 200x200 facing=5 portrait=1", "f");
    const art::Canvas face = art::paintRecipe(recipe.front(), 0);
    int pink = 0;
    // The ears stand above the eyes, the cheeks and the mouth.
    const std::size_t above = face.pixels().size() * 2 / 5;
    for (std::size_t at = 0; at < above; ++at) {
        const std::uint32_t pixel = face.pixels()[at];
        const int alpha = static_cast<int>(pixel >> 24), red = (pixel >> 16) & 0xff, green = (pixel >> 8) & 0xff,
                  blue = pixel & 0xff;
        if (alpha > 250 && red > green + 40 && red > blue + 30) ++pink;
    }
    return pink;
}

// A man's pointed ears are an imp's or a demon's, lined in his skin's darker tone: pink inside, the grey 石魈 was a
// cat. A fox maiden's stay pink.
TEST(PersonLooks, OnlyAWomansPointedEarsArePinkInside) {
    EXPECT_GT(pinkInsideTheEars("woman"), 20);
    EXPECT_EQ(pinkInsideTheEars("man"), 0);
}

}  // namespace
