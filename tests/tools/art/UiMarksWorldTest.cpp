// The pictures of the windows are the world's own: drawn signs, not the emoji font's keys, and things of its land.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "ArtSample.h"
#include "UiMarks.h"

namespace {

using namespace uiMarks;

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
         "skillexp",    "xinfaexp",    "dumplings", "warmerit", "necklace"},
        0.85);
}

// A pill (an item named 丹) is one of the world's elixirs: the alchemist's gourd, the pill of growth or pills in a
// dish, never a fruit or a nut to eat, a lotus, a chemist's test tube or flask, the cup of the enlightenment tea, nor
// the beast or bird it raises drawn alone; and the mount page's pill buttons and the step-jump prompt show the very
// pills they use.
TEST(UiMarks, EveryPillIsAnElixirOfTheWorld) {
    const std::set<std::string> elixirs{"gourd", "pill", "pills", "sprout"};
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
        const std::string drawn = recipe->second.layers.front().word(0, "");
        EXPECT_TRUE(elixirs.contains(drawn.substr(0, drawn.find('-')))) << name;
    }
    EXPECT_GT(pills, 20);
    for (const auto& [button, item] : {std::pair{"img_horsegrow.png", 2110001},
                                       {"img_horsequality.png", 2120001},
                                       {"img_wingsgrow.png", 2130001},
                                       {"img_wingsquality.png", 2140001},
                                       {"img_jumpMount.png", 1050003},
                                       {"img_jumpWing.png", 1050002},
                                       {"img_jumpMountHigh.png", 1050001}}) {
        EXPECT_EQ(wordsOf(button), wordsOf(fmt::format("icons/items/{}.png", item))) << button;
    }
}

// The elixirs stand whole in their place and fill most of it.
TEST(UiMarks, TheElixirsStandWholeInTheirPlace) {
    expectWholeAndCentred({"gourd", "pill", "pills", "pill-rebirth", "pills-barrier", "sprout", "vial"}, 0.75);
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

}  // namespace
