// The field's entry, hunt and task windows: what they show, where they lead and what they send.
#include <algorithm>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/ui/rich/RichLabel.h"
#include "protocol/ExtraterritorialWarProtocol.h"
#include "protocol/TaskProtocol.h"
#include "support/FieldTasks.h"
#include "support/InWorld.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/extraterritorialWar/model/ExtraterritorialWarModel.h"
#include "zelgame/extraterritorialWar/model/constData/ExtraterritorialWarDefine.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialDupMainView.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialMonsterMainView.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialTaskMainView.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialWarMainView.h"
#include "zelgame/global/GameData.h"
#include "zelgame/task/model/TaskDefine.h"

namespace {

using namespace std::chrono_literals;
using ExtraterritorialWarDefine::showDup;
using ExtraterritorialWarDefine::showTask;
using FieldTasks::hunt;
using FieldTasks::realmCleared;
using FieldTasks::THE_FIELD;

// Plays the server for the field's full-screen windows. The entry, hunt, task and dungeon windows
// share the model's chosen page, which a way into the field sets before it asks to enter, and the
// flag given on opening, which decides whether closing leads back to the entry.
class FieldWindows : public InWorld {
protected:
    static ExtraterritorialWarController& controller() { return ExtraterritorialWarController::get(); }
    static ExtraterritorialWarModel& field() { return ExtraterritorialWarController::getModel(); }
    static std::int64_t now() { return GameData::get().getServerTime(); }

