/*
 * Puts a player into the world and feeds him the bosses' state by server messages, then checks the
 * windows that follow, announce, record and trace them. Boss lists and player information arrive
 * separately, and much of what is shown needs both, such as the follow window and the notices.
 * Returns, warnings and drop cards run on the clock, so the tests advance it to either side of
 * each limit.
 */
#include "core/GameConsts.h"
#include "core/GameMode.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/ui/StatePicture.h"
#include "protocol/BossFamilyProtocol.h"
#include "protocol/ConvoyProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "protocol/PropsProtocol.h"
#include "support/InWorld.h"
#include "support/LongNames.h"
#include "support/RowLook.h"
#include "texts/bossFamily.h"
#include "texts/common.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/model/BossFamilyModel.h"
#include "zelgame/bossFamily/model/constData/BossFamilyConst.h"
#include "zelgame/bossFamily/topics/BossFamilyMapWatch.h"
#include "zelgame/bossFamily/view/BossFamilyFollowView.h"
#include "zelgame/bossFamily/view/BossFamilyKillRecord.h"
#include "zelgame/bossFamily/view/BossFamilyNoticeView.h"
#include "zelgame/bossFamily/view/BossFamilyRareGetView.h"
#include "zelgame/bossFamily/view/BossFamilyResultView.h"
#include "zelgame/bossFamily/view/BossFamilyTotalGift.h"
#include "zelgame/bossFamily/view/BossFamilyTraceView.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"

namespace {

using namespace std::chrono_literals;

constexpr int FLOOR = 5312;
constexpr engine::Vec2 ENTRY{1400, 400};
// Bosses of the first floor are written as an offset from this one; FIRST + 7 is the floor's super
// boss.
constexpr int FIRST = 540110;
constexpr int RARE = 2340001, SUPER_RARE = 2340002;

// A boss that is away comes back 90 s after the call, and the waits in the notice tests are
// measured against that. Health is full in both states.
BossFamilyBossRecord boss(int tid, bool alive, std::vector<BossKillEntry> kills = {}) {
    return {.tid = tid,
            .is_live = alive ? 1 : 0,
            .refresh_time = alive ? 0 : GameData::get().getServerTime() + 90,
            .hp = 1000,
            .max_hp = 1000,
            .kill_record_list = std::move(kills)};
}

class BossFloor : public InWorld {
protected:
    // Level and place are set in the constructor, so they stand before a test's body begins. The
    // level matters where a boss is too far below the player to give loot.
    BossFloor() {
        player.level = 45;
        startAt(FLOOR, ENTRY);
    }

    // Lets 1.1 s pass before looking, so a false answer also means that the message didn't come
    // within that time.
    bool isTold(std::string_view part) {
        advance(1100ms);
        return showsText(part);
    }

