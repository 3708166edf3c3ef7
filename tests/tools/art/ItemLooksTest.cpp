#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "ArtSample.h"
#include "art/paint/Painter.h"

namespace {

using namespace artSample;

/// The signs that a picture shows, in their order: the sign of each emoji, icon or badge layer, not the plates,
/// cells, glows and stars they stand on.
std::vector<std::string> shownSigns(const art::Recipe& recipe) {
    static const std::set<std::string> signKinds{"emoji", "icon", "badge"};
    std::vector<std::string> signs;
    for (const art::Layer& layer : recipe.layers) {
        if (!signKinds.contains(layer.kind()) || layer.word(0, "") == "none") continue;
        signs.push_back(layer.word(0, ""));
    }
    return signs;
}

std::vector<std::string> itemIconSigns(const std::map<std::string, art::Recipe>& recipes, int icon) {
    return shownSigns(recipes.at(fmt::format("icons/items/{}.png", icon)));
}

// An item named for the pill it is looks like the other pills of its kind: every advance pill and every experience
// pill is a pill of the alchemist in its dish, bearing the sign of what it raises, the mount's the horse as the
// wings' bear the feather, and the experience pills the pearl of their experience. An apple or an orange in their
// place reads as a fruit to eat.
TEST(ItemLooks, AdvanceAndExperiencePillsArePillsBearingWhatTheyRaise) {
    const auto recipes = allRecipes();
    const std::map<std::string, std::string> marks{
        {"坐骑进阶丹", "🐴"}, {"羽翼进阶丹", "🪶"}, {"心法经验丹", "xinfaexp"}};
    int pills = 0;
    for (const auto& item : rowsOf("item_data.json")) {
        const std::string name = item.at("name");
        if (!name.ends_with("进阶丹") && !name.ends_with("经验丹")) continue;
        ++pills;
        const auto signs = itemIconSigns(recipes, item.at("icon"));
        ASSERT_FALSE(signs.empty()) << name;
        EXPECT_TRUE(signs.front().starts_with("pill")) << name << " is drawn as " << signs.front();
        for (const auto& [kind, mark] : marks) {
            if (name.ends_with(kind)) {
                EXPECT_EQ(signs.back(), mark) << name;
            }
        }
    }
    EXPECT_GE(pills, 10);
}

// A celebration's day shows the prize that it names as the item's own picture, in its tab, its cell and its
// showcase: the mount's advance pill, not an apple or a horse; the strengthening stone, not a hammer.
TEST(ItemLooks, ACelebrationDaysPrizeIsThePictureOfTheItem) {
    constexpr int MOUNT_PILL = 2010001, WING_PILL = 2020001, SECRET_SCROLL = 28010004, PERFECT_STONE = 2030003;
    const std::map<std::string, int> prizes{
        {"img_celebrationDay1.png", MOUNT_PILL},
        {"img_celebrationDay2.png", WING_PILL},
        {"img_celebrationDay3.png", SECRET_SCROLL},
        {"img_SMaward01.png", MOUNT_PILL},
        {"img_SMaward02.png", WING_PILL},
        {"img_SMaward03.png", SECRET_SCROLL},
        {"img_4dayIcon1.png", MOUNT_PILL},
        {"img_4dayIcon2.png", SECRET_SCROLL},
        {"img_4dayIcon3.png", PERFECT_STONE},
        {"img_4dayIcon4.png", WING_PILL},
        {"effect/70190/70190.csprite", MOUNT_PILL},
        {"effect/70191/70191.csprite", WING_PILL},
        {"effect/70192/70192.csprite", SECRET_SCROLL},
        {"effect/70193/70193.csprite", PERFECT_STONE},
    };
    const auto recipes = allRecipes();
    for (const auto& [picture, item] : prizes) {
        std::vector<std::string> shown = shownSigns(recipes.at(picture)), own = itemIconSigns(recipes, item);
        EXPECT_EQ(shown, own) << picture << " shows the prize " << item;
    }
}

/// The colour of the plate that a picture stands on: an icon's, or a cell's. Empty for a picture without one.
std::string plateOf(const art::Recipe& recipe) {
    const art::Layer& first = recipe.layers.front();
    if (first.kind() == "icon") return first.word(1, "");
    if (first.kind() == "cell") return first.word(0, "");
    return "";
}

/// The plates of each quality, as an item's cell is rimmed in them.
const std::map<int, std::set<std::string>>& platesOfQuality() {
    static const std::map<int, std::set<std::string>> plates{
        {0, {"grey", "white"}}, {1, {"green"}},          {2, {"blue"}},           {3, {"purple"}},
        {4, {"orange"}},        {5, {"crimson", "red"}}, {6, {"red", "crimson"}},
    };
    return plates;
}

/// The quality whose plates are of a colour, none for a colour that rims no cell (gold, silver, a brown of wood).
std::optional<int> qualityOfColour(const std::string& colour) {
    const std::string bare = colour.substr(0, colour.find('/'));
    for (const auto& [quality, plates] : platesOfQuality()) {
        if (plates.contains(bare)) return quality;
    }
    return std::nullopt;
}

/// The layers of a picture that colour the thing itself rather than mark it: a chest, the glow round it, the ring of a
/// showcase. Drawn in the colour of a quality, they name that quality as the plate does.
std::vector<std::string> qualityColoursOfTheThing(const art::Recipe& recipe) {
    static const std::set<std::string> colouringKinds{"chest", "glow", "aura"};
    std::vector<std::string> colours;
    for (const art::Layer& layer : recipe.layers) {
        if (!colouringKinds.contains(layer.kind()) || !qualityOfColour(layer.word(0, ""))) continue;
        colours.push_back(layer.word(0, ""));
    }
    return colours;
}

// An item stands on the plate of its quality, the colour that rims its cell and names it, wherever it is drawn: a
// strengthening stone on blue beside a better one on green read as the better of the two, and the merge celebration's
// perfect stone had a blue day cell over a purple-rimmed prize. Nor is the thing itself drawn in another quality's
// colour: a purple chest on an orange plate, a secret scroll of an orange day in a purple showcase ring.
TEST(ItemLooks, AnItemStandsOnThePlateOfItsQuality) {
    const auto recipes = allRecipes();
    int plated = 0;
    for (const auto& item : rowsOf("item_data.json")) {
        const auto found = recipes.find(fmt::format("icons/items/{}.png", item.value("icon", 0)));
        if (found == recipes.end() || plateOf(found->second).empty()) continue;
        ++plated;
        const int quality = item.value("defaultcolor", 0);
        const std::string name = item.at("name");
        EXPECT_TRUE(platesOfQuality().at(quality).contains(plateOf(found->second)))
            << name << " of quality " << quality << " on " << plateOf(found->second);
        for (const std::string& colour : qualityColoursOfTheThing(found->second))
            EXPECT_EQ(qualityOfColour(colour), quality) << name << " of quality " << quality << " drawn " << colour;
    }
    EXPECT_GE(plated, 150);
    const auto items = rowsOf("item_data.json");
    const auto qualityOf = [&items](const nlohmann::json& id) {
        const auto found =
            std::ranges::find_if(items, [&id](const nlohmann::json& item) { return item.at("id") == id; });
        return found == items.end() ? std::optional<int>() : found->value("defaultcolor", 0);
    };
    int days = 0, showcases = 0;
    for (const auto& day : rowsOf("merge_qtsd_achieve.json")) {
        const std::string picture = day.value("core_item_image", "");
        if (picture.empty()) continue;
        ++days;
        const auto quality = qualityOf(day.at("core_item_id"));
        ASSERT_TRUE(quality) << picture;
        EXPECT_TRUE(platesOfQuality().at(*quality).contains(plateOf(recipes.at(picture)))) << picture;
        // The new server's celebration shows the same day's prize in a picture of its own.
        const std::string sameDay = "img_celebrationDay" + picture.substr(picture.size() - 5, 1) + ".png";
        EXPECT_EQ(plateOf(recipes.at(sameDay)), plateOf(recipes.at(picture))) << sameDay;
        // The day's showcase rings the prize in the colour of its quality.
        const auto showcase = recipes.find(fmt::format("effect/{0}/{0}.csprite", day.value("show", 0)));
        if (showcase == recipes.end()) continue;
        for (const std::string& colour : qualityColoursOfTheThing(showcase->second)) {
            ++showcases;
            EXPECT_EQ(qualityOfColour(colour), *quality) << showcase->first << " rings a prize of quality " << *quality;
        }
    }
    EXPECT_GE(days, 7);
    EXPECT_GE(showcases, 4 * 3) << "the four days whose showcase is a ring, three rows a day";
}

// Two things have two pictures: no two items of different names share one, as the shield seals of the four symbols,
// the companions' thirteen medals, the field's tokens, two keys, two chests and the gems of many levels did. A
// companion's card shows her own face, and may be the card of another shop; a row of another name never borrows an
// item's icon, as the market's goods did the gear of the bag and the companions' rebirth; and gear of one piece
// without a plate of its own stands on the plate that its cell gives its quality.
TEST(ItemLooks, NoTwoItemsShareAPicture) {
    constexpr int COMPANION_CARD = 11;
    const auto recipes = allRecipes();
    const auto items = rowsOf("item_data.json");
    std::map<int, std::string> names;
    for (const auto& item : items) names.emplace(item.at("id").get<int>(), item.at("name").get<std::string>());
    std::map<std::string, std::string> drawnFor;
    for (const auto& item : items) {
        const int type = item.value("type", 0);
        if (type == COMPANION_CARD) continue;
        const std::string name = item.at("name");
        if (item.value("icon", 0) != item.at("id")) {
            const auto owner = names.find(item.value("icon", 0));
            EXPECT_TRUE(owner == names.end() || owner->second == name)
                << name << " borrows the picture of " << owner->second;
            continue;
        }
        const auto found = recipes.find(fmt::format("icons/items/{}.png", item.value("icon", 0)));
        if (found == recipes.end()) continue;
        const std::string& line = found->second.line;
        const std::string plate =
            plateOf(found->second).empty() ? fmt::format(" on {}", item.value("defaultcolor", 0)) : "";
        const auto [other, fresh] = drawnFor.emplace(line.substr(line.find(' ')) + plate, name);
        EXPECT_TRUE(fresh || other->second == name) << name << " is drawn as " << other->second << " is";
    }
    EXPECT_GE(drawnFor.size(), 200U);
}

// The older cells show an item's icon under its older name, and show the whole of it: the gem on its plate, the gold
// card and its diamond, the pill and the horse it raises, not the bare plate that the first layer alone is.
TEST(ItemLooks, AnIconUnderItsOlderNameIsTheWholePictureOfItsItem) {
    const auto recipes = allRecipes();
    int marked = 0;
    for (const auto& [name, recipe] : recipes) {
        if (!name.starts_with("ui/icon/item/")) continue;
        const art::Layer& likeness = recipe.layers.front();
        ASSERT_EQ(likeness.kind(), "like") << name;
        if (recipes.at(likeness.word(0)).layers.size() == 1) continue;
        ++marked;
        EXPECT_TRUE(likeness.flag("whole")) << name << " draws only the plate of " << likeness.word(0);
    }
    EXPECT_GE(marked, 3);
}

/// Where a lettered keepsake bears its letter on an item's plate: its centre and half its side, in shares of the
/// picture.
struct Lettering {
    double x, y, half;
};

/// How many pixels of the letter's square the layers above the keepsake change.
int pixelsOverTheLetter(const art::Recipe& recipe, Lettering letter) {
    art::Recipe plate = recipe;
    plate.layers.erase(plate.layers.begin() + 1, plate.layers.end());
    const art::Canvas whole = art::paintRecipe(recipe, 0), bare = art::paintRecipe(plate, 0);
    const int side = whole.width();
    int changed = 0;
    for (int y = static_cast<int>((letter.y - letter.half) * side); y < (letter.y + letter.half) * side; ++y) {
        for (int x = static_cast<int>((letter.x - letter.half) * side); x < (letter.x + letter.half) * side; ++x) {
            const auto at = static_cast<std::size_t>(y * side + x);
            changed += whole.pixels()[at] != bare.pixels()[at];
        }
    }
    return changed;
}

// A medal's or a token's emblem stands beside its letter, never on it: the dragon over 青龙勋章's 勋 made it read 财.
TEST(ItemLooks, AKeepsakesEmblemLeavesItsLetterReadable) {
    const std::map<std::string, Lettering> letters{{"medal", {0.5, 0.64, 0.15}}, {"token", {0.5, 0.56, 0.17}}};
    const auto recipes = allRecipes();
    int emblems = 0;
    for (const auto& [name, recipe] : recipes) {
        if (!name.starts_with("icons/items/") || recipe.layers.size() < 2) continue;
        const auto letter = letters.find(recipe.layers.front().word(0, ""));
        if (letter == letters.end()) continue;
        ++emblems;
        EXPECT_EQ(pixelsOverTheLetter(recipe, letter->second), 0) << name;
    }
    EXPECT_GE(emblems, 1);
}

/// A love token's red: a valentine's heart is mostly drawn in it.
bool valentineRed(std::uint32_t pixel) {
    const int alpha = static_cast<int>(pixel >> 24), red = (pixel >> 16) & 0xff, green = (pixel >> 8) & 0xff,
              blue = pixel & 0xff;
    return alpha > 200 && red > 180 && green < 100 && blue < 110;
}

// The heart of the Netherworld's king, which the boss floors' super boss drops, is a dead, dark heart glowing with the
// underworld's purple: not the bright red love heart that the bonds and 情缘 wear.
TEST(ItemLooks, TheNetherworldKingsHeartIsDarkNotAValentine) {
    constexpr int KINGS_HEART = 2340002;
    const auto recipes = allRecipes();
    const art::Canvas icon = art::paintRecipe(recipes.at(fmt::format("icons/items/{}.png", KINGS_HEART)), 0);
    const auto red = std::count_if(icon.pixels().begin(), icon.pixels().end(), valentineRed);
    EXPECT_LT(red, static_cast<long>(icon.pixels().size()) / 50) << "pixels of a valentine's red";
}

// The awakening's pieces are made one of another, so the player must tell each from the one it is made of: the crown
// of power bears the jade it takes beside the plain crown, and the jade token is jade, not a string of beads.
TEST(ItemLooks, EachOfTheAwakeningsPiecesHasAPictureOfItsOwn) {
    constexpr int AWAKENING_PIECES = 12;
    const auto recipes = allRecipes();
    std::map<std::vector<std::string>, std::string> drawnFor;
    for (const auto& item : rowsOf("item_data.json")) {
        if (item.value("type", 0) != AWAKENING_PIECES) continue;
        const std::string name = item.at("name");
        const auto [other, fresh] = drawnFor.emplace(itemIconSigns(recipes, item.at("icon")), name);
        EXPECT_TRUE(fresh) << name << " is drawn as " << other->second << " is";
        if (name == "灵珏") {
            EXPECT_EQ(itemIconSigns(recipes, item.at("icon")).front(), "jade");
        }
    }
    EXPECT_GE(drawnFor.size(), 6U);
}

// What the player eats or drinks to heal, revive or rise is an elixir of the world (a flask of spirit dew among them),
// and no item shows a fruit, a nut or
// a miner's tool where its name says a potion, a pill or a stone.
TEST(ItemLooks, NoItemIsDrawnAsAFruitOrAToolForWhatItsNameSays) {
    const std::set<std::string> elixirs{"vial", "pill", "pills", "gourd", "sprout", "🍶"};
    const auto isElixir = [&elixirs](const std::string& sign) {
        return elixirs.contains(sign.substr(0, sign.find('-')));
    };
    const std::set<std::string> foreign{"🍑", "🍇", "🍊", "🍎", "🍐", "🍒", "🫐", "🌰", "🍈", "🍏", "⛏", "🔨"};
    const auto recipes = allRecipes();
    for (const auto& item : rowsOf("item_data.json")) {
        const std::string name = item.at("name");
        const auto found = recipes.find(fmt::format("icons/items/{}.png", item.value("icon", 0)));
        if (found == recipes.end()) continue;
        const auto signs = shownSigns(found->second);
        const std::string drawn = signs.empty() ? "" : signs.front();
        EXPECT_FALSE(foreign.contains(drawn)) << name << " is drawn as " << drawn;
        if (item.value("itemkind", "") == "药品") {
            EXPECT_TRUE(isElixir(drawn)) << name;
        }
    }
}

// A necklace (a 项链, or the reborn's 链) is the chain of pearls and its gem, whatever the gem: a string of prayer
// beads in its place reads, at a list cell's size, as a folding fan.
TEST(ItemLooks, ANecklaceIsDrawnAsANecklace) {
    const auto recipes = allRecipes();
    int necklaces = 0;
    for (const auto& item : rowsOf("item_data.json")) {
        const std::string name = item.at("name");
        if (!name.ends_with("链")) continue;
        ++necklaces;
        EXPECT_TRUE(itemIconSigns(recipes, item.at("icon")).front().starts_with("necklace")) << name;
    }
    EXPECT_GE(necklaces, 8);
}

// A god companion's gift shows the god it is named for: the candle dragon's is the dragon holding up its candle, not
// a candle alone.
TEST(ItemLooks, TheCandleDragonsGiftIsTheDragonWithItsCandle) {
    constexpr int CANDLE_DRAGON = 601;
    const auto recipes = allRecipes();
    for (const auto& god : rowsOf("pet_cfg.json")) {
        if (god.at("id") != CANDLE_DRAGON) continue;
        const auto signs = shownSigns(recipes.at(fmt::format("icons/skills/{}.png", god.at("pic_gift").get<int>())));
        EXPECT_EQ(signs, (std::vector<std::string>{"🐉", "🕯"}));
        return;
    }
    FAIL() << "no candle dragon";
}

}  // namespace

