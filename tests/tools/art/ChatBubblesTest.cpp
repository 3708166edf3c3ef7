#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "art/paint/Painter.h"
#include "art/recipe/Recipe.h"
#include "platform/base/Files.h"

namespace {

// The chat draws a chosen bubble, and the default one of the player's own lines, as painted on his own lines, which
// stand at the right under his head, and mirrored on everybody else's, which stand at the left; the default bubble of
// the others' lines is drawn as painted. So each picture, as painted, points its tail at the speaker it is drawn for.
enum class Side { Left, Right };

Side tailSide(const art::Canvas& canvas) {
    const auto pixels = canvas.pixels();
    const int width = canvas.width();
    constexpr unsigned SOLID = 128;
    // The tail hangs below the body: the lowest row that holds anything is the tail's tip.
    for (int y = canvas.height() - 1; y >= 0; --y) {
        double sum = 0;
        int count = 0;
        for (int x = 0; x < width; ++x) {
            if ((pixels[static_cast<std::size_t>(y * width + x)] >> 24) < SOLID) continue;
            sum += x;
            ++count;
        }
        if (count > 0) return sum / count < width / 2.0 ? Side::Left : Side::Right;
    }
    throw std::runtime_error("the picture is empty");
}

/// The relative luminance of a colour 0xRRGGBB, as contrast ratios count it.
double luminance(std::uint32_t rgb) {
    const auto channel = [rgb](int shift) {
        const double value = static_cast<double>((rgb >> shift) & 0xffU) / 255;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(16) + 0.7152 * channel(8) + 0.0722 * channel(0);
}

double contrast(std::uint32_t one, std::uint32_t other) {
    const auto [dark, light] = std::minmax(luminance(one), luminance(other));
    return (light + 0.05) / (dark + 0.05);
}

/// The least contrast of the colour against the middle of the bubble's body, from its lighter top to its foot, away
/// from its rim and its tail.
double leastContrastOnBody(const art::Canvas& canvas, std::uint32_t ink) {
    constexpr int RIM = 6;
    constexpr int TAIL = 14;
    const auto pixels = canvas.pixels();
    double least = 21;
    for (int y = RIM; y < canvas.height() - TAIL; ++y) {
        for (int x = canvas.width() / 4; x < canvas.width() * 3 / 4; ++x)
            least =
                std::min(least, contrast(pixels[static_cast<std::size_t>(y * canvas.width() + x)] & 0xffffffU, ink));
    }
    return least;
}

std::map<std::string, art::Recipe> hudRecipes() {
    const std::string path = fmt::format("{}/art/hud.art", VELMIRA_CONTENT_DIR);
    std::map<std::string, art::Recipe> recipes;
    for (art::Recipe& recipe : art::parseRecipes(readFile(path).value(), "hud.art"))
        recipes.emplace(recipe.name, std::move(recipe));
    return recipes;
}

}  // namespace

TEST(ChatBubbles, EachTailPointsAtTheSpeakerWhoseLinesDrawItAsPainted) {
    const auto recipes = hudRecipes();
    const auto sideOf = [&](const std::string& name) { return tailSide(art::paintRecipe(recipes.at(name), 0)); };
    constexpr int FIRST_CHOSEN = 2;
    constexpr int LAST_CHOSEN = 15;
    for (int number = FIRST_CHOSEN; number <= LAST_CHOSEN; ++number) {
        const std::string name = fmt::format("chatbubble_{}.png", number);
        EXPECT_EQ(sideOf(name), Side::Right) << name;
    }
    EXPECT_EQ(sideOf("chatbubble_1000.png"), Side::Right) << "the player's own default";
    EXPECT_EQ(sideOf("chatbubble_1001.png"), Side::Left) << "the others' default";
}

// The chat writes its words in white and its links in bright colours: a place in green, an item in its quality's
// colour. Every bubble, chosen or default, is deep enough for each of them to read on it.
TEST(ChatBubbles, TheChatsWordsAndLinksReadOnEveryBubble) {
    constexpr std::array<std::uint32_t, 6> INKS{0xffffff, 0x00de2b, 0x37c4ff, 0xd36aff, 0xff7e00, 0xfff600};
    constexpr double READABLE = 3;
    const auto recipes = hudRecipes();
    std::vector<std::string> names{"chatbubble_100.png", "chatbubble_1000.png", "chatbubble_1001.png"};
    for (const int first : {2, 102})
        for (int number = first; number < first + 14; ++number)
            names.push_back(fmt::format("chatbubble_{}.png", number));
    for (const std::string& name : names) {
        const art::Canvas canvas = art::paintRecipe(recipes.at(name), 0);
        for (const std::uint32_t ink : INKS)
            EXPECT_GE(leastContrastOnBody(canvas, ink), READABLE) << name << fmt::format(" under #{:06x}", ink);
    }
}
