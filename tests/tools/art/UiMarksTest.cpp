#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "ArtSample.h"
#include "art/draw/Color.h"
#include "art/paint/Painter.h"
#include "art/recipe/Recipe.h"
#include "platform/base/Files.h"
#include "zelgame/extraterritorialWar/model/constData/ExtraterritorialDupEntranceDefine.h"

namespace {

/// Calls `look` with every layer of the art that draws an emoji (alone, or on a plate), its recipe and its file, and
/// answers how many there were.
template <class Look>
int forEachEmojiLayer(Look look) {
    const std::filesystem::path art = std::filesystem::path(VELMIRA_CONTENT_DIR) / "art";
    int layers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(art)) {
        if (entry.path().extension() != ".art") continue;
        const std::string file = entry.path().filename().string();
        for (const art::Recipe& recipe : art::parseRecipes(readFile(entry.path().string()).value(), file)) {
            for (const art::Layer& layer : recipe.layers) {
                if (layer.kind() != "emoji" && layer.kind() != "icon" && layer.kind() != "badge") continue;
                ++layers;
                look(layer, recipe, file);
            }
        }
    }
    return layers;
}

/// Expects each drawn picture, painted alone in a square place, to stand whole inside it, centred, its longer side
/// filling at least `fill` of the place.
void expectWholeAndCentred(std::initializer_list<const char*> pictures, double fill) {
    constexpr double SIDE = 120;
    for (const std::string picture : pictures) {
        const auto recipe = art::parseRecipes("p.png  emoji " + picture + " 120x120", "f").front();
        const art::Box ink = art::paintRecipe(recipe, 0).inkBox();
        EXPECT_GT(ink.x, 0) << picture;
        EXPECT_GT(ink.y, 0) << picture;
        EXPECT_LT(ink.right(), SIDE) << picture;
        EXPECT_LT(ink.y + ink.h, SIDE) << picture;
        EXPECT_GT(std::max(ink.w, ink.h), SIDE * fill) << picture;
        EXPECT_NEAR(ink.x + ink.w / 2, SIDE / 2, SIDE * 0.05) << picture;
    }
}

// The arrows, ticks and crosses of the windows are drawn in the game's own gold and jade, as the theme's are: never
// the keyboard's square buttons of the emoji font, which look like another program's controls.
TEST(UiMarks, ArrowsTicksAndCrossesAreDrawnNotTakenFromTheKeyboardEmoji) {
    const std::set<std::string> keyboardMarks{"⏩", "⏪", "⏫", "⏬", "🔼", "🔽", "◀", "▶", "⬅", "➡",
                                              "⬆",  "⬇",  "✅", "❌", "❎", "☑",  "✔", "↩", "↪", "🔙"};
    const int layers =
        forEachEmojiLayer([&](const art::Layer& layer, const art::Recipe& recipe, const std::string& file) {
            EXPECT_FALSE(keyboardMarks.contains(layer.word(0, ""))) << recipe.name << " in " << file;
        });
    EXPECT_GT(layers, 0);
}

// The emoji font draws its signs of faith and fortune, its media controls and its ideograph tags as a coloured key of
// a keyboard with a white sign on it, which reads as a phone's keyboard, not as the world; and its skies and fireworks
// as a square photograph that covers the plate it stands on. The world's disc of light and dark, a spell's star, the
// arrows of a rebirth or an exchange, a pause, a full store, fireworks and a shooting star are drawn as its own.
TEST(UiMarks, SignsAreDrawnNotTakenFromTheEmojiFontsKeysAndPhotoTiles) {
    const std::set<std::string> keys{"☯",  "☸",  "✡",  "🔯", "🕉", "☮",  "☦",  "☪",  "✝",  "⚛",  "🛐", "♈", "♉",
                                     "♊", "♋", "♌", "♍", "♎", "♏", "♐", "♑", "♒", "♓", "⛎", "🔄", "🔃",
                                     "🔁", "🔂", "🔀", "⏸",  "⏯",  "⏹",  "⏺",  "⏏",  "🆗", "🆕", "🆙", "🆒", "🆓",
                                     "🆖", "🔢", "🔠", "ℹ",  "🈵", "🈶", "🈚", "🈸", "🈺", "🈷", "🉐", "🈹", "🈲",
                                     "🉑", "🈴", "🈳", "🈁", "🈂", "🈯", "💟", "🔟", "#️⃣",  "🌠", "🎆", "🎇", "🌌"};
    const int layers =
        forEachEmojiLayer([&](const art::Layer& layer, const art::Recipe& recipe, const std::string& file) {
            EXPECT_FALSE(keys.contains(layer.word(0, "")))
                << layer.word(0, "") << " in " << recipe.name << " of " << file;
        });
    EXPECT_GT(layers, 0);
}

