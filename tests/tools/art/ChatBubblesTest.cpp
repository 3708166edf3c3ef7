#include <map>
#include <stdexcept>
#include <string>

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
