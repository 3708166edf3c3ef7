#include <algorithm>
#include <iterator>
#include <set>
#include <string>

#include <fmt/format.h>

#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/SysProtocol.h"
#include "protocol/TowerPVPProtocol.h"
#include "texts/common.h"
#include "zelgame/exam/ExamController.h"
#include "zelgame/exam/model/ExamModel.h"
#include "zelgame/exam/view/ExamResultViews.h"
#include "zelgame/exam/view/ExamTaskView.h"
#include "zelgame/exam/view/ExamView.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/scene/control/SceneQueries.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"
#include "zelgame/scene/model/vo/PlayerVo.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/towerPVP/TowerPVPController.h"

namespace {

using namespace std::chrono_literals;

class ExamPlay : public AgainstServer {
protected:
    ExamPlay() : AgainstServer(Link::Sockets) {}

    static ExamModel& quiz() { return ExamController::getModel(); }
    /// The side of the question's right answer: the bank gives it first, unless the question shows its answers swapped.
    static int rightSide() { return quiz().posChange == 1 ? 2 : 1; }
    /// Another player stands in one of the two zones, off the hall's middle.
    static bool someoneStandsInAZone() {
        const std::string self = SceneQueries::getMainPlayerVo()->getId();
        for (const auto& player : SceneQueries::getAllPlayersVoList()) {
            const auto at = SceneQueries::getActorPosition(player->getId());
            if (player->getId() != self && at && (at->x < ZONE_A_EDGE || at->x > ZONE_B_EDGE)) return true;
        }
        return false;
    }
    /// Into a room of the quiz at the minute after five, from below its level as it opens, so that its notice does
    /// not cover the window.
    void enterUnannounced(int minute = 0) {
        gm(fmt::format("level {}", QUIZ_LEVEL - 1));
        gm(fmt::format("clockto 17 {}", minute));
        advanceUntil(
            [] { return PlayHallController::getModel().checkIsActivityIng(PlayHallDefine::ActivityIdList::Exam); });
        gm(fmt::format("level {}", QUIZ_LEVEL));
        advance(1s);
        TowerPVPController::get().sendAnswerInfo();
        advanceUntil([&] { return MapTypeUtil::isInExam() && isOpen<ExamView>(); });
    }
    static constexpr float ZONE_A_EDGE = 470;
    static constexpr float ZONE_B_EDGE = 810;
    static constexpr int QUIZ_LEVEL = 30;
};

TEST_F(ExamPlay, APlayerWalksIntoAZoneIsJudgedAndSettlesWithTheRoom) {
    gm(fmt::format("level {}", QUIZ_LEVEL - 1));
    gm("clockto 17 0");
    advanceUntil(
        [] { return PlayHallController::getModel().checkIsActivityIng(PlayHallDefine::ActivityIdList::Exam); });
    // The room takes no one below the level at which the quiz's function opens.
    TowerPVPController::get().sendAnswerInfo();
    const std::string tooLow = fmt::format("达到{}级才能进入", QUIZ_LEVEL);
    advanceUntil([this, &tooLow] { return showsText(tooLow); });
    EXPECT_FALSE(MapTypeUtil::isInExam());
    gm(fmt::format("level {}", QUIZ_LEVEL));
    advance(1s);
    TowerPVPController::get().sendAnswerInfo();
    advanceUntil([&] { return MapTypeUtil::isInExam() && isOpen<ExamView>() && isOpen<ExamTaskView>(); });
    EXPECT_GT(quiz().roomNumber, 0);
    advanceUntil([] { return SceneQueries::getAllPlayersVoList().size() >= 4; });
    std::set<std::string> names;
    for (const auto& figure : SceneQueries::getAllPlayersVoList()) {
        EXPECT_GT(figure->getFight(), 0) << figure->getName() << ": the room's figures carry a fight power";
        EXPECT_TRUE(names.insert(figure->getName()).second) << figure->getName() << ": two of the room go by one name";
    }
    advanceUntil([] { return quiz().state == ExamRecord::Asking; });
    advanceUntil(someoneStandsInAZone);  // the room's bots walk to their answers
    click("btnGotoA");
    advanceUntil([] { return quiz().state == ExamRecord::Waiting && quiz().remainQuestionNum == 29; });
    EXPECT_EQ(quiz().rightPos, 1) << "the result is marked on the side the player stands on";
    EXPECT_EQ(quiz().answerResult == 1, rightSide() == 1) << "standing in A is right exactly when A is the answer";
    EXPECT_FALSE(quiz().rankList.empty()) << "the room's bots stand in the list";

    const auto& hallRecord = PlayHallController::getModel().getActivityInfoById(PlayHallDefine::ActivityIdList::Exam);
    EXPECT_EQ(hallRecord.progress, 0);
    gm("quizlast");
    advanceUntil([&] { return isOpen<ExamResultView>(); });
    EXPECT_GE(quiz().rankNum, 1);
    advanceUntil([&] { return hallRecord.progress == 1; });  // the hall's row counts the day's quiz as taken
    click("benQuit");
    advanceUntil([] { return !MapTypeUtil::isInExam(); });
    EXPECT_FALSE(isOpen<ExamView>());
}

TEST_F(ExamPlay, APlayerWhoStaysInHisZoneAnswersTheNextQuestionsFromThere) {
    enterUnannounced();
    advanceUntil([] { return quiz().state == ExamRecord::Asking; });
    click("btnGotoA");
    advanceUntil([] { return quiz().state == ExamRecord::Waiting && quiz().remainQuestionNum == 29; });
    // From here the player stands still in A, and the window, which reports a zone on walking into it, sends nothing
    // more: each question is judged by where he stands until one whose answer lies in A has been judged right.
    for (int left = 28; left > 0; --left) {
        advanceUntil([left] { return quiz().state == ExamRecord::Waiting && quiz().remainQuestionNum == left; });
        const int question = ExamModel::QuestionCount - left;
        ASSERT_EQ(quiz().rightPos, 1) << "question " << question << ", standing in A";
        ASSERT_EQ(quiz().answerResult == 1, rightSide() == 1) << "question " << question << ", standing in A";
        if (rightSide() == 1) break;
    }
    EXPECT_EQ(rightSide(), 1) << "no question of the room had its answer in A";
}

TEST_F(ExamPlay, AZoneClaimedFromOutsideItIsNoAnswer) {
    enterUnannounced();
    // The player stays between the zones, where he entered, and says each time that he stands in A.
    for (int left = ExamModel::QuestionCount; left > 1; --left) {
        advanceUntil([left] { return quiz().state == ExamRecord::Asking && quiz().remainQuestionNum == left; });
        TowerPVPController::get().sendAnswerQuestion(1);
        advanceUntil([left] { return quiz().state == ExamRecord::Waiting && quiz().remainQuestionNum == left - 1; });
        const int question = ExamModel::QuestionCount - left + 1;
        ASSERT_EQ(quiz().answerResult, 0) << "question " << question << ", answered from outside both zones";
        ASSERT_EQ(quiz().rightPos, 0) << "question " << question << ": no side bears a mark";
        if (rightSide() == 1) break;
    }
    EXPECT_EQ(rightSide(), 1) << "no question of the room had its answer in A";
}

// Every room keeps the activity's one schedule: a player who comes in late answers only the questions still to come
// and settles before the activity closes, and once the last question has opened nobody comes in.
TEST_F(ExamPlay, ALateComerAnswersWhatIsLeftAndSettlesBeforeTheClose) {
    enterUnannounced(5);
    EXPECT_LT(quiz().remainQuestionNum, ExamModel::QuestionCount) << "the questions of the first five minutes are gone";

    gm("clockto 17 10");
    advanceUntil([&] { return isOpen<ExamResultView>() || !MapTypeUtil::isInExam(); });
    EXPECT_TRUE(isOpen<ExamResultView>()) << "the room settled before the activity closed";
    RawPlayer lateComer(server, "late");
    lateComer.gm(fmt::format("level {}", QUIZ_LEVEL));
    lateComer.send(CS_ANSWER_INFO{});
    EXPECT_TRUE(lateComer.received<SC_ANSWER_MAPINDEX>().empty());
    const auto refusals = lateComer.received<SC_SYS_ERROR>();
    ASSERT_EQ(refusals.size(), 1U);
    EXPECT_EQ(refusals.front().text_id, text::ActivityClosed);
}

// One who leaves the quiz answers nothing while he is away, and coming back takes him to his own place in his room,
// with what he had scored, rather than into the list a second time.
TEST_F(ExamPlay, ALeaverScoresNothingWhileAwayAndComesBackToHisPlace) {
    enterUnannounced();
    RawPlayer leaver(server, "leaver");
    leaver.send(CS_ANSWER_INFO{});
    arrive(leaver);
    ASSERT_EQ(leaver.received<SC_ANSWER_MAPINDEX>().size(), 1U);
    ASSERT_EQ(leaver.received<SC_ANSWER_MAPINDEX>().front().room, quiz().roomNumber) << "one room for both";
    leaver.send(CS_ANSWER_EXIT{});

    constexpr int QUESTIONS_AWAY = 6;
    for (int left = ExamModel::QuestionCount - 1; left >= ExamModel::QuestionCount - QUESTIONS_AWAY; --left)
        advanceUntil([left] { return quiz().state == ExamRecord::Waiting && quiz().remainQuestionNum == left; });
    const auto rowsOfTheLeaver = [&] {
        quiz().answerRankList.clear();
        TowerPVPController::get().sendAnswerRank();
        advanceUntil([] { return !quiz().answerRankList.empty(); });
        std::vector<AnswerRankRow> rows;
        std::ranges::copy_if(quiz().answerRankList, std::back_inserter(rows),
                             [&leaver](const AnswerRankRow& row) { return row.name == leaver.name(); });
        return rows;
    };
    const auto away = rowsOfTheLeaver();
    ASSERT_EQ(away.size(), 1U) << "what he scored stays in the list";
    EXPECT_EQ(away.front().score, 0) << "he stood in no zone before he left, and answered nothing away";

    leaver.send(CS_ANSWER_INFO{});
    arrive(leaver);
    ASSERT_EQ(leaver.received<SC_ANSWER_MAPINDEX>().size(), 2U);
    EXPECT_EQ(leaver.received<SC_ANSWER_MAPINDEX>().back().room, quiz().roomNumber) << "back in his own room";
    EXPECT_EQ(rowsOfTheLeaver().size(), 1U) << "one row for him";
}

// A cut connection takes nobody out of his room: resuming, he stands on its copy again and answers what is still to
// come. Another road off the copy than the quiz's way out leaves the room as that does.
TEST_F(ExamPlay, AResumedPlayerKeepsHisPlaceAndOneWhoGoesOffByAnotherRoadLeaves) {
    enterUnannounced();
    cutConnection();
    advanceUntil([this] { return !isInGame(); });
    advanceUntil([this] { return isInGame() && MapTypeUtil::isInExam(); });
    advanceUntil([] { return quiz().state == ExamRecord::Asking; });
    const int order = quiz().questionOrder;
    advanceUntil([order] {
        return quiz().state == ExamRecord::Waiting && quiz().remainQuestionNum == ExamModel::QuestionCount - order;
    });

    RawPlayer walker(server, "walker");
    walker.send(CS_ANSWER_INFO{});
    arrive(walker);
    ASSERT_EQ(walker.received<SC_ANSWER_MAPINDEX>().size(), 1U);
    walker.gm("map 101");
    arrive(walker);
    walker.forget();
    advanceUntil([] { return quiz().state == ExamRecord::Asking; });
    advanceUntil([] { return quiz().state == ExamRecord::Waiting; });
    EXPECT_TRUE(walker.received<SC_ANSWER_TOPIC>().empty()) << "he is no longer in the room";
    EXPECT_TRUE(walker.received<SC_ANSWER_QUESTION>().empty());
}

// A wrong answer is crossed where the player stood, not on the right answer, which would read as the wrong one.
TEST_F(ExamPlay, TheJudgeMarksTheAnswerThePlayerStoodOn) {
    enterUnannounced();
    advanceUntil([] { return quiz().state == ExamRecord::Asking; });
    click("btnGotoA");
    for (int left = ExamModel::QuestionCount - 1; left > 0; --left) {
        advanceUntil([left] { return quiz().state == ExamRecord::Waiting && quiz().remainQuestionNum == left; });
        if (rightSide() == 2) break;
    }
    ASSERT_EQ(rightSide(), 2) << "no question of the room had its answer in B";
    ASSERT_EQ(quiz().answerResult, 0);
    EXPECT_TRUE(isVisible("wtChoice1/imgCross"));
    EXPECT_FALSE(isVisible("wtChoice1/imgCheck"));
    EXPECT_FALSE(isVisible("wtChoice2/imgCross")) << "the right answer bears no cross";
    EXPECT_FALSE(isVisible("wtChoice2/imgCheck"));
    inspect<ExamView>("crossed");
}

}  // namespace
