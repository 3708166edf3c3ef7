#include <gtest/gtest.h>

#include "ArtSample.h"
#include "art/paint/Painter.h"

namespace {

using namespace artSample;

// The god form's rise plays its golden wing twice, the second mirrored, at its back: the wing spreads to one side of
// its root only, so that the two make one pair. A whole pair in each would put four wings round the god form.
TEST(WingEffects, TheGodFormsRiseIsOneWingThatItsMirrorCompletes) {
    const auto recipes = allRecipes();
    const art::Canvas wing = art::paintRecipe(recipes.at("effect/70233/70233.csprite"), 0.5);
    const art::Box ink = wing.inkBox();
    EXPECT_GT(ink.w, wing.width() / 4) << "a wing of some span";
    EXPECT_LT(ink.right(), wing.width() * 0.56) << "all of it on the left of its root";
}

}  // namespace
