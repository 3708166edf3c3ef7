/*
 * Plays the quiz inside a running game: server messages go in, and the checks read the model, the
 * messages sent back and the widgets on screen. The fixture seats the player in a room on the quiz
 * map; from there his position does the answering, since the window turns the zone he stands in
 * into a choice. The phases follow the server's messages, from wait to topic to judged result.
 * Some tests fill ExamController's model directly and open a window on it. Times are offsets from
 * the server clock.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/GameHooks.h"
#include "core/GameMode.h"
#include "platform/ui/scroll/ListView.h"
#include "protocol/TowerPVPProtocol.h"
#include "support/InWorld.h"
#include "support/LongNames.h"
#include "support/RowLook.h"
#include "zelgame/exam/ExamController.h"
#include "zelgame/exam/model/ExamModel.h"
#include "zelgame/exam/view/ExamResultViews.h"
#include "zelgame/exam/view/ExamTaskView.h"
#include "zelgame/exam/view/ExamView.h"
#include "zelgame/global/GameData.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"
#include "zelgame/task/TaskController.h"

namespace {

using namespace std::chrono_literals;

constexpr int QUIZ_MAP = 9002;
// Between the zones counts as no choice: standing here sends 0, while zone A sends 1 and zone B
// sends 2.
constexpr engine::Vec2 BETWEEN_ZONES{640, 250};
constexpr engine::Vec2 ZONE_A{330, 420};
constexpr engine::Vec2 ZONE_B{950, 420};

class Exam : public InWorld {
protected:
    static constexpr int ROOM = 3;
    static constexpr std::int64_t QUIZ_SECONDS = 1800;
    static ExamModel& quiz() { return ExamController::getModel(); }
    static std::int64_t now() { return GameData::get().getServerTime(); }
    /// The awards stand in the middle of the window, under its centred title, however many they are.
    void expectAwardsUnderTheTitle(const std::string& list) {
        const engine::Rect cells = RowLook::shownSpanOf(widget<zel::ListView>(list).getItems());
        // An ASSERT in a helper returns from the helper alone and the test goes on; here it keeps
        // the centre of an empty span from being compared.
        ASSERT_FALSE(cells.isEmpty()) << list;
        EXPECT_NEAR(cells.center().x, widget(list).getDerivedRect().center().x, 1) << list;
    }
    // The choices sent so far, oldest first, so back() is the latest and the size tells whether a
    // move sent anything.
    std::vector<int> choices() const {
        std::vector<int> sentChoices;
        for (const auto& one : sent<CS_ANSWER_QUESTION>()) sentChoices.push_back(one.choice);
        return sentChoices;
    }
    // Places the hero directly, without walking, then lets 0.3 seconds run so the open window can
    // notice the new zone and send its choice.
    void standAt(engine::Vec2 point) {
        hero().getVo()->setPosition(point);
        advance(0.3s);
    }
    /// As the server seats a player: his room, and its standings before anybody has answered.
    void enterQuiz() {
        // Room and standings arrive before the map change, so they are already there when the quiz
        // panels open.
        receive(SC_ANSWER_MAPINDEX{.room = ROOM});
        receive(SC_ANSWER_INFO{.end_time = now() + QUIZ_SECONDS,
                               .tops = {{1, "苏晚晴", 0}, {2, "云长风", 0}, {3, "林清瑶", 0}},
                               .rank = 2});
        changeMap(QUIZ_MAP, BETWEEN_ZONES);
        advanceUntil([&] { return isOpen<ExamView>(); });
    }
};

// The list rows, the lucky indexes and the question counters go back to their start, while the
// player's own score and rank and the lucky name survive a reset. The return to the login clears
// the rank and the name as well.
TEST_F(Exam, ResetKeepsTheStandingsAndALoginReturnClearsAll) {
    auto& model = quiz();
    model.initAnswerInfo(now() + 600, {{.rank = 2, .name = "乙", .score = 8}, {.rank = 1, .name = "甲", .score = 9}}, 3,
                         7, 700, "甲", "", "");
    EXPECT_EQ(model.rankList.front().name, "甲") << "sorted by rank";
    model.waitAnswerInfo(27, now() + 5);
    model.initAnswerTopic(4, 12, 1, now() + 15);
    model.returnAnswerResult(1, 9, 900, 1, 2, now() + 5);
    model.setAnswerResult(20, 3, 9000, {4, 9});
    model.reset();
    EXPECT_TRUE(model.rankList.empty());
    EXPECT_TRUE(model.LuckIndexList.empty());
    EXPECT_EQ(model.questionOrder, ExamRecord::QuestionCount);
    EXPECT_EQ(model.remainQuestionNum, ExamRecord::QuestionCount);
    EXPECT_EQ(model.questionId, 0);
    EXPECT_EQ(model.state, ExamRecord::Asking) << "kept until the next topic or wait";
    // The score is still the 7 given to initAnswerInfo, even though a judged answer and a
    // settlement came after it.
    EXPECT_EQ(model.score, 7);
    EXPECT_EQ(model.rankNum, 3);
    EXPECT_EQ(model.luckyPersonName1, "甲");

    game().hooks().doBackLogin();
    step();
    // The model is fetched anew through quiz(), so these checks do not rely on the reference taken
    // before the return to the login.
    EXPECT_EQ(quiz().state, ExamRecord::NotStarted);
    EXPECT_EQ(quiz().rankNum, 0);
    EXPECT_TRUE(quiz().luckyPersonName1.empty());
}

// A player without a task leaves no panel of the quiz behind: the trace slot is emptied for him as well.
TEST_F(Exam, LeavingTheQuizHallTakesItsPanelsAwayAlsoFromOneWithoutATask) {
    ASSERT_FALSE(TaskController::get().hasTask());
    enterQuiz();
    ASSERT_TRUE(isOpen<ExamTaskView>());
    changeMap(LAIR, {460, 450});
    advance(1s);
    EXPECT_FALSE(isOpen<ExamTaskView>());
    EXPECT_FALSE(isOpen<ExamView>());
}

TEST_F(Exam, TheQuestionWindowAnswersByTheZoneThePlayerStandsIn) {
    enterQuiz();
    EXPECT_TRUE(isOpen<ExamTaskView>());
    // Arriving between the zones already sends one answer of 0, so the later checks count from
    // one, not from none.
    EXPECT_EQ(choices(), (std::vector<int>{0}));
    receive(SC_ANSWER_WAIT{.remain_num = 30, .wait_end = now() + 20});
    EXPECT_TRUE(isVisible("wtFirst"));
    EXPECT_FALSE(isVisible("wtChoice1/labAnswer"));
    inspect<ExamView>("waiting");

    standAt(ZONE_A);
    EXPECT_EQ(choices().size(), 1U) << "walking while waiting answers nothing";
    EXPECT_TRUE(isVisible("gotoAHighlight"));

    // pos_change swaps the texts in the boxes but not the choices: standing in zone A still sends
    // 1, although its box now shows answer B.
    receive(SC_ANSWER_TOPIC{.order = 1, .question_id = 1, .pos_change = 1, .close_time = now() + 10});
    EXPECT_EQ(textOf("wtChoice1/labAnswer"), "三个") << "swapped: answer B in box A";
    EXPECT_EQ(view<ExamView>().getRemainTimes(), 9);
    // The hero has not moved since the wait, so this answer comes from the question opening around
    // him.
    advance(0.3s);
    EXPECT_EQ(choices().back(), 1) << "standing in A from the wait into the question";
    inspect<ExamView>("asking");
    // Checks the letter and the answer of both boxes. It runs while asking and again after the
    // judging, because the boxes' faces differ between the two.
    const auto choicesRead = [&](std::string_view state) {
        for (const char* text :
             {"wtChoice1/labLetter", "wtChoice1/labAnswer", "wtChoice2/labLetter", "wtChoice2/labAnswer"})
            EXPECT_GE(contrastOf(text), READABLE_CONTRAST) << text << " on its face, " << state;
    };
    choicesRead("the chosen one and the plain one");
    standAt(ZONE_B);
    EXPECT_EQ(choices().back(), 2);
    EXPECT_TRUE(showsText("你选择了答案B"));
    standAt(BETWEEN_ZONES);
    EXPECT_EQ(choices().back(), 0);

    receive(SC_ANSWER_QUESTION{
        .result = 1, .add_score = 12, .add_exp = 1200, .is_luck = 1, .right_pos = 2, .wait_end = now() + 5});
    EXPECT_TRUE(isVisible("wtChoice2/imgCheck"));
    EXPECT_TRUE(isVisible("wtLuckyaward"));
    EXPECT_EQ(textOf("zhengque/addScore"), "+12");
    // The lucky mark stands inside the parchment, clear of its corner ornament and of the right answer's check.
    constexpr float ORNAMENT = 32;
    const engine::Rect panel = widget("panel").getDerivedRect();
    // Rects start at their lower left corner with y growing upwards, so this square fills the
    // panel's top right 32 by 32.
    const engine::Rect corner{panel.right() - ORNAMENT, panel.top() - ORNAMENT, ORNAMENT, ORNAMENT};
    const engine::Rect caption = textFrameOf("wtLuckyaward/labLucky");
    engine::Rect cell = widget("wtLuckyaward/imgBox").getDerivedRect();
    // What is drawn inside the box may reach past it, so the children's rects are joined to its
    // own.
    for (const auto& drawn : widget("wtLuckyaward/imgBox").getWidgets()) cell = cell.united(drawn->getDerivedRect());
    EXPECT_FALSE(caption.intersects(cell)) << "the item hides its caption";
    for (const engine::Rect mark : {caption, cell}) {
        // The intersection equals the mark just when the mark lies wholly inside the panel.
        EXPECT_EQ(panel.intersection(mark), mark) << "inside the parchment";
        EXPECT_FALSE(mark.intersects(corner));
        EXPECT_FALSE(mark.intersects(widget("wtChoice2/imgCheck").getDerivedRect()));
    }
    advance(2.5s);  // the messages of the walk between the zones have risen away
    inspect<ExamView>("judged");
    choicesRead("the right one and the plain one");
    // The messages are counted, since an unwanted extra answer could repeat the last choice and go
    // unnoticed by its value.
    const std::size_t before = choices().size();
    standAt(ZONE_A);
    EXPECT_EQ(choices().size(), before) << "judged: waiting again";
}

TEST_F(Exam, OpenedDuringAWaitItNumbersTheQuestionJustPlayedAndNoneBeforeTheFirst) {
    // With every question left nothing has been played, and the window says 准备. With 27 left,
    // three of thirty are behind, and it names the third.
    const struct {
        int left;
        const char* number;
    } waits[] = {{ExamRecord::QuestionCount, "准备"}, {27, "第3题"}};
    for (const auto& wait : waits) {
        receive(SC_ANSWER_WAIT{.remain_num = wait.left, .wait_end = now() + 20});
        open<ExamView>();
        EXPECT_EQ(textOf("questionOrder"), wait.number) << wait.left << " left";
        close<ExamView>();
    }
}

TEST_F(Exam, TheTracePanelShowsTheTopThreeTheRoomAndTheTimeLeft) {
    enterQuiz();
    // Two leaders are sent, so the third row has to fill itself with the placeholder name and a
    // score of 0. The 5400 seconds to the end are the hour and a half read below.
    receive(SC_ANSWER_INFO{
        .end_time = now() + 5400, .tops = {{1, "苏晚晴", 30}, {2, "云长风", 10}}, .rank = 2, .score = 10, .exp = 1000});
    view<ExamTaskView>().refreshPanelInfo(true);
    EXPECT_EQ(textOf("lvRankList/2/labPlayer"), "虚位以待");
    EXPECT_EQ(textOf("lvRankList/2/labScore"), "0");
    EXPECT_EQ(textOf("roomNumber"), "房间：3");
    advance(1.1s);
    // Read within the second after a whole one, wherever the boot put the clock's phase.
    EXPECT_THAT(textOf("labTime"), testing::AnyOf("01:30:00", "01:29:59"));
    // The go-to buttons have done blinking, and the question board counts down to the first question.
    advance(5s);
    receive(SC_ANSWER_WAIT{.remain_num = 30, .wait_end = now() + 20});
    inspect<ExamTaskView>();
    click("btnClose");
    advance(0.5s);
    EXPECT_TRUE(isVisible("btnQuit2"));
}

TEST_F(Exam, TheSettlementShowsTheLuckyAwardsFirstThenTheRankBand) {
    EXPECT_TRUE(ExamResultView::rankAwards(45).empty());
    EXPECT_TRUE(ExamResultView::rankAwards(0).empty());
    EXPECT_EQ(ExamResultView::rankAwards(7).size(), 2U) << "the fourth band";
    quiz().setAnswerResult(22, 7, 24000, {3, 17});
    EXPECT_FALSE(isOpen<ExamResultView>()) << "no question window, no result";
    enterQuiz();  // the hall, where the quiz settles
    open<ExamResultView>();
    EXPECT_FALSE(isVisible("zhuangtai01"));
    EXPECT_TRUE(isVisible("zhuangtai02/lvAwards/0/cell/imgLuckyaward"));
    EXPECT_EQ(lastSent<CS_ANSWER_RANK>().ID, CS_ANSWER_RANK::ID);
    inspect<ExamResultView>("seventh");
    expectAwardsUnderTheTitle("zhuangtai02/lvAwards");
    // Rank 1 without lucky questions brings up the window's other state, whose awards are in
    // zhuangtai01 instead of zhuangtai02.
    quiz().setAnswerResult(28, 1, 30000, {});
    open<ExamResultView>();
    EXPECT_TRUE(isVisible("wtTitleaward"));
    inspect<ExamResultView>("first");
    expectAwardsUnderTheTitle("zhuangtai01/lvAwards");
}

TEST_F(Exam, TheRankListShowsAtLeastThreeRows) {
    enterQuiz();  // the hall, whose side panel opens the list
    // One ranked player leaves two rows to fill, so row 2, counted from zero, must show the
    // placeholder.
    quiz().initAnswerRanks({{.name = "苏晚晴", .score = 40, .vip = 2}});
    quiz().initAnswerInfo(now() + 600, {}, 1, 40, 4000, "江青崖", "林听雨", "");
    open<ExamRanklistView>();
    EXPECT_EQ(textOf("gvRanklist/2/name"), "虚位以待");
    EXPECT_TRUE(isVisible("gvRanklist/0/simgVip"));
    EXPECT_EQ(textOf("luckyName2"), "林听雨");
    // The lucky award's cells stand in the rank awards' column.
    const auto leftOf = [this](const std::string& path) { return widget(path).getDerivedRect().x; };
    EXPECT_NEAR(leftOf("lvLuckyAward"), leftOf("pgvRankAwards/0/wtItems"), 2);
    inspect<ExamRanklistView>();
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ScrollView>("pgvRankAwards"))) << "four whole bands";
}

TEST_F(Exam, ALongRankListScrollsOnWholeRows) {
    // Thirty answers of ten points at the most; the longest names, half of them VIP.
    constexpr int RANKS = 24;
    std::vector<AnswerRankRow> ranks;
    // Scores fall by 7 a row, from 300 to 139, so the rows are already in order; vip alternates
    // between 0 and 12.
    for (int at = 0; at < RANKS; ++at)
        ranks.push_back(
            {.name = LongNames::player(static_cast<std::size_t>(at)), .score = 300 - at * 7, .vip = at % 2 * 12});
    enterQuiz();
    quiz().initAnswerRanks(ranks);
    quiz().initAnswerInfo(now() + 600, {}, 1, 300, 4000, LongNames::player(30), LongNames::player(31),
                          LongNames::player(32));
    open<ExamRanklistView>();
    inspectThroughList<ExamRanklistView>("gvRanklist", "many");
}

}  // namespace
