/*
 * Checks the battlefield cards of the play hall: how the model orders them, when a card and its
 * tab turn red, and what a card says outside its run. Activity packets change the state of a card,
 * and the entered flag decides whether a running one still asks for attention. The model builds
 * the cards on request, so the tests fetch them again after a change.
 */
#include "protocol/PlayHallProtocol.h"
#include "support/Heard.h"
#include "support/InGame.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

namespace {

namespace Id = PlayHallDefine::ActivityIdList;
namespace NoticeState = PlayHallDefine::ActivityNoticeState;

class BattleFieldCards : public InGame {
protected:
    static PlayHallModel& hall() { return PlayHallController::getModel(); }

    // Reduces the cards to their ids, so a failed comparison prints the whole order.
    static std::vector<int> order() {
        std::vector<int> ids;
        for (const auto& card : hall().getBattleFieldNeedDatas()) ids.push_back(card.id);
        return ids;
    }
};

TEST_F(BattleFieldCards, RunningCardsComeFirstAndTheRestGoByOpeningTime) {
    // Tower 19:00, dreamland 19:30, territory 20:00, pet war 20:30, peak 21:30: five cards need no empty place.
    EXPECT_EQ(order(),
              (std::vector<int>{Id::TowerPVP, Id::PetDreamland, Id::AreaWar, Id::PetGuildWar, Id::PeakCompetition}));
    // The peak competition opens last, at 21:30, so its move to the front can come from its
    // running state alone. The tower, with the earliest time, then follows as card 1.
    receive(SC_ACTIVITY_DATA{.list = {{.id = Id::PeakCompetition, .state = NoticeState::Start}}});
    EXPECT_EQ(order().front(), Id::PeakCompetition);

    const auto cards = hall().getBattleFieldNeedDatas();
    EXPECT_EQ(cards[0].activityState, BattleFieldCard::Ongoing);
    EXPECT_EQ(cards[0].nameImgState, 4);
    EXPECT_EQ(cards[1].img, "jpg/battle/img_battle_tower.jpg");
    EXPECT_EQ(cards[1].activityState, BattleFieldCard::NotRunning);
}

TEST_F(BattleFieldCards, ARunningCardIsRedUntilLookedAtAndTheTabFollowsIt) {
    EXPECT_FALSE(hall().checkIsRedOnTabBattleField());
    receive(SC_ACTIVITY_DATA{.list = {{.id = Id::PetDreamland, .state = NoticeState::Start}}});
    EXPECT_TRUE(hall().getBattleFieldNeedDatas().front().isRed);
    EXPECT_TRUE(hall().checkIsRedOnTabBattleField());

    // Entering clears the red mark while the activity keeps running; resetting the same id and
    // flag brings it back.
    hall().setBattleFieldEnteredFlag(Id::PetDreamland, 1);
    EXPECT_FALSE(hall().getBattleFieldNeedDatas().front().isRed);
    EXPECT_FALSE(hall().checkIsRedOnTabBattleField());
    hall().resetBattleFieldEnteredFlag(Id::PetDreamland, 1);
    EXPECT_TRUE(hall().checkIsRedOnTabBattleField());
}

TEST_F(BattleFieldCards, ThePetWarOutsideItsRunShowsItsSignUpTimes) {
    for (const auto& card : hall().getBattleFieldNeedDatas()) {
        if (card.id != Id::PetGuildWar) continue;
        EXPECT_EQ(card.signTimeDesc, "周六、周日 00:00-20:00 报名");
        EXPECT_FALSE(card.isRed);
    }
}

}  // namespace