// The drawn signs stand whole inside their place, centred on it, and fill most of it.
TEST(UiMarks, TheWorldsSignsStandWholeInTheirPlace) {
    expectWholeAndCentred({"taiji", "hexagram", "cycle", "pause", "full", "fireworks", "shootingstar", "autofight",
                           "poisonward", "bagua", "dipper", "vanish"},
                          0.7);
}

// The pictures belong to an eastern fantasy world: no island statues, castles of other lands (the guilds, cities and
// towers are the halls, gates and pagodas of the world's own maps), dollar bags, paper shopping bags or office charts,
// and of the four guardians (totems and holy shields) the Vermilion Bird is its flame: not a peacock, nor the phoenix
// sequence, which the emoji font lacks and draws as a plain blue bird; and the White Tiger is white, not the font's
// orange tiger. The elixirs are the world's fruits, not a vegetable of the kitchen, and no boots are a hiker's. A
// rename card is no identity card of an office, and nothing of the world is a sun with a face. Nor is a shop's banner a
// trolley, a jade pendant a flying disc, an arena a stadium, a race a rocket, a toast champagne, a read letter a letter
// box, or a call for help a signal board. The equipment is the world's own: no soldier's helmet of a modern army, jeans
// for greaves, a karate suit for a robe, a lady's heeled boot for war boots or winter gloves for bracers; and the shoes
// that fly their wearer are no runner's. The robes are the world's, not a kimono; a jade is no eye bead of another
// land, and insight is a lotus, not an electric bulb. The pills are fruits too, not a chemist's capsule, no goal or
// aim is a pub's dart board, and no fighter of the world, nor its fight that goes on by itself, is a masked fencer of a
// modern sport. Its money is the cash coin with a square hole, not a coin with a temple of another land; and no
// potion, drop of medicine or gem of warding is a chemist's test tube or flask. Its talismans and cards are no flower
// cards of another land's game, its jade pendants no wind chimes, its medals no awareness ribbons, and its gems no
// sign of a hot spring. A seal is a talisman, not a telephone's muted speaker, and a gift of dancing clouds no dancer
// in an evening dress. Its jars and vases are its own porcelain and earthenware, not an amphora of another land. No
// steed of the world is a unicorn of another land's legend, no ring a wedding ring, no lottery card a love letter and
// no thunder drum a marching band's; no state of a fighter is a comic's sign of anger or a cartoon ghost, the guide
// who shows the way is no wizard of another land's tales in a starry hat, and no fragment a piece of a jigsaw. A lady's
// gown is the world's long skirt and jacket, not a dress of the modern day.
TEST(UiMarks, PicturesComeFromTheGamesOwnWorld) {
    const std::set<std::string> foreign{"🗿", "🏰", "🏯", "⛩",  "💰", "📈", "💵", "💲", "🛍",  "🥕", "🥾", "🪪", "🛒",
                                        "🥏", "🏟", "🚀", "🥂", "📭", "🆘", "🪖", "👖", "🥋", "👢", "🌞", "👟", "👘",
                                        "🧿", "💡", "🧤", "💊", "🎯", "🪙", "🤺", "🧪", "⚗️",  "⚗",  "🎴", "🎐", "🎗",
                                        "♨",  "🔇", "💃", "🏺", "🦄", "💍", "💌", "🥁", "💢", "👻", "🧙", "🧩", "👗"};
    const std::set<std::string> guardianFiles{"growth.art", "holyShield.art"};
    const int pictures =
        forEachEmojiLayer([&](const art::Layer& layer, const art::Recipe& recipe, const std::string& file) {
            for (const std::string& word : layer.words()) {
                EXPECT_FALSE(foreign.contains(word)) << word << " in " << recipe.name << " of " << file;
                EXPECT_FALSE(guardianFiles.contains(file) && (word == "🦚" || word == "🐦‍🔥"))
                    << recipe.name << " of " << file;
                EXPECT_FALSE(guardianFiles.contains(file) && word == "🐅" && !layer.flag("grey"))
                    << "an orange White Tiger: " << recipe.name << " of " << file;
            }
        });
    EXPECT_GT(pictures, 0);
}