    // The id serves as the bag position too, so drops in one update need different ids.
    ItemRecord drop(std::int64_t id, int tid, std::vector<std::int64_t> params) {
        return {.id = id, .tid = tid, .count = 1, .pos = static_cast<int>(id), .params = std::move(params)};
    }
};

// The window needs the boss list and the follow list, in whichever message comes last. It opens by
// itself once after login; later a followed boss that returns opens it again and flashes.
TEST_F(BossFloor, TheFollowWindowOpensOnceAfterLoginWhenAFollowedBossIsAlive) {
    receive(SC_BOSS_FAMILY_BOSS_LIST{.list = {boss(FIRST, true), boss(FIRST + 1, false)}});
    EXPECT_FALSE(isOpen<BossFamilyFollowView>()) << "the player's information is still to come";
    receive(SC_BOSS_FAMILY_PLAYER_INFO{.times = 2, .follow_list = {FIRST + 1, FIRST}});
    step();
    ASSERT_TRUE(isOpen<BossFamilyFollowView>());
    inspect<BossFamilyFollowView>();
    close<BossFamilyFollowView>();
    receive(SC_BOSS_FAMILY_BOSS_LIST{.list = {boss(FIRST, true), boss(FIRST + 1, false), boss(FIRST + 2, false)}});
    step();
    EXPECT_FALSE(isOpen<BossFamilyFollowView>()) << "once a login";

    receive(SC_BOSS_FAMILY_BOSS_UPDATE{.boss = boss(FIRST + 1, true)});
    step();
    ASSERT_TRUE(isOpen<BossFamilyFollowView>()) << "a followed boss came back";
    EXPECT_EQ(view<BossFamilyFollowView>().flashingBoss(), FIRST + 1);
    // FIRST + 2 is not on the follow list, so its return must not take the flash from FIRST + 1.
    receive(SC_BOSS_FAMILY_BOSS_UPDATE{.boss = boss(FIRST + 2, true)});
    step();
    EXPECT_EQ(view<BossFamilyFollowView>().flashingBoss(), FIRST + 1) << "a boss that is not followed came back too";
    // The flash lasts three seconds; 0 means that no boss is flashing.
    advance(3100ms);
    EXPECT_EQ(view<BossFamilyFollowView>().flashingBoss(), 0);
}

TEST_F(BossFloor, AFollowListOfManyBossesScrollsOnWholeRows) {
    // Bosses of two floors followed, alive and away.
    constexpr int SECOND_FLOORS_FIRST = 540120;
    const std::vector<int> followed{
        FIRST, FIRST + 1, FIRST + 2, SECOND_FLOORS_FIRST, SECOND_FLOORS_FIRST + 1, SECOND_FLOORS_FIRST + 2};
    std::vector<BossFamilyBossRecord> bosses;
    // Even places are alive and odd ones away, so both kinds of row mix across the two floors.
    for (std::size_t at = 0; at < followed.size(); ++at) bosses.push_back(boss(followed.at(at), at % 2 == 0));
    receive(SC_BOSS_FAMILY_BOSS_LIST{.list = bosses});
    receive(SC_BOSS_FAMILY_PLAYER_INFO{.times = 2, .follow_list = followed});
    step();
    ASSERT_TRUE(isOpen<BossFamilyFollowView>());
    inspectThroughList<BossFamilyFollowView>("lvFollow", "many");
}

TEST_F(BossFloor, ArrivingForcesTheFightModeAndARareDropRisesAsACard) {
    constexpr int SECOND_FLOORS_FIRST = 540120;
    receive(SC_BOSS_FAMILY_BOSS_LIST{.list = {boss(SECOND_FLOORS_FIRST, true), boss(SECOND_FLOORS_FIRST + 1, true),
                                              boss(SECOND_FLOORS_FIRST + 2, false)}});
    // FLOOR + 1 is the second floor's map. Arriving there starts the watch, which asks the server
    // for the fight mode.
    changeMap(FLOOR + 1, ENTRY);
    EXPECT_TRUE(BossFamilyMapWatch::get().isChecking());
    EXPECT_EQ(lastSent<CS_PLAYER_CHANGE_PKMODE>().pk_mode, GameConsts::PK_MODE_FORECE);
    EXPECT_TRUE(isTold("已切换为强制模式"));

    // A floor's rare treasure twice, and between them the heart that only its super boss drops.
    receive(SC_BAG_UPDATE{.bag_kind = 1, .updates = {drop(1, RARE, {}), drop(2, SUPER_RARE, {}), drop(3, RARE, {})}});
    step();
    ASSERT_TRUE(isOpen<BossFamilyRareGetView>());
    advance(1s);
    // Cards stack upward as new ones arrive: with three, the oldest stands two card heights up and
    // the newest at 0.
    const auto heights = view<BossFamilyRareGetView>().cardHeights();
    ASSERT_EQ(heights.size(), 3U);
    EXPECT_FLOAT_EQ(heights.at(0), 2 * BossFamilyRareGetView::CARD_HEIGHT) << "the oldest on top";
    EXPECT_FLOAT_EQ(heights.at(2), 0);
    EXPECT_FALSE(isVisible("labFight")) << "a treasure has no fight value to show";
    inspect<BossFamilyRareGetView>();
    // Together with the second before, this makes 3.1 s since the drops came.
    advance(2100ms);
    EXPECT_FALSE(isOpen<BossFamilyRareGetView>()) << "each goes three seconds after it came";
}

TEST_F(BossFloor, AttackingWithoutStaminaWarnsUntilAPurchaseTakesTheWarningBack) {
    changeMap(FLOOR + 1, ENTRY);
    receive(SC_BOSS_FAMILY_PLAYER_INFO{.times = 0});
    // The attack is repeated on each look until the warning shows.
    advanceUntil([this] {
        hero().doAttack(hero().getStartNormalSkillId(), std::nullopt);
        return this->showsText("归属次数已用完");
    });
    // One more time to own a boss. The warning already on screen goes at once, and the attack
    // further down brings no new one.
    receive(SC_BUY_AWARD_PHYSICAL{.times = 1, .buy_times = 1});
    advance(0.5s);
    EXPECT_FALSE(showsText("归属次数已用完")) << "the stamina bought while it showed";
    EXPECT_TRUE(showsText("购买成功"));
    advance(1.1s);
    hero().doAttack(hero().getStartNormalSkillId(), std::nullopt);
    EXPECT_FALSE(isTold("归属次数已用完"));
}

TEST_F(BossFloor, DropsThatNameABossOpenItsResultTwoSecondsLater) {
    // The first parameter is the floor and the last one the boss. Both drops name the same boss,
    // whose name the result then shows.
    receive(SC_BAG_UPDATE{
        .bag_kind = 1,
        .updates = {drop(5, 2030001, {FLOOR, 1389, 4348, FIRST}), drop(6, 2060001, {FLOOR, 1389, 4348, FIRST})}});
    advance(1500ms);
    EXPECT_FALSE(isOpen<BossFamilyResultView>());
    advance(600ms);
    ASSERT_TRUE(isOpen<BossFamilyResultView>());
    inspect<BossFamilyResultView>();
    EXPECT_TRUE(showsText("石魈的掉落"));
}

// An award holds no killer or time of its own. Both come from the kill record with the same
// mon_id, so the boss list has to be there as well as the awards.
TEST_F(BossFloor, TheKillAwardsNameOwnKillsByTheirTimeAndOthersAsPickedUp) {
    const std::int64_t midnight = Time::getZeroTime(GameData::get().getServerTime());
    receive(SC_BOSS_FAMILY_BOSS_LIST{
        .list = {boss(FIRST, true,
                      {{.mon_id = "k1", .kill_time = midnight + 3600, .killer_id = MainPlayData::get().getPlayerId()}}),
                 boss(FIRST + 7, true, {{.mon_id = "k2", .kill_time = midnight + 60, .killer_id = "other"}})}});
    receive(SC_BOSS_FAMILY_PLAYER_INFO{
        .award_list = {{.mon_id = "k1", .mon_tid = FIRST, .items = {{.tid = 2030001, .count = 3}}},
                       {.mon_id = "k2",
                        .mon_tid = FIRST + 7,
                        .items = {{.tid = 10012, .count = 900, .color = 3}, {.tid = 2060001, .count = 1}}}}});
    BossFamilyController::get().openBossFamilyTotalGift();
    step();
    inspect<BossFamilyTotalGift>();
    EXPECT_NEAR(view<BossFamilyTotalGift>().getRootWidget()->getMaskColor().a, 0.7, 0.01) << "the map behind darkens";
    EXPECT_EQ(textOf("lvBoss/0/labInfoCaption") + textOf("lvBoss/0/labInfo"), "获得方式拾取")
        << "drops of another's kill";
    EXPECT_EQ(textOf("lvBoss/1/labInfoCaption") + textOf("lvBoss/1/labInfo"), "击杀于01:00:00") << "the player's own";
}

// The boss is known and has no kills, which must leave the label and the heading but no rows.
TEST_F(BossFloor, AKillRecordWithoutKillsShowsOnlyItsEmptyLabel) {
    receive(SC_BOSS_FAMILY_BOSS_LIST{.list = {boss(FIRST, true)}});
    BossFamilyController::get().openBossFamilyKillRecord(FIRST);
    step();
    inspect<BossFamilyKillRecord>();
    EXPECT_TRUE(isVisible("labShowWhenEmpty"));
    EXPECT_TRUE(showsText("石魈击杀记录"));
}

TEST_F(BossFloor, AKillRecordOfManyKillsScrollsOnWholeRowsUnderItsHeads) {
    std::vector<BossKillEntry> kills;
    constexpr int KILLS = 14;
    const std::int64_t dayStart = Time::getZeroTime(GameData::get().getServerTime());
    for (int kill = 0; kill < KILLS; ++kill) {
        // Starts at 23:59:58 and goes back 4321 s a kill. The fourteenth falls on 08:23:45, so all
        // of them stay within one day.
        kills.push_back({.mon_id = std::to_string(FIRST),
                         .kill_time = dayStart + 23 * 3600 + 59 * 60 + 58 - kill * 4321,
                         .killer_id = std::to_string(700 + kill),
                         .killer_name = LongNames::player(static_cast<std::size_t>(kill))});
    }
    receive(SC_BOSS_FAMILY_BOSS_LIST{.list = {boss(FIRST, false, kills)}});
    BossFamilyController::get().openBossFamilyKillRecord(FIRST);
    step();
    EXPECT_FALSE(isVisible("labShowWhenEmpty"));
    EXPECT_EQ(textOf("lvRecord/0/labTime"), "23:59:58");
    EXPECT_EQ(textOf("lvRecord/0/labKiller"), LongNames::player(0));
    inspectThroughList<BossFamilyKillRecord>("lvRecord", "many");
}

// The button follows the clock: after 91 s the return time has passed, and it is enabled without
// any update from the server. The reply that cancels the following then closes the notice.
TEST_F(BossFloor, TheNoticeOfAFollowedBossCountsToItsReturnAndThenLeadsToIt) {
    receive(SC_BOSS_FAMILY_BOSS_LIST{.list = {boss(FIRST, false)}});
    receive(SC_BOSS_FAMILY_PLAYER_INFO{.times = 2, .follow_list = {FIRST}});
    open<BossFamilyNoticeView>(0);
    inspect<BossFamilyNoticeView>();
    EXPECT_TRUE(showsText("石魈"));
    EXPECT_FALSE(widget("btnGoFight").isEnabled()) << "the boss is still away";
    advance(91s);
    EXPECT_TRUE(widget("btnGoFight").isEnabled());
    receive(SC_FOLLOW_BOSS{.tid = FIRST, .operation = BossFamilyConst::FollowType::Cancel});
    EXPECT_FALSE(isOpen<BossFamilyNoticeView>()) << "no notice of a boss no longer followed";
}

// The notice opens by itself a little before a followed boss comes back, once for that return, and its button stops
// following the boss it names.
TEST_F(BossFloor, AFollowedBossesNoticeOpensOnceShortlyBeforeItsReturn) {
    receive(SC_BOSS_FAMILY_BOSS_LIST{.list = {boss(FIRST, false), boss(FIRST + 1, true)}});
    receive(SC_BOSS_FAMILY_PLAYER_INFO{.times = 2, .follow_list = {FIRST + 1, FIRST}});
    if (isOpen<BossFamilyFollowView>()) close<BossFamilyFollowView>();  // the first boss is alive
    // Leaves 40 of the 90 s, too early for the notice; 15 more leave 25, by which time it has
    // opened.
    advance(50s);
    EXPECT_FALSE(isOpen<BossFamilyNoticeView>()) << "forty seconds before its return";
    advance(15s);
    ASSERT_TRUE(isOpen<BossFamilyNoticeView>());
    EXPECT_TRUE(showsText("石魈"));
    click("btnNotFollow");
    ASSERT_EQ(sent<CS_FOLLOW_BOSS>().size(), 1U);
    EXPECT_EQ(sent<CS_FOLLOW_BOSS>().back().tid, FIRST);
    EXPECT_EQ(sent<CS_FOLLOW_BOSS>().back().operation, BossFamilyConst::FollowType::Cancel);
    // Some 20 s remain and the server has not confirmed the cancelling, so only the memory of
    // having shown this return keeps the notice closed.
    advance(5s);
    EXPECT_FALSE(isOpen<BossFamilyNoticeView>()) << "once for each return";
}

TEST_F(BossFloor, AnEscortIsNotTakenOntoAFloor) {
    // One time is left, so the refusal comes from the escort and not from missing stamina.
    receive(SC_BOSS_FAMILY_PLAYER_INFO{.times = 1});
    receive(SC_PLAYER_CONVOY_INFO{.state = 1, .stage = 1, .convoy_level = 1});
    BossFamilyController::get().sendEnterBossFamily(1);
    EXPECT_TRUE(sent<CS_ENTER_BOSS_FAMILY>().empty());
    EXPECT_TRUE(showsText(lang(text::NotWhileEscorting)));
}

TEST_F(BossFloor, AReturnToLoginForgetsTheWalkThatAnEntryAskedFor) {
    receive(SC_BOSS_FAMILY_PLAYER_INFO{.times = 1});
    // The callback is kept until the player arrives on the floor. Leaving for the login must drop
    // it, or the next account would set off on this walk.
    BossFamilyController::get().sendEnterBossFamily(1, [] { FAIL() << "the last account's walk"; });
    EXPECT_EQ(lastSent<CS_ENTER_BOSS_FAMILY>().floor, 1);
    game().doBackLogin();
    step();
    EXPECT_FALSE(BossFamilyController::get().takeEnterCallBack());
}

TEST_F(BossFloor, TheTracePanelListsTheReportedBossesLivingFirstAndSlidesAside) {
    // FIRST + 1 alone is alive and leads the list; of those away, the super boss FIRST + 7 comes
    // before FIRST.
    receive(SC_BOSS_FAMILY_BOSS_LIST{.list = {boss(FIRST, false), boss(FIRST + 1, true), boss(FIRST + 7, false)}});
    receive(SC_BOSS_AWARD_OWNER{.list = {{.tid = FIRST + 1, .award_owner = "p2", .award_owner_name = "<b>对手</b>"}}});
    changeMap(FLOOR, ENTRY);
    // Nothing opens the panel by hand: it appears after the arrival on the floor and goes again
    // after leaving it.
    advanceUntil([] { return game().ui().isOpened<BossFamilyTraceView>(); });
    auto& panel = view<BossFamilyTraceView>();
    EXPECT_EQ(panel.shownBosses(), (std::vector<int>{FIRST + 1, FIRST + 7, FIRST}))
        << "a boss without a record is left out";
    inspect<BossFamilyTraceView>("floor");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ScrollView>("lvBoss"))) << "the boss below is scrolled to";
    // The super boss's award wears the gold rim round the whole button, as its face wears it: no small square inside.
    ASSERT_EQ(widget<zel::StatePicture>("lvBoss/1/btnAward/giftState").getState(), 1) << "the super boss, second";
    EXPECT_EQ(widget("lvBoss/1/btnAward/giftState").getDerivedRect(), widget("lvBoss/1/btnAward").getDerivedRect());
    // Looks the widget up on each call, since the panel is closed and opened again before the last
    // reading.
    const auto bodyLeft = [this] { return widget<zel::Widget>("wt4").getDerivedPosition().x; };
    const float shownAt = bodyLeft();
    panel.hide();
    advance(500ms);
    EXPECT_TRUE(panel.isHide());
    EXPECT_TRUE(isVisible("btnShow"));
    EXPECT_FALSE(isVisible("btnClose")) << "only the way back shows";
    EXPECT_LT(bodyLeft(), shownAt);
    inspect<BossFamilyTraceView>("slid out");

    // Opened again, after leaving the floor with the panel out of the way, it stands where it did.
    changeMap(107, ENTRY);
    advanceUntil([] { return !game().ui().isOpened<BossFamilyTraceView>(); });
    changeMap(FLOOR, ENTRY);
    advanceUntil([] { return game().ui().isOpened<BossFamilyTraceView>(); });
    advance(500ms);
    EXPECT_EQ(bodyLeft(), shownAt);
    EXPECT_TRUE(isVisible("btnClose"));
}

