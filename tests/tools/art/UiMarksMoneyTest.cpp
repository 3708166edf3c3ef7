// Each money wears one mark, wherever it shows, and reads at the size of a price.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "ArtSample.h"
#include "UiMarks.h"

namespace {

using namespace uiMarks;

// A currency wears one mark wherever it shows, in the bag and on the bar, and lends it to nothing else: no material,
// token, purse, medal, book, fragment, card or dust in the bag looks like a money, nor does the skill box's spirit
// jade, which is paid for with the gold. Two moneys never share a mark: the bound gold is a diamond of rose under the
// lock of the bar, the free gold's blue diamond without it, which the lock alone told apart at a price's size. A rank's
// badge wears no money's mark, and no badge the honour's: a grade or a place in a contest is a trophy. A money earned
// in play marks no badge, button of the HUD, place of the map, skill or state but one of its own name: the dungeons'
// button and the way out of a map are no spirit energy, the beauties' exchange and the skill of one heart no love bond,
// and the treasure hunt's money no die of its game. The festival points' red envelope shows in the festival's own
// pictures alone, never on a badge or banner of paying in gold.
TEST(UiMarks, ACurrencysMarkLendsItselfToNothingElse) {
    const auto recipes = artSample::allRecipes();
    const auto items = itemsById();
    const Moneys moneys = moneysOf(recipes, items);
    for (const auto& [id, mark] : moneys.barMarks)
        EXPECT_EQ(iconPicture(recipes, items.at(id)), pictureOf(recipes, mark)) << items.at(id).at("name");
    constexpr int GOLD = 10001, BOUND_GOLD = 10002;
    EXPECT_NE(iconPicture(recipes, items.at(BOUND_GOLD)), iconPicture(recipes, items.at(GOLD)));
    EXPECT_NE(pictureOf(recipes, "img_money02.png"), pictureOf(recipes, "img_money.png"));
    for (const auto& [id, item] : items) {
        const auto money = moneys.byPicture.find(iconPicture(recipes, item));
        const std::string name = item.at("name");
        if (item.at("itemkind") != "货币") {
            // A money that runs out at a time, such as the skill box's 限时心法碎片, is the money with an hourglass.
            const auto& layers =
                recipes.at("icons/items/" + std::to_string(item.at("icon").get<int>()) + ".png").layers;
            const bool timed =
                money != moneys.byPicture.end() && name == "限时" + money->second && layers.back().word(0, "") == "⏳";
            EXPECT_TRUE(money == moneys.byPicture.end() || timed) << name << " looks like " << money->second;
        } else {
            EXPECT_EQ(money->second, name) << name << " looks like " << money->second;
        }
    }
    const std::set<std::string> paying = payingMoneys();
    // A place won in a contest wears a medal, and no money looks like one: at the size of a price the sports medal is
    // the first place's medal with its number gone.
    for (const std::string medal : {"🏅", "🥇", "🥈", "🥉"})
        EXPECT_FALSE(moneys.byPicture.contains(medal)) << moneys.byPicture.at(medal) << " wears a place's medal";
    const std::string honour = iconPicture(recipes, items.at(10004));
    const std::string festivalMark = "img_money08.png";
    const std::string envelope = pictureOf(recipes, festivalMark);
    forEachEmojiLayer([&](const art::Layer& layer, const art::Recipe& recipe, const std::string& file) {
        const std::string picture = layer.word(0, "");
        EXPECT_TRUE(picture != envelope || file == "newYearActivity.art" || recipe.name == festivalMark)
            << recipe.name << " of " << file << " sends out the festival points' red envelope";
        const bool sign =
            layer.kind() == "badge" ||
            std::ranges::any_of(std::initializer_list<std::string_view>{"hud_btn", "hud_notice", "map_mark",
                                                                        "icons/skills/", "icons/buff/"},
                                [&](std::string_view kind) { return recipe.name.starts_with(kind); });
        const auto money = moneys.byPicture.find(picture);
        EXPECT_FALSE(sign && money != moneys.byPicture.end() && !paying.contains(money->second) &&
                     layer.text("label") != money->second)
            << recipe.name << " of " << file << " wears " << money->second << "'s mark";
        if (layer.kind() != "badge") return;
        const bool rank = recipe.name.find("ank") != std::string::npos || layer.text("label").ends_with("榜") ||
                          layer.text("label").ends_with("强");
        EXPECT_FALSE(rank && moneys.byPicture.contains(picture))
            << recipe.name << " of " << file << " ranks with " << moneys.byPicture.at(picture) << "'s mark";
        EXPECT_NE(picture, honour) << recipe.name << " of " << file;
    });
    // A card that pays out a money is a card with the money's own mark upon it, as the bar shows the money, the card of
    // bound money one of silver tied with a cord; and the bound jade laid on the ground is the bound gold, lock and
    // all.
    std::vector<std::pair<std::string, std::string>> carriers{{"icons/drop/2.png", "img_money02.png"}};
    for (const auto& [id, item] : items) {
        const std::string icon = "icons/items/" + std::to_string(item.at("icon").get<int>()) + ".png";
        if (item.at("name") == "元宝卡") carriers.emplace_back(icon, "img_money.png");
        if (item.at("name") == "绑元卡") carriers.emplace_back(icon, "img_money02.png");
    }
    EXPECT_EQ(carriers.size(), 3U);
    for (const auto& [picture, mark] : carriers) {
        const auto& layers = recipes.at(picture).layers;
        const auto hasLayer = [&](const std::string& kind, const std::vector<std::string>& words) {
            return std::ranges::any_of(layers,
                                       [&](const art::Layer& l) { return l.kind() == kind && l.words() == words; });
        };
        const std::string card = mark == "img_money02.png" ? "boundcard" : "moneycard";
        EXPECT_TRUE(picture.starts_with("icons/drop/") || hasLayer("emoji", {card})) << picture;
        for (const art::Layer& sign : recipes.at(mark).layers)
            EXPECT_TRUE(hasLayer(sign.kind(), sign.words())) << picture << " lacks " << sign.word(0, "");
    }
}

// A money lies on the ground as its own mark, as the bag and the bar show it, each money under a drop kind of its own:
// honour that lies as a cash coin reads as copper until it is picked up.
TEST(UiMarks, AMoneyLiesOnTheGroundAsItsOwnMark) {
    const auto recipes = artSample::allRecipes();
    std::map<int, std::string> moneyOfKind;
    for (const auto& [id, item] : itemsById()) {
        if (item.at("itemkind") != "货币") continue;
        const std::string name = item.at("name");
        const int kind = item.value("drop_type", 0);
        // What lies on the ground: an emoji or drawn sign by its name, as on an item's plate, or another kind (the
        // bound gold's cut gem) by its kind too, as over a bare plate.
        const art::Layer& shown = recipes.at(fmt::format("icons/drop/{}.png", kind)).layers.at(1);
        const std::string lying = shown.kind() == "emoji" ? pictureOf(shown) : shown.kind() + " " + pictureOf(shown);
        EXPECT_EQ(lying, iconPicture(recipes, item)) << name;
        const auto& [entry, fresh] = moneyOfKind.emplace(kind, name);
        EXPECT_EQ(entry->second, name) << name << " lies on the ground as " << entry->second;
    }
    EXPECT_GT(moneyOfKind.size(), 10U);
}

// The spirit jade is one picture wherever it shows: the items of its name, the skill box's price and stock, the
// stone shop's offers and the companion skill named after it.
TEST(UiMarks, TheSpiritJadeLooksTheSameWhereverItShows) {
    const auto recipes = artSample::allRecipes();
    std::set<std::string> pictures;
    for (const auto& [id, item] : itemsById())
        if (item.at("name") == "灵玉") pictures.insert(iconPicture(recipes, item));
    for (const std::string name : {"zhuwen_lingyu.png", "img_stoneOffer1.png", "img_stoneOffer2.png",
                                   "img_stoneOffer3.png", "img_stoneLogo.png", "icons/skills/6504.png"}) {
        const auto& layers = recipes.at(name).layers;
        pictures.insert(layers.back().word(0));
    }
    EXPECT_EQ(pictures, std::set<std::string>{"jade"});
}

// A place of the charge window shows the gold that its goods buys, the gold's own mark and nothing else: a cash coin
// over 300元宝 reads as copper. The window holds any number of goods and lists the dearest first, so the first place
// alone, which is always the dearest, shows a heap of the gold, and every other place one gem.
TEST(UiMarks, AChargePlaceShowsTheGoldItsGoodsBuys) {
    const auto recipes = artSample::allRecipes();
    const std::string gold = pictureOf(recipes, "img_money.png");
    for (int place = 1; place <= 9; ++place) {
        const art::Recipe& recipe = recipes.at(fmt::format("img_chargeMoney{}.png", place));
        EXPECT_EQ(signsOf(recipe), std::set<std::string>{gold}) << recipe.name;
        const auto gems =
            std::ranges::count_if(recipe.layers, [&](const art::Layer& layer) { return layer.word(0, "") == gold; });
        EXPECT_EQ(gems > 1, place == 1) << recipe.name << " shows " << gems << " gems";
    }
}

// The spirit jade reads as a disc of jade at the size of a price, where it stands beside the count it charges: a wide
// hole through a light green stone, not a small dark bead.
TEST(UiMarks, TheSpiritJadeReadsAsAJadeDiscAtTheSizeOfAPrice) {
    constexpr int SIDE = 28;
    constexpr std::uint32_t STONE = 200;
    const auto recipe = art::parseRecipes(fmt::format("p.png  emoji jade {0}x{0}", SIDE), "f").front();
    const art::Canvas picture = art::paintRecipe(recipe, 0);
    const art::Box ink = picture.inkBox();
    const art::Point centre = ink.center();
    const double radius = std::min(ink.w, ink.h) / 2 - 1;
    int inside = 0, hole = 0, stone = 0;
    double lightness = 0;
    const auto pixels = picture.pixels();
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            if (std::hypot(x + 0.5 - centre.x, y + 0.5 - centre.y) > radius) continue;
            ++inside;
            const std::uint32_t pixel = pixels[y * SIDE + x];
            const std::uint32_t alpha = pixel >> 24;
            if (alpha < STONE) {
                ++hole;
                continue;
            }
            const auto channel = [&](int shift) { return ((pixel >> shift) & 0xff) / static_cast<double>(alpha); };
            lightness += 0.3 * channel(16) + 0.59 * channel(8) + 0.11 * channel(0);
            ++stone;
        }
    }
    EXPECT_GT(hole, inside / 10) << "pixels of the hole against those of the disc";
    EXPECT_GT(lightness / std::max(1, stone), 0.55) << "the stone's mean lightness";
}

// The soul jade's 魂 reads at the size of a price's mark: painted at 24 px, its light sign covers a good part of the
// bead and stands on a dark rim, not a pale smudge in the middle of a violet ball.
TEST(UiMarks, TheSoulJadesSignReadsAtTheSizeOfAPrice) {
    int sign = 0;
    int rim = 0;
    int solid = 0;
    forEachSolidPixel(paintedAt("souljade", 24), [&](int, int, double luma) {
        ++solid;
        if (luma > 0.75) ++sign;
        if (luma < 0.2) ++rim;
    });
    EXPECT_GT(sign, solid * 0.2) << "the light pixels of 魂 among the bead's " << solid;
    EXPECT_GT(rim, solid * 0.15) << "the dark pixels round it among the bead's " << solid;
}

}  // namespace