// The hall, the gate and the pagoda that stand for guilds, cities and towers, the helm, greaves, robe, war boots and
// bracers of the equipment and the flying shoes, and the world's coin, purse, token, jade, crystal, pendant, hairpin,
// sachet, talisman, ring, medal, lottery card, thunder drum, star dust, soul jade, paper of fortune, money card, pearls
// of experience, bowl of dumplings and the swords of merit are drawn whole and as large as their place allows: none cut
// at an edge of its plate, none lost in the middle of it.
TEST(UiMarks, TheWorldsBuildingsAndGarmentsFillTheirPlaceWhole) {
    expectWholeAndCentred(
        {"hall",        "gate",        "pagoda",    "helm",     "greaves", "robe",      "warboots", "flyshoes",
         "bracers",     "phoenix",     "coin",      "purse",    "token",   "jade",      "crystal",  "pendant",
         "hairpin",     "sachet",      "talisman",  "winejar",  "vase",    "earring",   "ring",     "medal",
         "lotterycard", "thunderdrum", "stardust",  "souljade", "fortune", "moneycard", "exp",      "charmexp",
         "skillexp",    "xinfaexp",    "dumplings", "warmerit"},
        0.85);
}

// A pill (an item named 丹) is one of the world's elixirs: a fruit, a lotus, the alchemist's gourd or pills in a dish,
// never a chemist's test tube or flask, the cup of the enlightenment tea, nor the beast or bird it raises drawn alone;
// and the mount page's pill buttons and the step-jump prompt show the very pills they use.
TEST(UiMarks, EveryPillIsAnElixirOfTheWorld) {
    const std::set<std::string> elixirs{"gourd", "pill", "pills", "sprout", "vial", "🍑", "🍇", "🍊",
                                        "🍎",    "🍐",   "🍒",    "🫐",     "🌰",   "🪷", "🍈", "🍏"};
    const auto recipes = artSample::allRecipes();
    const auto wordsOf = [&](const std::string& picture) {
        std::vector<std::vector<std::string>> words;
        for (const art::Layer& layer : recipes.at(picture).layers) words.push_back(layer.words());
        return words;
    };
    int pills = 0;
    for (const nlohmann::json& row : artSample::rowsOf("item_data.json")) {
        const std::string name = row.value("name", "");
        const auto recipe = recipes.find(fmt::format("icons/items/{}.png", row.value("icon", 0)));
        if (!name.ends_with("丹") || recipe == recipes.end()) continue;
        ++pills;
        EXPECT_TRUE(elixirs.contains(recipe->second.layers.front().word(0, ""))) << name;
    }
    EXPECT_GT(pills, 20);
    for (const auto& [button, item] : {std::pair{"img_horsegrow.png", 2110001},
                                       {"img_horsequality.png", 2120001},
                                       {"img_wingsgrow.png", 2130001},
                                       {"img_wingsquality.png", 2140001},
                                       {"img_jumpMount.png", 1050001},
                                       {"img_jumpWing.png", 1050002},
                                       {"img_jumpMountHigh.png", 1050003}}) {
        EXPECT_EQ(wordsOf(button), wordsOf(fmt::format("icons/items/{}.png", item))) << button;
    }
}

// The elixirs stand whole in their place and fill most of it.
TEST(UiMarks, TheElixirsStandWholeInTheirPlace) {
    expectWholeAndCentred({"gourd", "pill", "pills", "sprout", "vial"}, 0.75);
}

// One picture stands for one thing: the phoenix's gift and the phoenix wings (and their fragment) wear the drawn
// phoenix, and the eagle is left to the eagle eye alone.
TEST(UiMarks, ThePhoenixHasAPictureOfItsOwn) {
    std::set<std::string> eagles;
    std::set<std::string> phoenixes;
    forEachEmojiLayer([&](const art::Layer& layer, const art::Recipe& recipe, const std::string&) {
        if (layer.word(0, "") == "🦅") eagles.insert(recipe.name);
        if (layer.word(0, "") == "phoenix") phoenixes.insert(recipe.name);
    });
    EXPECT_EQ(phoenixes,
              (std::set<std::string>{"icons/skills/6604.png", "icons/items/30020001.png", "icons/items/2260002.png"}));
    EXPECT_EQ(eagles, (std::set<std::string>{"icons/skills/5040.png", "icons/items/5040.png"}));
}

// The diamond is the gold of the currency bar: the things to gather on the field are each drawn as what they are, an
// ore vein not as a heap of gold, nor a summoning stone as the same ore.
TEST(UiMarks, TheThingsToGatherEachHaveAPictureOfTheirOwnAndNoneIsTheGold) {
    std::map<std::string, std::vector<std::string>> gathered;
    forEachEmojiLayer([&](const art::Layer& layer, const art::Recipe& recipe, const std::string&) {
        if (recipe.name.starts_with("effect/602")) gathered[recipe.name].push_back(layer.word(0, ""));
    });
    std::set<std::vector<std::string>> looks;
    for (const auto& [name, pictures] : gathered) {
        EXPECT_EQ(std::ranges::count(pictures, "💎"), 0) << name;
        EXPECT_TRUE(looks.insert(pictures).second) << name << " looks like another thing to gather";
    }
    EXPECT_TRUE(gathered.contains("effect/60207/60207.csprite")) << "the summoning stone";
}

