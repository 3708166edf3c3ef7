/*
 * Checks the holy shields from the model's arithmetic up to the window that shows it. Records
 * arrive as a whole list by SC_AEGIS_PANEL or as single changes by the activate, upgrade, break
 * and star answers, and the model reckons attributes, costs and notices from them and from the
 * bag. The window tests follow the same path by clicks, so several numbers they expect are the
 * ones worked out in the model tests.
 */
#include "Growing.h"
#include "protocol/PetProtocol.h"
#include "support/Heard.h"
#include "zelgame/holyShield/HolyShieldController.h"
#include "zelgame/holyShield/model/HolyShieldModel.h"
#include "zelgame/holyShield/view/HolyShieldView.h"
#include "zelgame/holyShield/view/HolyShildeUpgradeView.h"
#include "zelgame/moduleNotifi/ModuleNotifiEvents.h"

namespace {

class HolyShields : public Growing {
protected:
    static constexpr int SEAL = 2520001;
    static constexpr int ESSENCE = 2530001;
    static constexpr int BREAK_STONE = 2530002;

    static HolyShieldModel& model() { return HolyShieldController::getModel(); }
    // Sends a list that holds just this shield, so a test can call it again to put another state
    // in place.
    void own(HolyShieldRecord shield) { receive(SC_AEGIS_PANEL{{shield}}); }
    static std::vector<std::int64_t> valuesOf(const std::vector<AttrEntry>& attributes) {
        std::vector<std::int64_t> values;
        for (const AttrEntry& attribute : attributes) values.push_back(attribute.value);
        return values;
    }
};

// Shield 1 is not owned at first and yields its base values whatever level and star are asked for.
// Once owned, five stars add 30%: 360 * 1.3 = 468. One break adds 750 to the first value, 360 +
// 750 = 1110, with the level left out of the argument and so taken from the owned record.
TEST_F(HolyShields, AttributesAddLevelAndBreaksAndRiseWithStars) {
    using testing::ElementsAre;
    EXPECT_THAT(valuesOf(model().getTotalAddAttr(1, {.level = 50, .star = 5})), ElementsAre(360, 180, 6000, 200));
    // The weighted sum is 1800 + 900 + 1500 + 1200 = 5400, and seven times that is 37800, the gain
    // the activation window shows further down.
    EXPECT_EQ(model().getTotalAddFight(1), 7 * (360 * 5 + 180 * 5 + 6000 / 4 + 200 * 6));
    own({.id = 1, .level = 1, .star = 5});
    EXPECT_THAT(valuesOf(model().getTotalAddAttr(1)), ElementsAre(468, 234, 7800, 260));
    EXPECT_THAT(valuesOf(model().getTotalAddAttr(1, {.breaks = 1, .star = 0})), ElementsAre(1110, 555, 21000, 1200));
    // The step from level 1 to 2 raises two of the values, and the gains list holds those two
    // alone.
    own({.id = 1, .level = 2});
    EXPECT_THAT(valuesOf(model().getLastLevelGains(1)), ElementsAre(31, 1240));
}

// A break is due once the level reaches 20 * (breaks + 1): 20 with none done, 100 with four. Until
// then, or right after the break, the cost is essence. At level 120 with five breaks nothing is
// left to pay for, so there is no cost.
TEST_F(HolyShields, ABreakFallsDueEveryTwentyLevels) {
    const std::tuple<int, int, std::optional<ItemCost>> cases[] = {
        {19, 0, {{ESSENCE, 19}}}, {20, 0, {{BREAK_STONE, 40}}},   {20, 1, {{ESSENCE, 19}}},
        {120, 5, std::nullopt},   {100, 4, {{BREAK_STONE, 150}}},
    };
    for (const auto& [level, breaks, cost] : cases) {
        own({1, level, breaks, 0});
        EXPECT_EQ(model().getLevelCost(1), cost) << level << " " << breaks;
    }
}

TEST_F(HolyShields, MaterialsRaiseTheNotices) {
    own({.id = 1, .level = 1});
    // Has to listen before the bag changes, since the notices are sent in answer to that change.
    const Heard<Event::MODULE_OPRATE_NOTIFICATION> notices;
    hold(SEAL, 10);
    std::map<int, bool> shown;
    // A later notice for the same function overwrites the earlier one, so the last word counts.
    // The at() calls below throw on a missing key, so the two false notices must really have been
    // sent.
    for (const auto& notice : notices) shown[notice.funId] = notice.show;
    EXPECT_FALSE(shown.at(FuncId::HolyShieldActive));
    EXPECT_TRUE(shown.at(FuncId::HolyShieldUpStar));
    EXPECT_FALSE(shown.at(FuncId::HolyShieldUpLevel));
}

TEST_F(HolyShields, RefusalsAndUnknownShieldsChangeNothingAndLoginForgetsAll) {
    receive(SC_AEGIS_PANEL{{{.id = 1, .level = 5}, {.id = 99, .level = 5}}});
    receive(SC_AEGIS_ACTIVATE{.id = 77, .level = 1});
    receive(SC_AEGIS_STAR{.id = 2, .star = 1});
    // The packet names level 6, but its result marks a refusal, so the shield stays at 5 and the
    // reason is shown instead of the upgrade window.
    receive(SC_AEGIS_UPGRADE{.result = 3, .id = 1, .level = 6});
    advance(0.5s);
    EXPECT_TRUE(showsText("未突破"));
    EXPECT_FALSE(isOpen<HolyShildeUpgradeView>());
    EXPECT_EQ(model().getShieldInfo().size(), 1U);
    EXPECT_EQ(model().getShieldInfoById(1)->level, 5);
    game().doBackLogin();
    EXPECT_TRUE(model().getShieldInfo().empty());
}

TEST_F(HolyShields, ActivationNeedsItsSealsAndShowsWhatWasGained) {
    hold(SEAL, 9);
    HolyShieldController::get().openEnter();
    advance(1s);
    inspect<HolyShieldView>("locked");
    click("btnActivate");
    advance(0.5s);
    EXPECT_TRUE(showsText("不足"));
    EXPECT_TRUE(sent<CS_AEGIS_ACTIVATE>().empty());
    tap({5, 5});

    // The window stays open while the tenth seal arrives, so its count must follow the bag by
    // itself.
    hold(SEAL, 10);
    EXPECT_EQ(textOf("wtActivate/costCount"), "10/10");
    click("btnActivate");
    EXPECT_EQ(lastSent<CS_AEGIS_ACTIVATE>().id, 1);
    receive(SC_AEGIS_ACTIVATE{.id = 1, .level = 1});
    advance(3s);
    EXPECT_EQ(textOf("powerAdd"), "37800");
    inspect<HolyShildeUpgradeView>("activated");
    click("btnClose");
    EXPECT_TRUE(isVisible("btnUpGrade"));
}

// The window opens on a shield not yet owned; the list that brings it at level 5 must swap the
// buttons without reopening.
TEST_F(HolyShields, AWholeNewListRedrawsTheOpenWindow) {
    HolyShieldController::get().openEnter();
    advance(1s);
    EXPECT_TRUE(isVisible("btnActivate"));
    receive(SC_AEGIS_PANEL{{{.id = 1, .level = 5}}});
    step();
    EXPECT_FALSE(isVisible("btnActivate"));
    EXPECT_TRUE(isVisible("btnUpGrade"));
    EXPECT_EQ(textOf("wtLevel"), "5级");
}

TEST_F(HolyShields, ThePagesFollowLevelsBreaksAndStars) {
    // Positional order is id, level, breaks, star. Shield 1 is one level short of its first break,
    // shield 3 is complete.
    receive(SC_AEGIS_PANEL{{{1, 19, 0, 0}, {3, 120, 5, 5}}});
    hold(ESSENCE, 30);
    hold(BREAK_STONE, 40);
    HolyShieldController::get().openEnter();
    advance(1s);
    inspect<HolyShieldView>("level");
    click("btnUpGrade");
    click("btnUpGrade");
    EXPECT_EQ(sent<CS_AEGIS_UPGRADE>().size(), 1U) << "a second tap before the answer would pay for a second level";
    EXPECT_EQ(lastSent<CS_AEGIS_UPGRADE>().id, 1);
    // Level 20 with no break done makes the break due, so the page turns from essence to break
    // stones, of which 40 are needed and held.
    receive(SC_AEGIS_UPGRADE{.id = 1, .level = 20});
    advance(3s);
    EXPECT_EQ(textOf("wtUpgrade/costCount"), "40/40");
    click("btnBreak");
    EXPECT_EQ(lastSent<CS_AEGIS_BREAK>().id, 1);
    receive(SC_AEGIS_BREAK{.id = 1, .break_times = 1});
    step();
    // What the first break adds to the first attribute: 1110 - 360.
    EXPECT_EQ(textOf("labAdd"), "750");
    click("btnClose");

    click("btnSkill");
    hold(SEAL, 10);
    EXPECT_EQ(textOf("wtUpStar/costCount"), "10/10");
    inspect<HolyShieldView>("star");
    click("btnUpGradeStar");
    EXPECT_EQ(lastSent<CS_AEGIS_STAR>().id, 1);
    receive(SC_AEGIS_STAR{.id = 1, .star = 1});
    advance(1s);
    EXPECT_EQ(textOf("blabAddValue"), "6%");
    inspect<HolyShildeUpgradeView>("star");
    click("btnClose");

    // Pages count from 0, so page 2 is shield 3. Its five stars give 5 * 6% = 30%, and with no
    // star left to gain the button is gone.
    click("pgvShield/2");
    EXPECT_EQ(textOf("blabAddPer"), "+30%");
    EXPECT_FALSE(isVisible("btnUpGradeStar"));
    click("btnNature");
    advance(1s);
    EXPECT_TRUE(showsText("120级属性"));
    inspect<HolyShieldView>("full");
}

}  // namespace
