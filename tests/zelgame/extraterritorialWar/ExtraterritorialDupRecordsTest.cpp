// The field dungeons' records: tickets counted by group, the red dot that an opened entrance clears and a ticket
// change brings back, the NPCs, and the dungeon a group recommends.
#include <gtest/gtest.h>

#include "protocol/DupProtocol.h"
#include "protocol/PropsProtocol.h"
#include "schema/region_dup.h"
#include "support/Heard.h"
#include "support/InGame.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarEvents.h"
#include "zelgame/extraterritorialWar/model/ExtraterritorialWarModel.h"
#include "zelgame/extraterritorialWar/model/constData/ExtraterritorialDupEntranceDefine.h"
#include "zelgame/global/MainPlayData.h"

namespace {

// Group 3: 9021 on difficulty 1, 9022 and 9023 on 2, 9024 on 3 after 9022; all levels 50, one ticket 34010021 a fight.
constexpr int LINGYU_FIRST = 9021;
constexpr int LINGYU_EAST = 9022;
constexpr int LINGYU_WEST = 9023;
constexpr int LINGYU_TOP = 9024;
constexpr int LINGYU_TICKET = 34010021;
constexpr int NETHER = 9001;  // group 1, ticket 34010041; the dungeon window's row 9021 also lists that ticket
constexpr int NETHER_TICKET = 34010041;
constexpr int LINGYU_NPC = 910113;

// Reads the dungeon and entrance records through const references of one model, so changes come
// through bag updates, the passed list and the controller. Opening an entrance also leaves a mark
// in the dungeon records, which makes the order of opening and ticket changes matter.
class FieldDungeonRecords : public InGame {
protected:
    static ExtraterritorialWarModel& field() { return ExtraterritorialWarController::getModel(); }
    static const ExtraterritorialDupVo& dungeons() { return field().getDupVo(); }
    static const ExtraterritorialDupEntranceVo& entrances() { return field().getEntranceVo(); }