/// What one layer shows: its picture, and whether it is broken as a fragment is.
std::string pictureOf(const art::Layer& layer) {
    return layer.word(0, "") + (layer.flag("shard") ? " shard" : "");
}

/// The picture that a stack of layers shows: the first, or on a bare plate the one above it, with its kind where it
/// is no emoji's or drawn sign's.
std::string pictureOf(std::span<const art::Layer> layers) {
    const bool bare = layers.front().word(0, "") == "none" && layers.size() > 1;
    if (bare) return layers[1].kind() + " " + pictureOf(layers[1]);
    return (layers.front().kind() == "model" ? "model " : "") + pictureOf(layers.front());
}

/// The picture that an item's icon shows on its plate.
std::string iconPicture(const std::map<std::string, art::Recipe>& recipes, const nlohmann::json& item) {
    return pictureOf(recipes.at("icons/items/" + std::to_string(item.at("icon").get<int>()) + ".png").layers);
}

/// The picture that a showcase shows in its glow and sparkles.
std::string showcasePicture(const art::Recipe& recipe) {
    std::vector<art::Layer> shown;
    for (const art::Layer& layer : recipe.layers)
        if (layer.kind() != "blank" && layer.kind() != "glow" && layer.kind() != "sparkle") shown.push_back(layer);
    return shown.empty() ? "" : pictureOf(shown);
}

std::map<int, nlohmann::json> itemsById() {
    std::map<int, nlohmann::json> items;
    for (auto& item : artSample::rowsOf("item_data.json")) items.emplace(item.at("id").get<int>(), std::move(item));
    return items;
}

// A companion dungeon's chapter shows the item it awards as a bobbing picture over its map: the item's own picture,
// the one its cell and tip show, never the gold's or another thing's.
TEST(UiMarks, AChaptersShowcaseIsThePictureOfTheItemItAwards) {
    const auto recipes = artSample::allRecipes();
    const auto items = itemsById();
    int showcases = 0;
    for (const auto& stage : artSample::rowsOf("pet_dungeon_config.json")) {
        const int effect = stage.value("award_show_model", 0);
        // A companion's card is shown as the companion's figure.
        if (stage.value("award_show", 0) == 0 || effect == 0 || stage.value("award_show_fight", 0) != 0) continue;
        ++showcases;
        EXPECT_EQ(showcasePicture(recipes.at(fmt::format("effect/{0}/{0}.csprite", effect))),
                  iconPicture(recipes, items.at(stage.at("award_show"))))
            << "stage " << stage.at("id");
    }
    EXPECT_GE(showcases, 2);
}

// Each stage of the love track shows the item that it awards under that item's name, not a glow alone: its picture is
// the item's own, the one the bag and the smithy show, never a sign of love that the item does not wear.
TEST(UiMarks, ALoveStagesPictureIsTheItemItAwards) {
    const auto recipes = artSample::allRecipes();
    const auto items = itemsById();
    std::map<int, int> firstItemOfAward;
    for (const auto& award : artSample::rowsOf("award.json"))
        if (!award.at("index").empty()) firstItemOfAward.emplace(award.at("id"), award.at("index").front().at("tid"));
    int stages = 0;
    for (const auto& stage : artSample::rowsOf("qingyuan_stage_award.json")) {
        ASSERT_TRUE(stage.contains("image")) << "stage " << stage.at("id");
        if (!firstItemOfAward.contains(stage.at("award_id"))) continue;
        ++stages;
        EXPECT_EQ(showcasePicture(recipes.at("icons/love/" + stage.at("image").get<std::string>())),
                  iconPicture(recipes, items.at(firstItemOfAward.at(stage.at("award_id")))))
            << "stage " << stage.at("id");
    }
    EXPECT_GE(stages, 5);
}

/// The picture of a one-layer recipe.
std::string pictureOf(const std::map<std::string, art::Recipe>& recipes, const std::string& name) {
    return pictureOf(recipes.at(name).layers.front());
}

/// The moneys of the sample by the picture that stands for them, and the marks of their bar and shops checked
/// against the picture of their bag item.
struct Moneys {
    std::map<std::string, std::string> byPicture;
    std::vector<std::pair<int, std::string>> barMarks;
};

/// The moneys that pay for things, which show on the badges of paying and buying.
std::set<std::string> payingMoneys() {
    return {"元宝", "绑元", "铜钱"};
}

