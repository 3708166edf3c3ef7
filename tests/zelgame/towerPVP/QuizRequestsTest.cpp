/*
 * Checks which quiz requests TowerPVPController sends: joining may first ask the player to leave
 * the team, and the others go out directly. Every check reads the requests recorded since the last
 * clearSent.
 */
#include "../team/TeamTesting.h"
#include "protocol/TowerPVPProtocol.h"
#include "support/InGame.h"
#include "zelgame/towerPVP/TowerPVPController.h"

using namespace teamTesting;

class QuizRequests : public InGame {};

TEST_F(QuizRequests, JoiningPassesTheTeamsMapGateFirst) {
    auto& tower = TowerPVPController::get();
    tower.sendAnswerInfo();
    EXPECT_EQ(sent<CS_ANSWER_INFO>().size(), 1U) << "without a team it is sent at once";

    // Puts the player second in a team of two. Clearing afterwards removes the request sent
    // without a team, so the counts below start from zero.
    receive(report({at(member("2", 1, 1), 102, 500, 500), member(SELF, 2, 2)}, 2));
    clearSent();
    tower.sendAnswerInfo();
    click("btn_cancel");
    EXPECT_TRUE(sent<CS_ANSWER_INFO>().empty()) << "declining to leave the ring team sends nothing";
    tower.sendAnswerInfo();
    // Only the confirmed attempt sends, so the count is one although joining was called twice.
    click("btn_sure");
    EXPECT_EQ(sent<CS_ANSWER_INFO>().size(), 1U);
}

TEST_F(QuizRequests, TheOtherRequestsAreSentAsCalled) {
    auto& tower = TowerPVPController::get();
    // Each choice must give a request of its own, 0 included, and the last one recorded carries 2.
    for (const int choice : {0, 1, 2}) tower.sendAnswerQuestion(choice);
    tower.sendAnswerRank();
    tower.sendAnswerExit();
    tower.sendAnswerGetAward();
    const auto answers = sent<CS_ANSWER_QUESTION>();
    ASSERT_EQ(answers.size(), 3U);
    EXPECT_EQ(answers.back().choice, 2);
    EXPECT_EQ(sent<CS_ANSWER_RANK>().size(), 1U);
    EXPECT_EQ(sent<CS_ANSWER_EXIT>().size(), 1U);
    EXPECT_EQ(sent<CS_ANSWER_GET_AWARD>().size(), 1U);
}
