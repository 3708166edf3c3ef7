// The field bosses' tickets, deadlines and entries as the dungeon frame reports them, and the prices and the
// difficulty that the boss windows take from them.
#include <gtest/gtest.h>

#include "protocol/DupProtocol.h"
#include "protocol/PropsProtocol.h"
#include "support/Heard.h"
#include "support/InGame.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarEvents.h"
#include "zelgame/extraterritorialWar/model/ExtraterritorialWarModel.h"
#include "zelgame/global/MainPlayData.h"

namespace {

// Feeds the ticket, deadline and entry lists and the bag to the boss records, then reads the
// counts, prices and default difficulty back. The records are reached through a const reference,
// so the tests change them by packets, and set only the player's level directly. A list missing
// from a panel packet leaves the earlier values standing, so the packets within one test build on
// each other.
constexpr int FIRST_BOSS = 10001;  // difficulty 1: one ticket 34010001, prices 20 and 40, extra place 50
constexpr int SECOND_BOSS = 10002;

class FieldBosses : public InGame {
protected:
    static const ExtraterritorialBossVo& bosses() { return ExtraterritorialWarController::getModel().getBossVo(); }
};

TEST_F(FieldBosses, OnlyTheListsThatComeChangeAndOnlyChangedDeadlinesAreAnnounced) {
    const Heard<Event::UpdateExtraterritorialBossLimitTime> deadlines;
    receive(SC_DUP_MULTI_REGION_PANEL{.ticket_list = {{FIRST_BOSS, 2}},
                                      .limit_list = {{FIRST_BOSS, 5000}, {99999, 7}},
                                      .entered_list = {{FIRST_BOSS, 1}}});
    EXPECT_EQ(bosses().getBossTicketBoughtCount(FIRST_BOSS), 2);
    EXPECT_TRUE(bosses().getIsBossTicketCountBoughtFull(FIRST_BOSS));
    EXPECT_TRUE(bosses().getIsBossEntered(FIRST_BOSS));
    ASSERT_EQ(deadlines.size(), 2U);
    EXPECT_EQ(deadlines.at(0).position, 1);
    EXPECT_FALSE(deadlines.at(1).position) << "a dungeon without a row has no position";

    // The listener has kept its two events from the first packet. The first boss repeats 5000 and
    // stays silent, so only the second boss adds one, making three.
    receive(SC_DUP_MULTI_REGION_PANEL{.limit_list = {{FIRST_BOSS, 5000}, {SECOND_BOSS, 6000}}});
    EXPECT_EQ(deadlines.size(), 3U) << "an unchanged deadline says nothing";
    EXPECT_EQ(bosses().getBossTicketBoughtCount(FIRST_BOSS), 2) << "no ticket list, no change";
    EXPECT_EQ(bosses().getBossLimitTime(SECOND_BOSS), 6000);
    EXPECT_TRUE(bosses().getIsBossEntered(FIRST_BOSS));
}

TEST_F(FieldBosses, AnExtraPlaceCostsItsPriceAndTheNextTicketWhenTicketsFallShort) {
    // Difficulty 1 needs one ticket, and a missing one is charged at the price that follows the
    // number already bought: 20 after none, 40 after one, and still 40 after two.
    EXPECT_EQ(bosses().getEnterDupGoldCost(1), 50 + 20) << "no ticket held, none bought";
    receive(SC_DUP_MULTI_REGION_PANEL{.ticket_list = {{FIRST_BOSS, 1}}});
    EXPECT_EQ(bosses().getEnterDupGoldCost(1), 50 + 40);
    receive(SC_DUP_MULTI_REGION_PANEL{.ticket_list = {{FIRST_BOSS, 2}}});
    EXPECT_EQ(bosses().getEnterDupGoldCost(1), 50 + 40) << "never beyond the last price";
    receive(SC_BAG_DATA{.bag_kind = 1, .capacity = 50, .items = {{.id = 1, .tid = 34010001, .count = 1, .pos = 1}}});
    EXPECT_EQ(bosses().getEnterDupGoldCost(1), 50) << "with the ticket held, only the extra place";
    // A difficulty without a boss costs 0.
    EXPECT_EQ(bosses().getEnterDupGoldCost(9), 0);
}

TEST_F(FieldBosses, TheDefaultDifficultyIsTheHardestReachedWithTicketsElseTheHardestReached) {
    MainPlayData::get().level = 30;
    EXPECT_EQ(bosses().getDefaultBossDifficultyIndex(), 1) << "below every boss";
    // Level 52 reaches difficulty 3 at level 50, but not difficulty 4 at 55.
    MainPlayData::get().level = 52;
    EXPECT_EQ(bosses().getDefaultBossDifficultyIndex(), 3) << "no tickets: the hardest reached";
    // Two of this ticket are what difficulty 2 needs, so it now wins over the harder difficulty 3,
    // whose tickets are missing.
    receive(SC_BAG_DATA{.bag_kind = 1, .capacity = 50, .items = {{.id = 2, .tid = 34010002, .count = 2, .pos = 1}}});
    EXPECT_EQ(bosses().getDefaultBossDifficultyIndex(), 2);
}

}  // namespace