Moneys moneysOf(const std::map<std::string, art::Recipe>& recipes, const std::map<int, nlohmann::json>& items) {
    Moneys moneys;
    moneys.barMarks = {{10001, "img_money.png"},      {10012, "img_money01.png"},         {10003, "img_money03.png"},
                       {10004, "img_money04.png"},    {10007, "img_money05.png"},         {10032, "img_money06.png"},
                       {10038, "img_skillpoint.png"}, {10035, "zhuwen_lingyusuipian.png"}};
    for (const auto& [id, item] : items)
        if (item.at("itemkind") == "货币") moneys.byPicture.emplace(iconPicture(recipes, item), item.at("name"));
    // The moneys that the bar and the shops count, with no item in the bag: the soul jade of the companions'
    // awakening shop (its stones are sold for it), the festivals' points and the dreamland's and the treasure hunt's.
    for (const auto& [mark, name] : {std::pair{"img_money11.png", "魂玉"},
                                     {"img_money08.png", "新春积分"},
                                     {"img_LanternMoney.png", "元宵积分"},
                                     {"img_artifactCurrency.png", "功勋"},
                                     {"img_artifactMoney01.png", "武勋"},
                                     {"img_treasureHuntMoney.png", "仙灵"}})
        moneys.byPicture.emplace(pictureOf(recipes, mark), name);
    return moneys;
}

// A currency wears one mark wherever it shows, in the bag and on the bar, and lends it to nothing else: no material,
// token, purse, medal, book, fragment, card or dust in the bag looks like a money, nor does the skill box's spirit
// jade, which is paid for with the gold. Two moneys never share a mark, but for the bound gold, which is the gold
// with a lock on the bar. A rank's badge wears no money's mark, and no badge the honour's: a grade or a place in a
// contest is a trophy. A money earned in play marks no badge, button of the HUD, place of the map, skill or state but
// one of its own name: the dungeons' button and the way out of a map are no spirit energy, the beauties' exchange and
// the skill of one heart no love bond, and the treasure hunt's money no die of its game. The festival points' red
// envelope shows in the festival's own pictures alone, never on a badge or banner of paying in gold.
TEST(UiMarks, ACurrencysMarkLendsItselfToNothingElse) {
    const auto recipes = artSample::allRecipes();
    const auto items = itemsById();
    const Moneys moneys = moneysOf(recipes, items);
    for (const auto& [id, mark] : moneys.barMarks)
        EXPECT_EQ(iconPicture(recipes, items.at(id)), pictureOf(recipes, mark)) << items.at(id).at("name");
    constexpr int GOLD = 10001, BOUND_GOLD = 10002;
    EXPECT_EQ(iconPicture(recipes, items.at(BOUND_GOLD)), iconPicture(recipes, items.at(GOLD)));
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
        } else if (id != BOUND_GOLD) {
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
    // A card that pays out a money is a card with the money's own mark upon it, as the bar shows the money; and the
    // bound jade laid on the ground is the bound gold, lock and all.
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
        EXPECT_TRUE(picture.starts_with("icons/drop/") || hasLayer("emoji", {"moneycard"})) << picture;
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
        const auto& layers = recipes.at(fmt::format("icons/drop/{}.png", kind)).layers;
        EXPECT_EQ(pictureOf(layers.at(1)), iconPicture(recipes, item)) << name;
        const auto& [entry, fresh] = moneyOfKind.emplace(kind, name);
        EXPECT_EQ(entry->second, name) << name << " lies on the ground as " << entry->second;
    }
    EXPECT_GT(moneyOfKind.size(), 10U);
}

// A fragment is a shard of what it makes, broken off along a jagged edge, not a piece of a jigsaw or a reel of thread:
// the fragments of the companions, the looks and the garments are shards, and one that is put together into a thing
// is a shard of a thing it makes.
TEST(UiMarks, AFragmentIsAShardOfWhatItMakes) {
    const auto recipes = artSample::allRecipes();
    const auto items = itemsById();
    int fragments = 0;
    for (const auto& [id, item] : items) {
        const std::string name = item.at("name"), use = item.value("itemdes", "");
        const bool makesAThing = use.find("美人") != std::string::npos || use.find("幻化") != std::string::npos ||
                                 use.find("时装") != std::string::npos;
        if (name.find("碎片") == std::string::npos || !makesAThing) continue;
        ++fragments;
        EXPECT_TRUE(iconPicture(recipes, item).ends_with(" shard")) << name;
    }
    EXPECT_GE(fragments, 10);
    std::map<int, std::set<std::string>> shardsOfWhatTheyMake;
    for (const auto& row : artSample::rowsOf("player_combi_data.json")) {
        for (const auto& material : row.at("materials")) {
            if (items.at(material.at("tid")).at("name").get<std::string>().find("碎片") == std::string::npos) continue;
            shardsOfWhatTheyMake[material.at("tid")].insert(iconPicture(recipes, items.at(row.at("id"))) + " shard");
        }
    }
    for (const auto& [fragment, shards] : shardsOfWhatTheyMake) {
        EXPECT_TRUE(shards.contains(iconPicture(recipes, items.at(fragment))))
            << items.at(fragment).at("name").get<std::string>() << " is a shard of nothing it makes";
    }
    EXPECT_GE(shardsOfWhatTheyMake.size(), 5U);
}

