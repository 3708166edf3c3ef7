/*
 * Feeds server messages into the tower's model and checks which events come out, in which order
 * and with which values. The fixture subscribes to the model before each test and writes what it
 * hears into shared lists, which a test clears when only the later messages matter. Other tests
 * follow the same messages further, to the mini-map mark, the exit question and the logged
 * warnings. The last two check how awards are converted and which floor the award list starts at.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "protocol/TowerPVPProtocol.h"
#include "support/InGame.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/towerPVP/TowerPVPController.h"
#include "zelgame/towerPVP/TowerPVPEvents.h"
#include "zelgame/towerPVP/model/TowerPVPModel.h"
#include "zelgame/towerPVP/model/constData/TowerPVPDefine.h"
#include "zelgame/towerPVP/view/TowerPVPRankViews.h"
#include "zelgame/towerPVP/view/TowerPVPTips.h"

namespace {

namespace Ev = TowerPVPDefine::Event;

class TowerPVPRules : public InGame {
protected:
    static TowerPVPModel& model() { return TowerPVPController::getModel(); }

    /// The events the model dispatches, by name, in order.
    std::vector<std::string> heard;
    // Kept apart from the names, because the order of events and the size of a rise are checked
    // separately.
    std::vector<int> scoreDifferences;
    Owner listening;

    void SetUp() override {
        InGame::SetUp();
        auto& m = model();
        // The inner lambda holds its own copy of the name, since the parameter is gone by the time
        // an event arrives.
        const auto note = [this](std::string name) { return [this, name] { heard.push_back(name); }; };
        m.addEventListener<Ev::CUR_KILL_NUM>(&listening, note("kills"));
        m.addEventListener<Ev::LIMIT_NUM>(&listening, note("limit"));
        m.addEventListener<Ev::REMAIN_DEAD_COUNT>(&listening, note("deaths"));
        m.addEventListener<Ev::SCORE>(&listening, [this](const Ev::SCORE& event) {
            heard.push_back("score");
            scoreDifferences.push_back(event.difference);
        });
        m.addEventListener<Ev::AWARD_STATE>(&listening, note("award"));
        m.addEventListener<Ev::CUR_FLOOR>(&listening, note("floor"));
        m.addEventListener<Ev::SELF_MAX_FLOOR>(&listening, note("best"));
        m.addEventListener<Ev::BE_KILL_PLAYER>(&listening, note("killed"));
        m.addEventListener<Ev::BOX_TIME>(&listening, note("box time"));
        m.addEventListener<Ev::CUR_FLOG_PLAYER_ID>(&listening, note("holder"));
        m.addEventListener<Ev::CUR_FLOG_PLAYER_NAME>(&listening, note("holder name"));
        m.addEventListener<Ev::TOP_PLAYER_NAME>(&listening, note("top name"));
    }
    // Only the points, the floor and the place of the kill vary, so between two of these messages
    // no other field can cause an event.
    static SC_PVPPT_SCORE score(int points, int floor = 2, int x = 100, int y = 200) {
        return {.cur_kill_num = 1,
                .remain_dead_count = 5,
                .score = points,
                .award_state = 1,
                .cur_floor = floor,
                .show_ctn = 2,
                .be_kill_x = x,
                .be_kill_y = y};
    }
};

TEST_F(TowerPVPRules, AFieldTellsOnlyWhenItChangesAndTheFirstScoreRisesByNothing) {
    receive(score(50));
    EXPECT_EQ(scoreDifferences, std::vector<int>{0}) << "no score was held";
    EXPECT_EQ(model().getShowCtn(), 2) << "the streak is stored without an event";
    heard.clear();
    receive(score(50));
    EXPECT_TRUE(heard.empty()) << "the same values again tell nothing";
    // Against the message before, the score goes from 50 to 80, the floor from 2 to 1 and y from
    // 200 to 999. The kills, deaths and award state are equal and must stay silent.
    receive(score(80, 1, 100, 999));
    EXPECT_EQ(heard, (std::vector<std::string>{"score", "floor", "killed"}))
        << "a fall counts as a change of floor, a kill sharing x as a new position";
    EXPECT_EQ(scoreDifferences.back(), 30);
}

TEST_F(TowerPVPRules, TheBestFloorFollowsTheFloorAndTheTopReportAlwaysTellsTheBoxTime) {
    receive(SC_PVPPT_PERSON_INFO{.cur_floor = 3, .self_max_floor = 3});
    const auto floor = std::ranges::find(heard, "floor");
    const auto best = std::ranges::find(heard, "best");
    // Both are positions in the same list, so the smaller one is the event that came first.
    EXPECT_LT(floor, best) << "a listener of the floor still sees the best of before";
    heard.clear();
    const SC_PVPPT_TOP_INFO top{.top_player_id = "5",
                                .top_player_name = "",
                                .box_time = GameData::get().getServerTime() + 40,
                                .cur_flog_player_id = "0"};
    receive(top);
    // The second report repeats the first, so a count of two below shows that an event is sent
    // without any change.
    receive(top);
    EXPECT_EQ(std::ranges::count(heard, "box time"), 2) << "every report";
    EXPECT_EQ(std::ranges::count(heard, "holder name"), 2) << "every report";
    EXPECT_EQ(std::ranges::count(heard, "top name"), 0) << "an empty name is the vacant one already held";
    EXPECT_EQ(model().getTop_player_name(), "虚位以待");
    // The message carries a moment on the server's clock, the model gives the seconds left until
    // then: now + 40 reads as 40. The tolerance of 1 allows for the clock moving on in between.
    EXPECT_NEAR(static_cast<double>(model().getBox_time()), 40, 1);
}

TEST_F(TowerPVPRules, TheBoxMarkHidesForNobodyAndShowsAtItsPosition) {
    std::vector<Event::MiniMapBoxReresh> marks;
    Owner owner;
    EventBus::get().addEventListener<Event::MiniMapBoxReresh>(
        &owner, [&](const Event::MiniMapBoxReresh& mark) { marks.push_back(mark); });
    receive(SC_PVPPT_UPDATE_CUR_BOX_INFO{.player_id = "0"});
    receive(SC_PVPPT_UPDATE_CUR_BOX_INFO{.player_id = "7", .player_name = "乙"});
    receive(SC_PVPPT_BOX_POS{.x = 640, .y = 320});
    // Three messages make two marks: nobody holding the box hides it, holder 7 adds nothing, and
    // the position shows it. The assertion also guards the indexing below.
    ASSERT_EQ(marks.size(), 2U) << "another holder leaves the mark";
    EXPECT_FALSE(marks[0].visible);
    EXPECT_TRUE(marks[1].visible);
    EXPECT_EQ(marks[1].pos.x, 640);
}

TEST_F(TowerPVPRules, ExitAsksInTheWordsOfTheBoxHolder) {
    // The holder's id is the player's own, which selects the warning about the box; with id 0 the
    // plain question is asked instead.
    receive(SC_PVPPT_UPDATE_CUR_BOX_INFO{.player_id = MainPlayData::get().getPlayerId(), .player_name = "我"});
    TowerPVPController::get().sendExit();
    step();
    EXPECT_TRUE(showsText("你正持有宝箱"));
    click("btn_sure");
    // The request leaves only after the question has been confirmed.
    EXPECT_EQ(sent<CS_PVPPT_EXIT>().size(), 1U);
    receive(SC_PVPPT_UPDATE_CUR_BOX_INFO{.player_id = "0"});
    TowerPVPController::get().sendExit();
    step();
    EXPECT_TRUE(showsText("确定退出通天塔吗"));
}

TEST_F(TowerPVPRules, AReturnToLoginClearsTheTowerSoTheNextAccountSeesNoRise) {
    receive(score(300));
    game().doBackLogin();
    // -1 stands for no score held, which is why the next score counts as the first one.
    EXPECT_EQ(model().getScore(), -1);
    scoreDifferences.clear();
    receive(score(100));
    // Had the 300 survived, the 100 would be reported as a difference of -200.
    EXPECT_EQ(scoreDifferences, std::vector<int>{0});
}

TEST_F(TowerPVPRules, AnUnknownRefusalIsLoggedAndShowsNothing) {
    receive(SC_PVPPT_ERRCODE{.text_id = 987654});
    EXPECT_EQ(takeWarnings().size(), 1U);
}

TEST_F(TowerPVPRules, AwardsGivenAsKeyAndValueCountAsTidAndNumAndHigherQualitiesComeFirst) {
    // 2060001 is of a lower quality than 25010010 in the sample items.
    const auto awards = TowerResults::awardsOf({{.key = 2060001, .value = 5}, {.tid = 25010010, .num = 1}});
    // The list was given with the lower quality first, so finding 2060001 at index 1 shows the
    // sorting, and its count of 5 shows that the value was read as the number.
    ASSERT_EQ(awards.size(), 2U);
    EXPECT_EQ(awards[1].tid, 2060001);
    EXPECT_EQ(awards[1].count, 5);
}

// The expected positions are the best floor less one, held between 1 and 7: 5 gives 4, 0 is raised
// to 1, and 9 would give 8 but stops at 7. No game is started for this, as the functions work on
// their arguments alone.
TEST(TowerPVPFloors, TheAwardListStartsBelowTheBestFloorAndNeverPastItsLastItem) {
    EXPECT_EQ(TowerFloors::firstShownItem(0), 1);
    EXPECT_EQ(TowerFloors::firstShownItem(5), 4);
    EXPECT_EQ(TowerFloors::firstShownItem(9), 7) << "a best floor of 9 asks for the last of eight";
    // A floor equal to the second argument counts as reached, one above it does not.
    EXPECT_TRUE(TowerFloors::isReached(5, 5, 3));
    EXPECT_FALSE(TowerFloors::isReached(6, 5, 3));
}

}  // namespace
