// The signs of the activities, the formations and the powers are their own and read at the size they are shown at.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "ArtSample.h"
#include "UiMarks.h"

namespace {

using namespace uiMarks;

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

std::vector<std::string> piecesOf(const std::string& list) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        pieces.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// A way to get of the rush ranks wears one sign wherever a window lists it, and the sign of where it leads as the HUD's
// button for that window wears it: the shop as a lantern in one list and a scroll in the next, the god pets as the
// gold's gem, the bonds as the bosses' dragon or the forge as a gift read as other places.
TEST(UiMarks, AWayToGetWearsTheSignOfWhereItLeadsWhereverItIsListed) {
    const auto recipes = artSample::allRecipes();
    std::map<std::string, std::set<std::string>> signsOfWay;
    const auto list = [&](const nlohmann::json& names, const nlohmann::json& icons) {
        const auto nameList = piecesOf(names.get<std::string>());
        const auto iconList = piecesOf(icons.get<std::string>());
        ASSERT_EQ(nameList.size(), iconList.size()) << names;
        for (std::size_t at = 0; at < nameList.size(); ++at)
            signsOfWay[nameList[at]].insert(pictureOf(recipes, fmt::format("openServiceIcon00{}.png", iconList[at])));
    };
    // A row lists its ways, or the first of its targets does.
    for (const char* table : {"merge_rank_activity_cfg.json", "rank_activity_cfg.json"}) {
        for (const auto& row : artSample::rowsOf(table)) {
            const auto& ways = row.contains("get_image") ? row : row.at("target").front();
            list(ways.at("get_des"), ways.at("get_image"));
        }
    }
    // The development server's panels list theirs too.
    const auto serverData = [](const char* file) {
        return nlohmann::json::parse(
            readFile((artSample::CONTENT / ".." / "tools" / "devserver" / "data" / file).string()).value());
    };
    const auto races = serverData("speed_ranks.json");
    for (const auto& race : races.at("races")) list(race.at("links").at("des"), race.at("links").at("image"));
    const auto consume = serverData("merge_activities.json").at("consume");
    list(consume.at("get_des"), consume.at("get_image"));

    for (const auto& [way, signs] : signsOfWay) EXPECT_EQ(signs.size(), 1U) << way << " wears " << signs.size();
    const std::map<std::string, std::string> buttonOfWay{
        {"元宝商城", "hud_btnMall.png"},    {"绑元商城", "hud_btnMall.png"},
        {"活动商店", "hud_btnMall.png"},    {"战力商店", "hud_btnMall.png"},
        {"美人培养", "hud_btnGirl.png"},    {"美人", "hud_btnGirl.png"},
        {"神宠", "hud_btnGodPet.png"},      {"羁绊", "hud_btnFetters.png"},
        {"美人首领", "hud_btnBoss.png"},    {"极限副本", "hud_btnDup.png"},
        {"美人副本", "hud_btnGirlDup.png"}, {"帮派任务", "hud_btnGuild.png"},
        {"装备强化", "hud_btnForge.png"},   {"角色属性", "hud_btnChar.png"},
        {"四日狂欢", "hud_btnRevelry.png"}, {"七日庆典", "hud_btnOpenSeverCelebrate.png"}};
    for (const auto& [way, button] : buttonOfWay) {
        ASSERT_TRUE(signsOfWay.contains(way)) << way;
        EXPECT_EQ(*signsOfWay.at(way).begin(), pictureOf(recipes, button)) << way;
    }
    const std::string gold = pictureOf(recipes, "img_money.png");
    for (const auto& [way, signs] : signsOfWay) {
        const bool paid = way.find("充值") != std::string::npos || way.find("抢购") != std::string::npos;
        EXPECT_TRUE(paid || !signs.contains(gold)) << way << " wears the gold's gem";
    }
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
