// Entering the extraterritorial field with an action for the arrival, and the records its packets keep.
#include <gtest/gtest.h>

#include "core/GameConsts.h"
#include "core/GameMode.h"
#include "core/utils/Lang.h"
#include "platform/base/Owner.h"
#include "platform/base/Preferences.h"
#include "protocol/ExtraterritorialWarProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "support/Heard.h"
#include "support/InWorld.h"
#include "texts/extraterritorialWar.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarEvents.h"
#include "zelgame/extraterritorialWar/model/ExtraterritorialWarModel.h"
#include "zelgame/global/MainPlayData.h"

namespace {

using namespace std::chrono_literals;

// Drives the field's controller and model by map changes and server packets, and checks what
// follows, in which order and how soon. An action given for the arrival is kept while the entry
// request is out, and runs only after this map has been reached. The other tests follow the boss
// reminder, the special monsters, the activity boxes and the fire area, whose records the model
// keeps from one packet to the next.
constexpr int FIELD_MAP = 9101;

class ExtraterritorialField : public InWorld {
protected:
    static ExtraterritorialWarController& controller() { return ExtraterritorialWarController::get(); }
    static ExtraterritorialWarModel& field() { return ExtraterritorialWarController::getModel(); }

    /// Holds the test's callbacks.
    Owner owner;
};

TEST_F(ExtraterritorialField, OnlyTheLastPendingActionRunsHalfASecondAfterTheArrival) {
    int first = 0, second = 0;
    controller().enterWarAndChallenge({owner, [&first] { ++first; }});
    // Both calls send an entry request, but there is room for one pending action, so this one
    // replaces the first together with its behaviour type.
    controller().enterWarAndChallenge({owner, [&second] { ++second; }}, ExtraterritorialWarDefine::showTask);
    EXPECT_EQ(sent<CS_ENTER_REGION>().size(), 2U);
    EXPECT_EQ(field().getEnterWarBehaviorType(), ExtraterritorialWarDefine::showTask);

    changeMap(FIELD_MAP, {480, 1800});
    // The fight mode is requested on arrival, without the half second that the pending action
    // waits.
    EXPECT_EQ(lastSent<CS_PLAYER_CHANGE_PKMODE>().pk_mode, GameConsts::PK_MODE_FORECE);
    EXPECT_EQ(second, 0) << "not before half a second";
    advance(0.6s);
    // The first action was dropped and not queued: it has still not run after the wait is over.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    // Forgets the two earlier entry requests, so the empty list below speaks for the next call
    // alone.
    clearSent();
    controller().enterWarAndChallenge({owner, [&first] { ++first; }});
    EXPECT_EQ(first, 1) << "in the field it runs at once";
    EXPECT_TRUE(sent<CS_ENTER_REGION>().empty());
}

TEST_F(ExtraterritorialField, AReconnectDropsThePendingAction) {
    int ran = 0;
    controller().enterWarAndChallenge({owner, [&ran] { ++ran; }});
    controller().reconnect();
    changeMap(FIELD_MAP, {480, 1800});
    // A full second is longer than the usual wait of half a second, so a count of 0 means the
    // action was dropped and is not merely late.
    advance(1s);
    EXPECT_EQ(ran, 0);
}

// The reminder, one switch for the whole device, asks only a player of the first boss's level; declining it turns the
// switch off for everyone.
TEST_F(ExtraterritorialField, TheRefreshReminderAsksFromTheFirstBossLevelAndDecliningSwitchesItOff) {
    const std::string reminder = lang(text::BossRefreshRemindText);
    const int firstLevel = field().getBossVo().getMinBossOpenLevel();
    // The switch is on from the start, so in the first case only the level holds the question
    // back.
    game().preferences().setBool(ExtraterritorialWarDefine::BOSS_REFRESH_KEY, true);
    MainPlayData::get().level = firstLevel - 1;
    receive(SC_NEXT_BOSS_TIME{.next_boss_time = 3600});
    EXPECT_FALSE(showsText(reminder)) << "below the first boss";

    MainPlayData::get().level = firstLevel;
    receive(SC_NEXT_BOSS_TIME{.next_boss_time = 7200});
    ASSERT_TRUE(showsText(reminder));
    // Created after the question has appeared, so the single event counted comes from declining
    // it.
    const Heard<Event::UpdateBossRefreshRemind> switchedOff;
    click("btn_cancel");
    EXPECT_FALSE(game().preferences().getBool(ExtraterritorialWarDefine::BOSS_REFRESH_KEY));
    EXPECT_EQ(switchedOff.size(), 1U);
    // The level still suffices, so it is the switch turned off by the refusal that keeps the
    // question away.
    receive(SC_NEXT_BOSS_TIME{.next_boss_time = 10800});
    EXPECT_FALSE(showsText(reminder));
    EXPECT_TRUE(sent<CS_ENTER_REGION>().empty());
}

TEST_F(ExtraterritorialField, TheLastSpecialMonsterClearsTheirPlacesBeforeTheCountIsTold) {
    std::vector<std::string> order;
    // Both listeners write to the same list, which makes the order between two different events
    // visible.
    const auto note = [&order](const char* what) { return [&order, what] { order.emplace_back(what); }; };
    EventBus::get().addEventListener<Event::UpdateExtraterritorialWarSpecialMonsterPosition>(&owner, note("places"));
    EventBus::get().addEventListener<Event::UpdateExtraterritorialMonsterData>(&owner, note("count"));
    receive(SC_REGION_PANEL{.next_monster_time = 100, .monster_alive = 2, .monster_total = 3});
    receive(SC_BROADCAST_MON_POS{{{100, 200}, {300, 400}}});
    EXPECT_EQ(field().getSpecialMonsterPositionDataList().size(), 2U);
    // The two packets that set the scene have raised events of their own, which are dropped here.
    order.clear();
    receive(SC_REFRESH_MONSTER{.next_monster_time = 200, .monster_alive = 0});
    EXPECT_EQ(order, (std::vector<std::string>{"places", "count"}));
    EXPECT_TRUE(field().getSpecialMonsterPositionDataList().empty());
    EXPECT_EQ(field().getMonsterVo().getTotalMonstersCount(), 3) << "the total stays";
    order.clear();
    // The count was already 0 and no places are left to clear, so only the count is told.
    receive(SC_REFRESH_MONSTER{.next_monster_time = 300, .monster_alive = 0});
    EXPECT_EQ(order, (std::vector<std::string>{"count"}));
    EventBus::get().removeEventListenersOf(&owner);
}

TEST_F(ExtraterritorialField, AClaimedListReplacesTheOneBeforeAndDecidesTheRedDot) {
    // Targets 20, 50, 90, 140, 200.
    receive(SC_UPDATE_ACTIVE_INFO{.active_value = 60, .received_list = {1, 2}});
    EXPECT_FALSE(field().getRedDotState());
    receive(SC_UPDATE_ACTIVE_INFO{.active_value = 60, .received_list = {2}});
    EXPECT_TRUE(field().getRedDotState()) << "box 1 counts as unclaimed again";
    EXPECT_EQ(field().getTaskVo().getMaxTargetActiveValue(), 200);
}

TEST_F(ExtraterritorialField, TheFireAreaStaysInTheFieldAndGoesElsewhere) {
    changeMap(FIELD_MAP, {480, 1800});
    receive(SC_REGION_FIRE_AREA{.x = 900, .y = 1200, .radius = 0});
    EXPECT_TRUE(field().checkPoisonCircleWhetherAppear()) << "a radius of 0 stays";
    // Only a negative radius takes the area away, which is why 0 was checked first.
    receive(SC_REGION_FIRE_AREA{.x = 900, .y = 1200, .radius = -5});
    EXPECT_FALSE(field().checkPoisonCircleWhetherAppear());
    takeWarnings();
    receive(SC_REGION_FIRE_AREA{.x = 900, .y = 1200, .radius = 300});
    // Arriving on the field's map again keeps the area, so it is leaving the field that ends it
    // and not the map change as such.
    changeMap(FIELD_MAP, {600, 1800});
    EXPECT_TRUE(field().checkPoisonCircleWhetherAppear());
    // Listening begins just before the player leaves, so the removal by the negative radius is not
    // counted.
    const Heard<Event::RemoveExtraterritorialWarPoisonCircle> removed;
    changeMap(VILLAGE, {1400, 900});
    EXPECT_FALSE(field().checkPoisonCircleWhetherAppear());
    EXPECT_EQ(removed.size(), 1U);
}

}  // namespace