    /// Targets 20, 50, 90, 140 and 200.
    void activity(int score, std::vector<int> claimed) {
        // The claimed boxes count from 1 and are listed in full each time. A score of 90 with {1}
        // means box 1 claimed, boxes 2 and 3 reached and waiting, boxes 4 and 5 locked.
        receive(SC_UPDATE_ACTIVE_INFO{.active_value = score, .received_list = std::move(claimed)});
    }
};

TEST_F(FieldWindows, TheEntryLeadsToItsWindowsWhichReturnToItAndGoesIntoTheFieldOnTheChosenPage) {
    // 30 points reach the first target of 20 and no box is claimed, so one waits and the third
    // card shows its dot.
    activity(30, {});
    controller().openEnter();
    step();
    ASSERT_TRUE(isOpen<ExtraterritorialWarMainView>());
    EXPECT_TRUE(isVisible("conItem3/imgIcon/redDocNotice")) << "a box waits";
    inspect<ExtraterritorialWarMainView>();
    // Each card reads as its name and one line, with no word left alone on a third.
    const float cardText = widget<zel::RichLabel>("conItem1/rlblDesc").getContentFrame().height;
    // The first card is the measure: a text that wraps onto one more line than the first card's is
    // taller, and its card is named in the failure.
    for (const int card : {2, 3, 4}) {
        EXPECT_EQ(widget<zel::RichLabel>(fmt::format("conItem{}/rlblDesc", card)).getContentFrame().height, cardText)
            << card;
    }
    EXPECT_LT(widget("conEffect/effect70244").getLocalZOrder(), widget("btnGoto").getLocalZOrder())
        << "the circle behind the way in stays under the button's name";

    // The field's full-screen windows name themselves on the title ribbon of every full-screen window.
    EXPECT_EQ(widget("conTop/dialogTitle").getBackground(), "title_bar.png");
    // The entry gives way to the task window and hands it the wish to return, which its close
    // button then honours.
    click("conItem3/imgIcon");
    EXPECT_FALSE(isOpen<ExtraterritorialWarMainView>());
    ASSERT_TRUE(isOpen<ExtraterritorialTaskMainView>());
    EXPECT_EQ(widget("conTop/dialogTitle").getBackground(), "title_bar.png");
    click("btnClose");
    EXPECT_TRUE(isOpen<ExtraterritorialWarMainView>()) << "the return flag reopens the entry";

    // Entering closes the entry and sends the request. The page is chosen at this moment: with no
    // field task waiting it is the dungeon page.
    click("btnGoto");
    EXPECT_EQ(sent<CS_ENTER_REGION>().size(), 1U);
    EXPECT_EQ(field().getEnterWarBehaviorType(), showDup) << "no field task waits";
    EXPECT_FALSE(isOpen<ExtraterritorialWarMainView>());

    changeMap(THE_FIELD, {480, 1800});
    // The request of the first entry is forgotten, so the empty list below speaks for the second
    // click alone.
    clearSent();
    controller().openEnter();
    step();
    click("btnGoto");
    EXPECT_TRUE(sent<CS_ENTER_REGION>().empty()) << "already in the field";
    EXPECT_FALSE(isOpen<ExtraterritorialWarMainView>());
}

TEST_F(FieldWindows, TheHuntWindowCountsDownToTheSpecialMonstersAndShowsThemWhileTheyStand) {
    // 125 s are given, and the first step takes one off before the text is written, so the window
    // starts at 124 s, 2 minutes and 4 seconds. One more second gives 123.
    receive(SC_REGION_PANEL{.next_monster_time = now() + 125, .monster_alive = 0, .monster_total = 5});
    open<ExtraterritorialMonsterMainView>(true);
    EXPECT_TRUE(showsText("2分04秒")) << "each step lowers the time before it is shown";
    advance(1s);
    EXPECT_TRUE(showsText("2分03秒"));
    inspect<ExtraterritorialMonsterMainView>("countdown");

    // The refresh carries no total. The 5 in the text is the one the panel message brought, so the
    // model has to keep it.
    receive(SC_REFRESH_MONSTER{.next_monster_time = now() + 3600, .monster_alive = 3});
    EXPECT_TRUE(showsText("3/5"));
    inspect<ExtraterritorialMonsterMainView>("alive");

    // The window was opened with the return flag set, yet going into the field must not bring the
    // entry back over it. The page is now the task page, where the hunts are listed.
    click("btnGo");
    EXPECT_EQ(sent<CS_ENTER_REGION>().size(), 1U);
    EXPECT_EQ(field().getEnterWarBehaviorType(), showTask);
    EXPECT_FALSE(isOpen<ExtraterritorialMonsterMainView>());
    EXPECT_FALSE(isOpen<ExtraterritorialWarMainView>()) << "going does not return to the entry";
}

// The hunt window's figures are the field's creatures: none of them is drawn as a cart that the territory war drives.
TEST_F(FieldWindows, TheHuntWindowsFiguresAreNoneOfTheWarsCarts) {
    constexpr int TANK_TYPES[] = {1, 2};
    for (const int tankType : TANK_TYPES) {
        const int cart = AreaWarModel::getTankModel(tankType);
        // A cart without a model would be searched for as 0 and not be found, and the check below
        // would pass without having compared anything.
        ASSERT_NE(cart, 0) << "tank type " << tankType;
        EXPECT_FALSE(std::ranges::count(ExtraterritorialWarDefine::MONSTER_MODEL_ID, cart))
            << "the hunt window shows the war's cart " << cart;
    }
}

TEST_F(FieldWindows, ACountdownFromZeroShowsZeroAndStops) {
    // The time given is the present, so nothing is left to count. The first step would lead to -1,
    // which must stay 0 on the window.
    receive(SC_REGION_PANEL{.next_monster_time = now(), .monster_alive = 0, .monster_total = 5});
    open<ExtraterritorialMonsterMainView>();
    EXPECT_TRUE(showsText("0分00秒"));
    advance(2s);
    EXPECT_TRUE(showsText("0分00秒")) << "never below 0";
}

TEST_F(FieldWindows, TheTaskWindowsBoxesAreLockedShakingOrClaimedAndAShakingOneIsClaimed) {
    // Of the targets 20, 50, 90, 140 and 200 a score of 90 reaches three. The first is claimed,
    // the second and third can be, the fourth and fifth are locked.
    activity(90, {1});
    receive(SC_TASK_INFO{.accept_tasks = {hunt(61001, 930201, 3, 2), hunt(61002, 930202, 1, 3), realmCleared(0)}});
    open<ExtraterritorialTaskMainView>(false);
    inspect<ExtraterritorialTaskMainView>();
    // What the window asked for on opening is dropped, so that the counts below hold claims alone.
    clearSent();
    click("box2/btnBox");
    // The second click comes before the server's answer and must not claim the same box twice.
    click("box2/btnBox");
    ASSERT_EQ(sent<CS_FETCH_ACTIVE_AWARD>().size(), 1U) << "one claim in flight";
    EXPECT_EQ(sent<CS_FETCH_ACTIVE_AWARD>().front().index, 2);
    // The new list with box 2 in it is the answer to the claim. Until it comes the window holds
    // back further claims.
    activity(90, {1, 2});
    click("box3/btnBox");
    EXPECT_EQ(sent<CS_FETCH_ACTIVE_AWARD>().size(), 2U) << "the answer frees the next claim";
    click("box4/btnBox");
    EXPECT_EQ(sent<CS_FETCH_ACTIVE_AWARD>().size(), 2U) << "a locked box only shows its awards";
    // The grey look follows the server's list and not the click: box 3 has been asked for, but it
    // is not in the list yet and keeps its colours.
    EXPECT_TRUE(widget("box1/btnBox").isGrayEnabled()) << "claimed";
    EXPECT_FALSE(widget("box3/btnBox").isGrayEnabled());
}

TEST_F(FieldWindows, TheTaskWindowStampsTheTasksDoneAndSendsTheOthersIntoTheFieldOnTheTaskPage) {
    // An open hunt: no count is given, so its five kills are still to be made.
    const TaskContentEntry wolves{
        .event = TaskTarget::KillMonster, .id = 930201, .map_id = THE_FIELD, .value = 5, .index = 2};
    const TaskRecord hunting{.task_id = 61001, .content = {wolves}};
    // The handed-in task hunts the lizards its row names, not the wolves.
    TaskContentEntry lizards = wolves;
    lizards.id = 930202;
    lizards.index = 3;
    // The count equals the value asked for, so the hunt is fulfilled, which a task that has been
    // handed in has to be.
    lizards.count = lizards.value;
    const TaskRecord handedIn{
        .task_id = 61002, .is_finish = TaskState::TaskDid, .state = TaskState::TaskGetAward, .content = {lizards}};
    // The finished task is sent first although its id is the higher one. The page puts 61001 at 0
    // and 61002 at 1, so the order comes from the ids and not from the message.
    receive(SC_TASK_INFO{.accept_tasks = {handedIn, hunting, realmCleared(0)}});
    activity(25, {});  // the five lizards' kills
    open<ExtraterritorialTaskMainView>(true);
    EXPECT_TRUE(isVisible("pgvTaskList/0/btnGo")) << "by task id";
    EXPECT_FALSE(isVisible("pgvTaskList/0/imgFinish"));
    EXPECT_FALSE(isVisible("pgvTaskList/1/btnGo"));
    EXPECT_TRUE(isVisible("pgvTaskList/1/imgFinish"));
    inspect<ExtraterritorialTaskMainView>("tasks");

    // The window closes although the return flag was set, and the entry stays shut: the flag is
    // for closing, not for going.
    click("pgvTaskList/0/btnGo");
    EXPECT_EQ(sent<CS_ENTER_REGION>().size(), 1U) << "outside the field it asks to enter first";
    EXPECT_EQ(field().getEnterWarBehaviorType(), showTask);
    EXPECT_FALSE(isOpen<ExtraterritorialTaskMainView>());
    EXPECT_FALSE(isOpen<ExtraterritorialWarMainView>()) << "going does not return to the entry";
}

TEST_F(FieldWindows, TheDungeonWindowListsEachDungeonsTicketsAndGoesToItsNpc) {
    // Opened with the return flag, so that the entry staying closed at the end is due to the
    // button that was clicked.
    controller().openExtraterritorialDupMainView(true);
    step();
    ASSERT_TRUE(isOpen<ExtraterritorialDupMainView>());
    EXPECT_TRUE(isVisible("pgvDupList/2/conTicket2")) << "灵域 lists two tickets";
    EXPECT_EQ(textOf("pgvDupList/2/conTicket2/lblCount"), "x0");
    // Labels from the first, third and fourth cards, ticket counts and a level, as each lies on a
    // different picture.
    for (const char* count : {"pgvDupList/0/conTicket1/lblCount", "pgvDupList/2/conTicket2/lblCount",
                              "pgvDupList/3/conTicket1/lblCount", "pgvDupList/3/lblLevel"}) {
        EXPECT_GE(contrastOf(count), READABLE_CONTRAST)
            << count << ": on the card's backdrop, red or green, moon or not";
    }
    inspect<ExtraterritorialDupMainView>();
    // The player is outside the field, so the way to the dungeon's npc starts with the request to
    // enter. Neither this window nor the entry may stay open over it.
    click("pgvDupList/0/btnGo");
    EXPECT_EQ(sent<CS_ENTER_REGION>().size(), 1U) << "outside the field it asks to enter first";
    EXPECT_FALSE(isOpen<ExtraterritorialDupMainView>());
    EXPECT_FALSE(isOpen<ExtraterritorialWarMainView>());
}

TEST_F(FieldWindows, TheDungeonListsEdgeMarkersFollowItsEnds) {
    // A scroll offset and the markers expected there: the left one for cells hidden to the left,
    // the right one for cells still to come.
    struct Case {
        float offset;
        bool left, right;
    };
    // Four cells of 270 and gaps of 10: the right end lies at 1.5 cells and one gap.
    for (const auto [offset, left, right] :
         {Case{0, false, true}, Case{100, true, false}, Case{415, true, false}, Case{416, true, false}}) {
        // Both flags start as the opposite of what offset 0 expects, so there the call has to
        // write each of them.
        bool shownLeft = true, shownRight = false;
        ExtraterritorialDupMainView::edgeMarkers(offset, 4, 270, 10, shownLeft, shownRight);
        // Between the ends the call leaves the flags alone, so what is checked is the state they
        // started with and not the values in the case, which are not read here.
        if (offset == 100) {
            EXPECT_TRUE(shownLeft) << "in between both keep their state";
            EXPECT_FALSE(shownRight);
            continue;
        }
        // 1.5 * 270 + 10 = 415 is the first offset that counts as the right end, and 416, a pull
        // beyond it, counts as the end too.
        EXPECT_EQ(shownLeft, left) << offset;
        EXPECT_EQ(shownRight, right) << offset;
    }
}

}  // namespace