// A dungeon's ticket is one picture wherever it shows: the mark beside its count in the dungeons' window is the token
// that the bag shows, on the plate of the token's grade, not a ticket of a modern show.
TEST(UiMarks, ADungeonsTicketMarkIsItsToken) {
    const auto recipes = artSample::allRecipes();
    const auto items = itemsById();
    const auto plateOf = [](const art::Recipe& recipe) { return recipe.layers.front().words(); };
    for (const auto& [item, picture] : ExtraterritorialDupEntranceDefine::DUP_TICKET_PIC) {
        const std::string& icon = "icons/items/" + std::to_string(items.at(item).at("icon").get<int>()) + ".png";
        EXPECT_EQ(plateOf(recipes.at(std::string{picture})), plateOf(recipes.at(icon))) << picture;
    }
}

/// A token of entry or command, by its name: 令, or 令· and its rank.
bool isToken(const std::string& name) {
    return name.ends_with("令") || name.ends_with("令牌") || name.find("令·") != std::string::npos;
}

// A chest is drawn as a chest or a gift, and a token of entry as a token: none of them wears the picture of an ore,
// a book or another material that is no token, so that a chest in an award row or a dungeon's ticket is not taken
// for the ore beside it.
TEST(UiMarks, NoChestOrTokenLooksLikeAMaterial) {
    const auto recipes = artSample::allRecipes();
    const auto items = itemsById();
    std::map<std::string, std::string> materials;
    for (const auto& [id, item] : items) {
        if (item.at("itemkind") == "材料" && !isToken(item.at("name")))
            materials.emplace(iconPicture(recipes, item), item.at("name"));
    }
    int checked = 0;
    for (const auto& [id, item] : items) {
        const std::string name = item.at("name");
        if (item.at("itemkind") != "宝箱" && !(isToken(name) && item.at("itemkind") != "材料")) continue;
        ++checked;
        const auto material = materials.find(iconPicture(recipes, item));
        EXPECT_TRUE(material == materials.end()) << name << " looks like " << material->second;
    }
    EXPECT_GE(checked, 10);
}

// A mount's saddle is a cloth laid over its back, as bright as the mount beneath it: a near-black cloth with its gold
// hem reads as a dark slate strapped to the beast.
TEST(UiMarks, AMountsSaddleIsABrightCloth) {
    constexpr double LEAST_LIGHT = 0.2;
    int saddles = 0;
    for (const auto& [name, recipe] : artSample::allRecipes()) {
        const art::Layer& figure = recipe.layers.front();
        if (figure.kind() != "beast" || !figure.has("saddle")) continue;
        ++saddles;
        const art::Color cloth = figure.color("saddle", "");
        EXPECT_GE(std::max({cloth.r, cloth.g, cloth.b}), LEAST_LIGHT) << name << "'s saddle";
    }
    EXPECT_GE(saddles, 10);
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

/// The signs that a picture shows: its emoji and drawn pictures, and its lettering, in order.
std::set<std::string> signsOf(const art::Recipe& recipe) {
    std::set<std::string> signs;
    for (const art::Layer& layer : recipe.layers) {
        const bool sign =
            layer.kind() == "emoji" || layer.kind() == "badge" || layer.kind() == "icon" || layer.kind() == "caption";
        if (sign && layer.word(0) != "none") signs.insert(layer.word(0));
    }
    return signs;
}

// Each activity of the hall wears a sign of its own, in its row and on its battlefield card: two wars under one red
// flag, or an arena's trophy on another arena's card, read as one activity; and a money's mark on an activity reads as
// what it pays out, as the guild's contribution would on the territory war.
TEST(UiMarks, EachActivityOfTheHallWearsASignOfItsOwn) {
    const auto recipes = artSample::allRecipes();
    const Moneys moneys = moneysOf(recipes, itemsById());
    const std::set<std::string> paying = payingMoneys();
    std::map<std::set<std::string>, std::string> activityOfSigns;
    int pictures = 0;
    for (const auto& row : artSample::rowsOf("activity_all.json")) {
        const std::string name = row.at("name_c");
        std::vector<std::string> shown{fmt::format("icons/playhall/{:03}.png", row.at("icon_res_id").get<int>())};
        if (row.contains("act_icon")) shown.push_back("jpg/battle/" + row.at("act_icon").get<std::string>());
        for (const std::string& picture : shown) {
            ++pictures;
            const auto [entry, fresh] = activityOfSigns.emplace(signsOf(recipes.at(picture)), name);
            EXPECT_EQ(entry->second, name) << picture << " wears the sign of " << entry->second;
            for (const std::string& sign : signsOf(recipes.at(picture))) {
                const auto money = moneys.byPicture.find(sign);
                EXPECT_TRUE(money == moneys.byPicture.end() || paying.contains(money->second))
                    << picture << " of " << name << " wears " << money->second << "'s mark";
            }
        }
    }
    EXPECT_GT(pictures, 15);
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

// A fly-up point that is full wears lights that run round its rim over a ball that stays clear, where a veil of glow
// over the whole ball left a plain pale ball beside the empty ones.
TEST(UiMarks, AFullFlyUpPointWearsLightsRoundItsRim) {
    // The point's ball is 84 across under the middle of its effect's 110.
    constexpr double BALL = 42;
    const art::Recipe effect = artSample::allRecipes().at("effect/70248/70248.csprite");
    for (const double time : {0.0, 0.25, 0.5, 0.75}) {
        const art::Canvas frame = art::paintRecipe(effect, time);
        const art::Point centre = frame.box().center();
        int rimLights = 0;
        double faceCover = 0;
        int face = 0;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                const std::uint32_t pixel = frame.pixels()[y * frame.width() + x];
                const double alpha = (pixel >> 24) / 255.0;
                const double distance = std::hypot(x + 0.5 - centre.x, y + 0.5 - centre.y);
                if (distance < BALL * 0.7) {
                    ++face;
                    faceCover += alpha;
                }
                const double luma =
                    (0.3 * ((pixel >> 16) & 0xff) + 0.59 * ((pixel >> 8) & 0xff) + 0.11 * (pixel & 0xff)) / 255;
                if (std::abs(distance - BALL) < BALL * 0.15 && alpha > 0.6 && luma > 0.6) ++rimLights;
            }
        }
        EXPECT_GT(rimLights, 60) << "bright pixels on the rim at " << time;
        EXPECT_LT(faceCover / face, 0.18) << "how much the effect covers of the ball's face at " << time;
    }
}

