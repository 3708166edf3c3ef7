// A stamp's word reads on its parchment, whatever colour it is stamped in.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "ArtSample.h"
#include "art/paint/Painter.h"

namespace {

/// The relative luminance of a premultiplied pixel's colour, as contrast ratios count it.
double pixelLuminance(std::uint32_t pixel) {
    const double alpha = static_cast<double>(pixel >> 24);
    const auto channel = [&](int shift) {
        const double value = static_cast<double>((pixel >> shift) & 0xffU) / alpha;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(16) + 0.7152 * channel(8) + 0.0722 * channel(0);
}

/// The stamp painted with its word and with a blank in its place.
std::pair<art::Canvas, art::Canvas> withAndWithoutWord(const art::Recipe& stamp) {
    std::string line = stamp.line;
    const auto open = line.find('"');
    const auto close = line.find('"', open + 1);
    line.replace(open + 1, close - open - 1, "　");
    return {art::paintRecipe(stamp, 0), art::paintRecipe(art::parseRecipes(line, "stamp").front(), 0)};
}

/// The contrast of the word's letters against the stamp's paper: of the solid pixels that the word paints, the
/// contrast that the strokes' cores reach (one pixel in ten), against the same pixel of the stamp with no word.
double wordContrast(const art::Recipe& stamp) {
    constexpr std::uint32_t SOLID = 200;
    const auto [worded, bare] = withAndWithoutWord(stamp);
    std::vector<double> contrasts;
    for (std::size_t at = 0; at < worded.pixels().size(); ++at) {
        const std::uint32_t letter = worded.pixels()[at];
        const std::uint32_t paper = bare.pixels()[at];
        if (letter == paper || letter >> 24 < SOLID || paper >> 24 < SOLID) continue;
        const auto [dark, light] = std::minmax(pixelLuminance(letter), pixelLuminance(paper));
        contrasts.push_back((light + 0.05) / (dark + 0.05));
    }
    if (contrasts.empty()) return 0;
    std::ranges::sort(contrasts);
    return contrasts.at(contrasts.size() * 9 / 10);
}

// Every stamp of the game letters its word dark enough to read on the parchment, as a lucky prize's 幸运, a new
// good's 新品 or a companion's 出战 in the tag's own orange did not.
TEST(StampLooks, AStampsWordReadsOnItsParchment) {
    constexpr double READABLE = 3;
    int stamps = 0;
    for (const auto& [name, recipe] : artSample::allRecipes()) {
        if (recipe.layers.front().kind() != "stamp") continue;
        ++stamps;
        EXPECT_GE(wordContrast(recipe), READABLE) << name << ": " << recipe.line;
    }
    EXPECT_GT(stamps, 20);
}

/// How tall a stamp's word is lettered: of the columns of the stamp, the most rows from the first to the last pixel in
/// which the stamp with its word and the bare stamp differ. A column crosses one character, upright or a little tilted.
int letterHeight(const art::Recipe& stamp) {
    const auto [worded, bare] = withAndWithoutWord(stamp);
    int tallest = 0;
    for (int x = 0; x < worded.width(); ++x) {
        int top = worded.height(), bottom = -1;
        for (int y = 0; y < worded.height(); ++y) {
            const auto at = static_cast<std::size_t>(y * worded.width() + x);
            if (worded.pixels()[at] == bare.pixels()[at]) continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        tallest = std::max(tallest, bottom - top + 1);
    }
    return tallest;
}

// The word of a small stamp, a tab's 已结束 or a portrait's 已传承, is lettered large enough to read at its size, where
// a tilt and an inner rule left the letters nine or ten pixels of a stamp 26 high.
TEST(StampLooks, EveryStampsWordIsLetteredLargeEnoughToRead) {
    constexpr int READABLE = 12;
    for (const auto& [name, recipe] : artSample::allRecipes()) {
        if (recipe.layers.front().kind() != "stamp") continue;
        EXPECT_GE(letterHeight(recipe), READABLE) << name << ": " << recipe.line;
    }
}

}  // namespace
