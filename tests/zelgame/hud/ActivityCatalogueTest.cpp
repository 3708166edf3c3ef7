#include "core/ui/UIUtil.h"
#include "protocol/PlayHallProtocol.h"
#include "zelgame/hud/HudInField.h"
#include "zelgame/hud/view/topRight/CatalogueExtras.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/PlayHallEvents.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/playhall/view/DailyTabView.h"
#include "zelgame/playhall/view/PlayHallView.h"

namespace {

namespace Id = PlayHallDefine::ActivityIdList;

class HudButtons : public HudInField {};

TEST_F(HudButtons, AButtonsEventAsksItsRowsRedDotAgain) {
    advance(0.5s);
    const Ptr<const zel::Widget> hallButton = &widget("btnPlayHall");
    EXPECT_FALSE(UIUtil::isRedDocVisible(hallButton));

    receive(SC_ACTIVITY_DATA{.list = {{.id = Id::PetDreamland, .state = PlayHallDefine::ActivityNoticeState::Start}}});
    EXPECT_TRUE(UIUtil::isRedDocVisible(hallButton));

    PlayHallController::getModel().setBattleFieldEnteredFlag(Id::PetDreamland, 1);
    EXPECT_TRUE(UIUtil::isRedDocVisible(hallButton)) << "no event yet";
    fireGlobalEvent(Event::PlayHallEnterIconRed{});
    EXPECT_FALSE(UIUtil::isRedDocVisible(hallButton));
}

TEST_F(HudButtons, TheHallButtonOpensTheHall) {
    advance(0.5s);
    click("btnPlayHall");
    EXPECT_TRUE(isOpen<PlayHallView>());
    EXPECT_TRUE(isOpen<DailyTabView>());
}

TEST(PetDungeonPicture, BothActivitiesTakeTurnsAndAnEndedOneGivesWay) {
    using P = PetDungeonStatePicture;
    struct Case {
        P::State shown;
        bool isAuto, isExploring;
        P::State next;
    };
    for (const Case& c : {Case{P::Idle, false, false, P::Idle}, Case{P::Idle, true, true, P::AutoFight},
                          Case{P::Idle, false, true, P::Exploring}, Case{P::AutoFight, true, true, P::Exploring},
                          Case{P::Exploring, true, true, P::AutoFight}, Case{P::AutoFight, false, true, P::Exploring},
                          Case{P::Exploring, true, false, P::AutoFight}, Case{P::AutoFight, true, false, P::AutoFight},
                          Case{P::Exploring, false, false, P::Idle}}) {
        EXPECT_EQ(P::next(c.shown, c.isAuto, c.isExploring), c.next)
            << c.shown << " auto " << c.isAuto << " exploring " << c.isExploring;
    }
}

}  // namespace