/// Calls `look` with the place and the lightness, from 0 to 1, of each solid pixel of a picture.
template <class Look>
void forEachSolidPixel(const art::Canvas& picture, Look look) {
    constexpr std::uint32_t SOLID = 160;
    const auto pixels = picture.pixels();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const std::uint32_t pixel = pixels[y * picture.width() + x];
            const std::uint32_t alpha = pixel >> 24;
            if (alpha < SOLID) continue;
            // The pixels are premultiplied: a channel over the alpha is the colour itself.
            const auto channel = [&](int shift) { return ((pixel >> shift) & 0xff) / static_cast<double>(alpha); };
            look(x, y, 0.3 * channel(16) + 0.59 * channel(8) + 0.11 * channel(0));
        }
    }
}

/// A drawn sign painted alone in a square of a side.
art::Canvas paintedAt(const std::string& sign, int side) {
    return art::paintRecipe(art::parseRecipes(fmt::format("p.png  emoji {0} {1}x{1}", sign, side), "f").front(), 0);
}

// The shoes that fly their wearer read as winged at the size of a task's button: their wing of light feathers above
// the shoe stands out larger than the dark cloth of the shoe, not as a tuft at its heel.
TEST(UiMarks, TheFlyingShoesWingReadsAtTheSizeOfATasksButton) {
    const art::Canvas picture = paintedAt("flyshoes", 40);
    const art::Box ink = picture.inkBox();
    int wing = 0;
    int cloth = 0;
    forEachSolidPixel(picture, [&](int, int y, double luma) {
        if (luma > 0.6 && y < ink.y + ink.h / 2) ++wing;
        if (luma < 0.3) ++cloth;
    });
    EXPECT_GT(wing, cloth * 1.2) << "the wing's light pixels above the shoe against the shoe's dark ones";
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

/// How much lighter, from 0 to 1, the face of a picture is than the plate under it: the badge is painted with and
/// without its picture, and of the pixels that differ, the lighter half is the picture's face (the darker its shadow).
double lightnessAbovePlate(const std::string& badge, const std::string& picture) {
    const auto paint = [&](const std::string& shown) {
        return art::paintRecipe(art::parseRecipes("p.png  badge " + shown + " " + badge, "f").front(), 0);
    };
    const art::Canvas with = paint(picture), without = paint("none");
    const auto luma = [](std::uint32_t pixel) {
        const double alpha = std::max(1U, pixel >> 24);
        return (0.3 * ((pixel >> 16) & 0xff) + 0.59 * ((pixel >> 8) & 0xff) + 0.11 * (pixel & 0xff)) / alpha;
    };
    std::vector<double> lighter;
    for (std::size_t i = 0; i < with.pixels().size(); ++i)
        if (with.pixels()[i] != without.pixels()[i])
            lighter.push_back(luma(with.pixels()[i]) - luma(without.pixels()[i]));
    if (lighter.empty()) return 0;
    std::ranges::sort(lighter, std::greater{});
    lighter.resize(lighter.size() / 2);
    double sum = 0;
    for (const double step : lighter) sum += step;
    return sum / std::max<std::size_t>(1, lighter.size());
}

// The arrows of an exchange or a rebirth stand out from the enamel of their badge, orange or purple, at the size the
// formation's cells show them: not brass on orange, a shade apart.
TEST(UiMarks, TheArrowsOfAnExchangeStandOutFromTheirBadge) {
    int checked = 0;
    forEachEmojiLayer([&](const art::Layer& layer, const art::Recipe& recipe, const std::string&) {
        if (layer.kind() != "badge" || layer.word(0, "") != "cycle") return;
        ++checked;
        EXPECT_GT(lightnessAbovePlate(layer.word(1) + " 40x40", "cycle"), 0.08) << recipe.name;
    });
    EXPECT_GE(checked, 2);
}

// Items that show one picture are things of one kind, such as two swords of one grade: a token of the realms is not
// drawn as a strengthening stone, a talisman as a book of skills, an artifact as a medal, nor a look's fragment as
// the look itself. An item that gives a companion shows her face, as her card does.
TEST(UiMarks, ItemsThatShareAPictureAreThingsOfOneKind) {
    const auto items = itemsById();
    const auto kind = [](const nlohmann::json& row) {
        return std::pair{row.value("type", 0), row.value("subtype", 0)};
    };
    int shared = 0;
    for (const auto& [id, item] : items) {
        const int icon = item.at("icon");
        if (icon == id || item.at("itemkind") == "美人") continue;
        const auto owner = items.find(icon);
        if (owner == items.end()) continue;
        ++shared;
        EXPECT_EQ(kind(item), kind(owner->second)) << item.at("name").get<std::string>() << " wears the picture of "
                                                   << owner->second.at("name").get<std::string>();
    }
    EXPECT_GT(shared, 0);
}

// Every gem is a cut gem of its colour, in the bag and in its hole, whatever it strengthens: the elements' gems bear
// their element's sign, or a shield for those that ward it off.
TEST(UiMarks, EveryGemIsACutGem) {
    const auto recipes = artSample::allRecipes();
    int gems = 0;
    for (const auto& [id, item] : itemsById()) {
        if (item.at("itemkind") != "宝石") continue;
        ++gems;
        const std::string name = item.at("name");
        EXPECT_TRUE(iconPicture(recipes, item).starts_with("gem ")) << name;
        const auto hole = recipes.find("icons/gem/" + std::to_string(id) + ".png");
        ASSERT_NE(hole, recipes.end()) << name;
        EXPECT_EQ(hole->second.layers.front().kind(), "gem") << name;
    }
    EXPECT_GT(gems, 40);
}

// A formation's combined attack wears the sign its name calls up: a spell's six-pointed star for 天罡, the disc of
// light and dark for 阴阳, the eight trigrams for 乾坤, the seven stars of the Dipper for 北斗 and crossed swords for
// the sword array 诛仙; not a bow, a feather, a swan or a shield. The formation's own button, in the companions' array
// and its tip, wears the same sign, so that one formation has one sign.
TEST(UiMarks, AFormationsCombinedAttackWearsTheSignOfItsName) {
    const auto recipes = artSample::allRecipes();
    const std::map<std::string, std::string> signs{{"天罡合击", "hexagram"},
                                                   {"阴阳合击", "taiji"},
                                                   {"乾坤合击", "bagua"},
                                                   {"北斗合击", "dipper"},
                                                   {"诛仙合击", "⚔"}};
    std::map<int, std::string> skillSigns;
    for (const auto& skill : artSample::rowsOf("skill.json")) {
        const auto sign = signs.find(skill.value("name", ""));
        if (sign == signs.end()) continue;
        skillSigns[skill.at("id")] = pictureOf(recipes, "icons/skills/" + skill.at("icon").get<std::string>() + ".png");
        EXPECT_EQ(skillSigns[skill.at("id")], sign->second) << sign->first;
    }
    EXPECT_EQ(skillSigns.size(), signs.size());
    int position = 0;
    for (const auto& formation : artSample::rowsOf("formation_data.json")) {
        ++position;
        EXPECT_EQ(pictureOf(recipes, fmt::format("img_formation{}.png", position)), skillSigns[formation.at("skill")])
            << formation.at("name").get<std::string>();
    }
    EXPECT_EQ(position, 5);
}

}  // namespace
