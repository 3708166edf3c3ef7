// The boss family from the HUD: a boss followed from its window, fought on its floor to its fall, the kill in its
// record and its drops among the gifts, and the followed boss's return announced by the window of those followed.
#include <algorithm>

#include <fmt/format.h>

#include "live/support/PlayThrough.h"
#include "schema/boss_family_config.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/model/BossFamilyModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

namespace {

constexpr int FAMILY_FIRST_FLOOR = 5312;
/// The common boss of the first floor that stands nearest its entrance.
constexpr int FAMILY_NEAR_BOSS = 540116;
/// A killed boss comes back after three minutes of the game clock.
constexpr int RETURN_SECONDS = 240;

BossFamilyModel& family() {
    return BossFamilyController::getModel();
}

/// The boss's place, from 0, in the floor's list of the family's window.
int listPlaceOf(int tid) {
    const auto& bosses = family().getBossListByMapId(FAMILY_FIRST_FLOOR);
    const auto found = std::ranges::find_if(bosses, [tid](const FloorBoss& boss) { return boss.row->tid == tid; });
    if (found == bosses.end()) fail(fmt::format("the first floor has no boss {}", tid));
    return static_cast<int>(found - bosses.begin());
}

bool isKilled(int tid) {
    return family().getBoss(tid) && !family().isBossAlive(tid);
}

}  // namespace

TEST_F(PlayThrough, AFollowedBossOfTheFamilyFallsItsKillIsRecordedItsDropsListedAndItsReturnAnnounced) {
    gm("level 60");
    playWhatComes();
    // The boss by the entrance, on the first floor's page of the family's window.
    const auto chooseTheBoss = [this] {
        tapHud("btnBoss");
        tapTab("BossFamilyView");
        click("pgvTabs/0");
        advance(0.5s);
        click(fmt::format("pgvBossList/{}", listPlaceOf(FAMILY_NEAR_BOSS)));
    };

    // The player follows it.
    chooseTheBoss();
    EXPECT_FALSE(isVisible("widgetCheckbox/check"));
    click("widgetCheckbox");
    waitFor("TipDialogView");
    click("btn_sure");
    awaitThat("the follow", [] { return family().isFollowed(FAMILY_NEAR_BOSS); });
    EXPECT_TRUE(isVisible("widgetCheckbox/check"));
    EXPECT_TRUE(isVisible(fmt::format("pgvBossList/{}/imgFollowIcon", listPlaceOf(FAMILY_NEAR_BOSS))));

    // The followed bosses' window leads to it: onto its floor and up to it, where the fight begins by itself.
    click("btnAttentionList");
    waitFor("BossFamilyFollowView");
    ASSERT_TRUE(isVisible("lvFollow/0"));
    EXPECT_FALSE(isVisible("wtNothing"));
    EXPECT_EQ(textOf("lvFollow/0/labTime"), "已刷新");
    click("lvFollow/0/btnGo");
    awaitThat("the first floor", [this] { return standsIn(MapTypeUtil::isInBossFamily) && isInGame(); });
    EXPECT_EQ(MainPlayData::get().mapId, FAMILY_FIRST_FLOOR);
    awaitFight("the boss's fall", [] { return isKilled(FAMILY_NEAR_BOSS); });
    awaitThat("the kill's drops", [] { return !family().getAllKillBoss().empty(); });
    backToHud();

    // The trace's drops button lists the kill, at the time the player made it, with what it paid.
    click("btnViewDrop");
    waitFor("BossFamilyTotalGift");
    ASSERT_TRUE(isVisible("lvBoss/0"));
    EXPECT_FALSE(isVisible("wtNothing"));
    EXPECT_NE(textOf("lvBoss/0/labInfo").find(':'), std::string::npos) << "the time of the player's own kill";
    EXPECT_TRUE(isVisible("lvBoss/0/lvGift/giftRow/0"));
    backToHud();

    // When the boss comes back the followed bosses' window opens by itself and lights its row for three seconds,
    // even as other bosses that the fight felled come back beside it.
    awaitFight(
        "the window of the boss's return", [] { return game().ui().isOpened("BossFamilyFollowView"); }, RETURN_SECONDS);
    EXPECT_TRUE(family().isBossAlive(FAMILY_NEAR_BOSS));
    EXPECT_TRUE(isVisible("lvFollow/0/imgLight"));
    backToHud();

    // Off the floor, the family's window keeps the kill in the boss's record, under the player's name.
    click("btnExit");
    clickIfReachable("btn_sure");
    awaitThat("the way back", [this] { return !MapTypeUtil::isInBossFamily() && isInGame(); });
    advance(1s);  // the HUD's buttons come back
    backToHud();
    chooseTheBoss();
    click("btnKillRecord");
    waitFor("BossFamilyKillRecord");
    ASSERT_TRUE(isVisible("lvRecord/0"));
    EXPECT_FALSE(isVisible("labShowWhenEmpty"));
    EXPECT_EQ(textOf("lvRecord/0/labKiller"), MainPlayData::get().getPlayerName());
    backToHud();
}
