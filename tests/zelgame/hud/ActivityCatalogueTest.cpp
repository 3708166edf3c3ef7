#include "core/ui/UIUtil.h"
#include "core/utils/Time.h"
#include "protocol/LoopActivityProtocol.h"
#include "protocol/PlayHallProtocol.h"
#include "protocol/ShopProtocol.h"
#include "zelgame/diceTreasureHunt/DiceTreasureHuntController.h"
#include "zelgame/diceTreasureHunt/DiceTreasureHuntEvents.h"
#include "zelgame/diceTreasureHunt/model/DiceTreasureHuntModel.h"
#include "zelgame/firstpay/view/ChargeGiftViews.h"
#include "zelgame/global/GameData.h"
#include "zelgame/hud/HudInField.h"
#include "zelgame/hud/view/topRight/CatalogueExtras.h"
#include "zelgame/hud/view/topRight/HudTopRightView.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/petDungeonActivity/PetDungeonActivityEvents.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/PlayHallEvents.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/playhall/view/DailyTabView.h"
#include "zelgame/playhall/view/PlayHallView.h"
#include "zelgame/sevenDaysCelebrate/SevenDaysCelebrateEvents.h"
#include "zelgame/sevenDaysCelebrate/view/SevenDaysCelebrateView.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/model/ShopModel.h"
#include "zelgame/shop/model/constData/ShopDefine.h"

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

TEST_F(HudButtons, TheSevenDayButtonIsMarkedUntilItsWindowIsOpenedThatDay) {
    GameData::get().openTime = GameData::get().getServerTime();
    fireGlobalEvent(Event::UpdateSevenDayCelebrateRedDot{});
    advance(0.5s);
    ASSERT_TRUE(isVisible("btnOpenSeverCelebrate")) << "the server's first day";
    const Ptr<const zel::Widget> button = &widget("btnOpenSeverCelebrate");
    EXPECT_TRUE(UIUtil::isRedDocVisible(button)) << "not opened today";
    click("btnOpenSeverCelebrate");
    advance(0.5s);
    ASSERT_TRUE(isOpen<SevenDaysCelebrateView>());
    close<SevenDaysCelebrateView>();
    EXPECT_FALSE(UIUtil::isRedDocVisible(button));

    GameData::get().serverTimeOffset += Time::DAY;
    fireGlobalEvent(Event::UpdateSevenDayCelebrateRedDot{});
    EXPECT_TRUE(UIUtil::isRedDocVisible(button)) << "a new day";
}

TEST_F(HudButtons, TheTreasureFolderAsksItsSonsAgainWhenTheSpiritShopTabIsSeen) {
    // The dice board's son stays lit while the spirit shop has something to buy, also with no free throw left.
    auto& dice = DiceTreasureHuntController::getModel();
    dice.setBoard(0, 1, dice.getHuntMaxFreeCount(), {});
    MainPlayData::get().xianling = 100;
    receive(SC_SHOP_DATA{{{.id = 1,
                           .item_id = "1060005",
                           .order = 1,
                           .desc = "好东西",
                           .pay_type = ShopDefine::PayType::XianLing,
                           .price = 10}}});
    fireGlobalEvent(Event::UpdateDiceTreasureHuntRedDot{});
    advance(0.5s);
    ASSERT_TRUE(isVisible("btnXB"));
    const Ptr<const zel::Widget> folder = &widget("btnXB");
    ASSERT_TRUE(UIUtil::isRedDocVisible(folder));
    // Seeing the tab takes its dot away, and the folder hears of it.
    ShopController::getModel().removeTabRedFlag(ShopDefine::ViewTab::XianLing);
    EXPECT_FALSE(UIUtil::isRedDocVisible(folder));
}

TEST_F(HudButtons, TheHallButtonOpensTheHall) {
    advance(0.5s);
    click("btnPlayHall");
    EXPECT_TRUE(isOpen<PlayHallView>());
    EXPECT_TRUE(isOpen<DailyTabView>());
}

TEST_F(HudButtons, TheRechargeFolderGlowsUntilItsFirstPaySonIsTapped) {
    advance(0.5s);
    ASSERT_TRUE(isVisible("btnCZDL")) << "first pay and the fund are open";
    EXPECT_TRUE(UIUtil::findEffect(&widget("btnCZDL"), 70046));
    click("btnCZDL");
    advance(0.3s);
    ASSERT_TRUE(isVisible("wtSonBtns"));
    EXPECT_TRUE(UIUtil::findEffect(&widget("imgAllBtns/btn1"), 70046)) << "the first-pay son glows too";
    inspect<HudTopRightView>("folder-open");
    click("imgAllBtns/btn1");
    advance(0.3s);
    close<ChargeGiftView>();
    EXPECT_TRUE(UIUtil::findEffect(&widget("btnCZDL"), 70046)) << "now for the fund, which has no investment yet";
    click("btnCZDL");
    advance(0.3s);
    click("imgAllBtns/btn2");
    advance(0.3s);
    EXPECT_FALSE(UIUtil::findEffect(&widget("btnCZDL"), 70046));
}

TEST_F(HudButtons, ThePetBossButtonHearsItsEventsOnlyWhileItsCycleIsOpen) {
    constexpr int OPEN = 2, ENDED = 4;
    const std::int64_t now = GameData::get().getServerTime();
    receive(SC_CYCLE_ACTIVITY_INFO{.loop = 1, .round = 7, .startTime = now - 100, .endTime = now + 1000});
    receive(SC_CYCLE_ACTIVITY_STATE{.list = {{.type = LoopActivityDefine::TypeGirlDup, .state = OPEN}}});
    advance(0.5s);
    ASSERT_TRUE(isVisible("btnGrilDupLimit"));
    const Ptr<zel::Widget> button = &widget("btnGrilDupLimit");

    // A dot left from an earlier answer goes at the boss's event, which asks the boss again.
    UIUtil::setRedDocVisible(button, true);
    fireGlobalEvent(Event::UpdatePetDungeonActivityStage{});
    EXPECT_FALSE(UIUtil::isRedDocVisible(button));

    receive(SC_CYCLE_ACTIVITY_STATE{.list = {{.type = LoopActivityDefine::TypeGirlDup, .state = ENDED}}});
    advance(0.5s);
    UIUtil::setRedDocVisible(button, true);
    fireGlobalEvent(Event::UpdatePetDungeonActivityStage{});
    EXPECT_TRUE(UIUtil::isRedDocVisible(button)) << "not heard once its cycle has ended";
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
