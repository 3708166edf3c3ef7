// A plain caption stands for a word in a line of plain labels: flat letters in its one colour, without the lettered
// caption's dark rim and light shading.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "art/paint/Painter.h"
#include "art/recipe/Recipe.h"

namespace {

struct Inks {
    int solid = 0;      ///< pixels the letters cover whole
    int offColour = 0;  ///< of them, those of another colour than the caption's
};

/// The solid pixels of a caption painted from one recipe line, and how many of them leave the caption's colour.
Inks inksOf(const std::string& line, std::uint32_t colour) {
    constexpr std::uint32_t SOLID = 0xff;
    const art::Canvas canvas = art::paintRecipe(art::parseRecipes(line, "caption").front(), 0);
    Inks inks;
    for (const std::uint32_t pixel : canvas.pixels()) {
        if (pixel >> 24 != SOLID) continue;
        ++inks.solid;
        inks.offColour += (pixel & 0xffffffU) != colour;
    }
    return inks;
}

}  // namespace

TEST(CaptionLooks, APlainCaptionIsFlatLettersOfItsColourWhereALetteredOneHasARim) {
    constexpr std::uint32_t HINT = 0x9db5b0;
    const Inks plain = inksOf(R"(a.png  caption "护盾恢复" #9db5b0 font=19 plain=1)", HINT);
    const Inks lettered = inksOf(R"(a.png  caption "护盾恢复" #9db5b0 font=19)", HINT);
    EXPECT_GT(plain.solid, 0) << "a plain caption drew nothing";
    EXPECT_EQ(plain.offColour, 0) << "a plain caption drew a rim or shading";
    EXPECT_GT(lettered.offColour, lettered.solid / 2) << "the lettered caption lost its rim";
}