// A boss far below the player pays him nothing: its owner line says so, and a tap on it goes for nobody.
TEST_F(BossFloor, TheOwnerOfABossFarBelowThePlayerIsNotGoneFor) {
    receive(SC_BOSS_FAMILY_BOSS_LIST{.list = {boss(FIRST, true)}});
    receive(SC_BOSS_AWARD_OWNER{.list = {{.tid = FIRST, .award_owner = "p2", .award_owner_name = "对手"}}});
    // The fixed level of 45 puts this boss too far below the player, so the line speaks of the
    // loot although the server has named an owner.
    changeMap(FLOOR, ENTRY);
    advanceUntil([] { return game().ui().isOpened<BossFamilyTraceView>(); });
    ASSERT_NE(textOf("labGiftOwner").find(lang(text::BossGivesNoLoot)), std::string::npos);
    click("labGiftOwner");
    EXPECT_FALSE(isTold(lang(text::OwnerNotInView)));
}

TEST_F(BossFloor, TheTracePanelShowsAReportedHealthWithinNoneAndFull) {
    receive(SC_BOSS_FAMILY_BOSS_LIST{.list = {boss(FIRST + 1, true)}});
    changeMap(FLOOR, ENTRY);
    advanceUntil([] { return game().ui().isOpened<BossFamilyTraceView>(); });
    // 2 to the power of 60 times 100 no longer fits into 64 bits, so the health must be held to
    // its maximum before a percent is taken of it. A negative value has to stop at 0.
    for (const auto& [hp, shown] : {std::pair{std::int64_t{1} << 60, "100%"}, std::pair{std::int64_t{-500}, "0%"}}) {
        receive(SC_BOSS_FAMILY_BOSS_HP_UPDATE{{{.tid = FIRST + 1, .hp = hp}}});
        advance(1100ms);
        EXPECT_EQ(textOf("labHp"), shown) << "with " << hp << " of 1000";
    }
}

}  // namespace
