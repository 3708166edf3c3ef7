// The banners of the award pages leave the words and the button that their page lays over them on the bare sky.
#include <string>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "ArtSample.h"
#include "art/paint/Painter.h"

namespace {

/// A band of the banner, in its pixels from the top left.
struct Band {
    const char* what;
    int left;
    int top;
    int right;
    int bottom;
};

/// How many pixels of the band the picture paints otherwise than its backdrop alone does.
int drawnOverTheBackdrop(const art::Recipe& recipe, const Band& band) {
    art::Recipe backdrop = recipe;
    backdrop.layers.erase(backdrop.layers.begin() + 1, backdrop.layers.end());
    const art::Canvas whole = art::paintRecipe(recipe, 0);
    const art::Canvas bare = art::paintRecipe(backdrop, 0);
    int drawn = 0;
    for (int y = band.top; y < band.bottom; ++y) {
        for (int x = band.left; x < band.right; ++x) {
            const auto at = static_cast<std::size_t>(y * whole.width() + x);
            drawn += whole.pixels()[at] != bare.pixels()[at];
        }
    }
    return drawn;
}

// An award page stands the time left in the banner's top right corner, 20 px in and 12 down, on a line about 230 px
// long, and its button in the bottom right corner, 20 px in and 12 up: the banner's figure (a chest, a flag, a scroll)
// stands clear of both, where a chest's lid behind the white words left them hard to read.
TEST(BannerLooks, AnAwardPagesBannerLeavesItsTimeAndItsButtonOnTheSky) {
    constexpr int WIDTH = 924, HEIGHT = 150, IN = 20, DOWN = 12;
    constexpr int TIME_LENGTH = 230, TIME_HEIGHT = 24, BUTTON_WIDTH = 112, BUTTON_HEIGHT = 44;
    constexpr Band TIME{"the time left", WIDTH - IN - TIME_LENGTH, DOWN, WIDTH - IN, DOWN + TIME_HEIGHT};
    constexpr Band BUTTON{"the button", WIDTH - IN - BUTTON_WIDTH, HEIGHT - DOWN - BUTTON_HEIGHT, WIDTH - IN,
                          HEIGHT - DOWN};
    const auto recipes = artSample::allRecipes();
    for (const char* banner : {"payreward", "paymobilization", "paytarget", "mindskillreward"}) {
        const art::Recipe& recipe = recipes.at(fmt::format("jpg/banner_{}.jpg", banner));
        for (const Band& band : {TIME, BUTTON})
            EXPECT_EQ(drawnOverTheBackdrop(recipe, band), 0) << banner << "'s figure under " << band.what;
    }
}

}  // namespace