    // The slot serves as both the item's id and its position, so a second call with the same slot
    // changes that stack, and another slot adds a separate one.
    void hold(int slot, int tid, int count) {
        receive(SC_BAG_UPDATE{.bag_kind = 1, .updates = {{.id = slot, .tid = tid, .count = count, .pos = slot}}});
    }
    // The packet carries the whole list, so a later call names the dungeons passed earlier as
    // well.
    void pass(std::vector<int> passed) { receive(SC_DUP_REGION_PANEL{.pass_list = std::move(passed)}); }
};

TEST_F(FieldDungeonRecords, AGroupsTicketsCountOnceEachAndAnOpenedEntranceClearsTheRedDotUntilTheyChange) {
    EXPECT_EQ(dungeons().getTotalTicket(LINGYU_FIRST), 0);
    EXPECT_FALSE(field().getRedDotState());
    hold(1, LINGYU_TICKET, 2);
    EXPECT_EQ(dungeons().getTotalTicket(LINGYU_EAST), 2) << "four points share one ticket, counted once";
    EXPECT_TRUE(dungeons().getDupRedDotState(LINGYU_FIRST));
    EXPECT_TRUE(field().getRedDotState()) << "the HUD's button shows a dungeon waiting";

    // Listening starts after the tickets arrived, so the one event counted belongs to the opening.
    const Heard<Event::UpdateExtraterritorialDupRedDot> dots;
    ExtraterritorialWarController::get().openExtraterritorialDupEntranceView(LINGYU_FIRST);
    ASSERT_EQ(dots.size(), 1U);
    EXPECT_EQ(dots.at(0).dupId, LINGYU_FIRST);
    EXPECT_FALSE(dungeons().getDupRedDotState(LINGYU_FIRST)) << "opened, though the tickets are still held";

    hold(2, 10012, 5);
    EXPECT_FALSE(dungeons().getDupRedDotState(LINGYU_FIRST)) << "another item leaves the mark";
    // The count falls from 2 to 1: a loss clears the opened mark as well as a gain, as long as a
    // ticket remains to show a dot for.
    hold(1, LINGYU_TICKET, 1);
    EXPECT_TRUE(dungeons().getDupRedDotState(LINGYU_FIRST)) << "a ticket change brings it back";
}

TEST_F(FieldDungeonRecords, ABagChangeAnswersWhetherItTouchedAFieldTicket) {
    // The ticket comes before the two openings, because a ticket change afterwards would clear the
    // marks they leave.
    hold(1, NETHER_TICKET, 1);
    ExtraterritorialWarController::get().openExtraterritorialDupEntranceView(NETHER);
    ExtraterritorialWarController::get().openExtraterritorialDupEntranceView(LINGYU_FIRST);
    // Item 99 is no field ticket, so the answer is false and both opened marks stay.
    const BagRefreshInfo other{.bagType = 1, .addIdList = {99}};
    EXPECT_FALSE(ExtraterritorialWarController::get().checkTicketCountEnough(other));
    EXPECT_TRUE(field().getDupVo().getEntranceViewOpenState(NETHER));

    // One ticket change clears the marks of two groups here, since the clearing follows the
    // tickets listed in a dungeon's row and not its group number.
    hold(1, NETHER_TICKET, 2);
    EXPECT_FALSE(field().getDupVo().getEntranceViewOpenState(NETHER));
    EXPECT_FALSE(field().getDupVo().getEntranceViewOpenState(LINGYU_FIRST)) << "its row lists that ticket too";
}

TEST_F(FieldDungeonRecords, TheNpcsOfTheFieldNameTheirDungeonsAndTheBoss) {
    const auto dup = dungeons().checkIsDupNpc(LINGYU_NPC);
    EXPECT_TRUE(dup.isDupNpc);
    EXPECT_EQ(dup.dupId, LINGYU_FIRST);
    EXPECT_FALSE(dungeons().checkIsDupNpc(1001).isDupNpc);
    EXPECT_TRUE(field().getBossVo().checkIsBossNpc(910101));
    EXPECT_EQ(dungeons().getDupIndexByDupId(LINGYU_FIRST), 3);
    // The fallback gives the same number as the real first row, so a caller cannot tell an unknown
    // id by the result.
    EXPECT_EQ(dungeons().getDupIndexByDupId(12345), 1) << "an id without a row reads as row 1";
}

TEST_F(FieldDungeonRecords, AGroupRecommendsItsHighestOpenDifficultyWithTicketsElseItsFirstDungeon) {
    // Level 60 is above the 50 that the group asks for, so at first only tickets and passed
    // dungeons decide.
    MainPlayData::get().level = 60;
    EXPECT_EQ(entrances().getPlayerRecommendDupIdByDupId(LINGYU_TOP), LINGYU_FIRST) << "no tickets";
    hold(1, LINGYU_TICKET, 1);
    EXPECT_EQ(entrances().getPlayerRecommendDupIdByDupId(LINGYU_TOP), LINGYU_FIRST) << "nothing passed yet";
    pass({LINGYU_FIRST});
    // Passing 9021 opens both 9022 and 9023 on difficulty 2, and the lower id is taken.
    EXPECT_EQ(entrances().getPlayerRecommendDupIdByDupId(LINGYU_FIRST), LINGYU_EAST) << "the lowest id of difficulty 2";
    pass({LINGYU_FIRST, LINGYU_EAST});
    // The question is asked with 9023, but the answer covers the whole group: 9024 needs 9022
    // passed, which it now is.
    EXPECT_EQ(entrances().getPlayerRecommendDupIdByDupId(LINGYU_WEST), LINGYU_TOP);
    // The ticket and the passed dungeons remain, but level 45 is below 50, so the answer falls
    // back to the group's first dungeon.
    MainPlayData::get().level = 45;
    EXPECT_EQ(entrances().getPlayerRecommendDupIdByDupId(LINGYU_TOP), LINGYU_FIRST) << "level too low above 1";

    const auto& difficulties = entrances().getEntranceConfigDataByDupId(LINGYU_TOP);
    ASSERT_EQ(difficulties.size(), 3U);
    // The lookup is by difficulty and not by a position from 0: 2 holds 9022 and 9023, while
    // difficulties 1 and 3 have one dungeon each.
    ASSERT_EQ(difficulties.at(2).size(), 2U);
    EXPECT_EQ(difficulties.at(2).front()->id, LINGYU_EAST);
}

TEST_F(FieldDungeonRecords, MissingPicturesFallBackToThoseOfDifficultyOneAndTheFirstTicket) {
    EXPECT_EQ(ExtraterritorialDupEntranceVo::getEntranceLevelName(9),
              ExtraterritorialDupEntranceVo::getEntranceLevelName(1));
    // Shows that names do differ by difficulty. Without it, one name for all would also pass the
    // fallback check above.
    EXPECT_NE(ExtraterritorialDupEntranceVo::getEntranceLevelName(2),
              ExtraterritorialDupEntranceVo::getEntranceLevelName(1));
    const auto lingyu = entrances().getEntranceTicketIconPicByDupId(LINGYU_FIRST);
    EXPECT_EQ(lingyu.itemTid, LINGYU_TICKET);
    EXPECT_NE(lingyu.icon, entrances().getEntranceTicketIconPicByDupId(NETHER).icon);
    EXPECT_EQ(entrances().getEntranceTicketIconPicByDupId(777).icon,
              ExtraterritorialDupEntranceDefine::DUP_TICKET_PIC.front().icon)
        << "without a point the first ticket's icon";
}

}  // namespace
