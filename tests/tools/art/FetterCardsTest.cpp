#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ArtSample.h"

namespace {

using namespace artSample;

/// A round thing on a card: where its centre lies and how far it reaches, in the card's pixels.
struct Disc {
    double x, y, radius;
};

Disc discOf(const art::Layer& layer, double width, double height) {
    const std::vector<double> at = layer.numbers("at", {0.5, 0.5});
    return {at.at(0) * width, at.at(1) * height, layer.numbers("size", {0, 0}).at(0) / 2};
}

// A bond card shows each companion of its set cut round inside a ring of her own: no two rings run into each other,
// so that a face that fills its disc, as an angel's wings do, never reaches into the next ring.
TEST(FetterCards, EachCompanionStandsInARingOfHerOwn) {
    int cards = 0;
    for (const auto& [name, recipe] : allRecipes()) {
        if (!name.starts_with("img_fetterCard")) continue;
        ++cards;
        const std::vector<double> card = recipe.layers.front().numbers("size", {0, 0});
        const double width = card.at(0), height = card.at(1);
        std::vector<Disc> rings;
        for (std::size_t i = 0; i < recipe.layers.size(); ++i) {
            const art::Layer& layer = recipe.layers[i];
            if (layer.kind() == "circle") rings.push_back(discOf(layer, width, height));
            if (layer.kind() != "model") continue;
            ASSERT_FALSE(rings.empty()) << name;
            EXPECT_LT(discOf(layer, width, height).radius, rings.back().radius)
                << name << ": a face wider than its ring";
        }
        for (std::size_t a = 0; a < rings.size(); ++a) {
            for (std::size_t b = a + 1; b < rings.size(); ++b) {
                const double apart = std::hypot(rings[a].x - rings[b].x, rings[a].y - rings[b].y);
                EXPECT_GE(apart, rings[a].radius + rings[b].radius) << name << ": rings " << a + 1 << " and " << b + 1;
            }
        }
    }
    EXPECT_GE(cards, 6);
}

}  // namespace