/// A gilt blade's gold: bright, warm and far from grey steel.
bool gilt(std::uint32_t pixel) {
    const int alpha = static_cast<int>(pixel >> 24), red = (pixel >> 16) & 0xff, green = (pixel >> 8) & 0xff,
              blue = pixel & 0xff;
    return alpha > 200 && red > 200 && green > 140 && green < 225 && blue < 130;
}

// The long swords rise in quality one after another, and each is forged of its own metal, the crude and the fine ones
// below too, which the plate of their cell alone told apart: the orange sword of flowing gold has a golden blade, not
// the plain grey steel of the swords below it.
TEST(ItemLooks, EachFinerLongSwordIsForgedOfItsOwnMetal) {
    constexpr int LONG_SWORD_TYPE = 26, SWORD_SUBTYPE = 1, GOLDEN_SWORD = 26010005, PLAIN_SWORD = 26010002;
    const auto recipes = allRecipes();
    std::map<std::vector<std::string>, std::string> drawnFor;
    for (const auto& item : rowsOf("item_data.json")) {
        if (item.value("type", 0) != LONG_SWORD_TYPE || item.value("subtype", 0) != SWORD_SUBTYPE) continue;
        if (item.value("icon", 0) != item.at("id")) continue;
        const std::string name = item.at("name");
        const auto [other, fresh] = drawnFor.emplace(itemIconSigns(recipes, item.at("icon")), name);
        EXPECT_TRUE(fresh) << name << " is drawn as " << other->second << " is";
    }
    EXPECT_GE(drawnFor.size(), 7U);
    const auto giltShare = [&recipes](int icon) {
        const art::Canvas picture = art::paintRecipe(recipes.at(fmt::format("icons/items/{}.png", icon)), 0);
        return static_cast<double>(std::count_if(picture.pixels().begin(), picture.pixels().end(), gilt)) /
               static_cast<double>(picture.pixels().size());
    };
    EXPECT_GT(giltShare(GOLDEN_SWORD), 3 * giltShare(PLAIN_SWORD))
        << "流金长剑's blade is gold: " << giltShare(GOLDEN_SWORD) << " against " << giltShare(PLAIN_SWORD);
}
