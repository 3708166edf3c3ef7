/*
 * Checks when the buttons at the HUD's top right appear, glow or carry a red dot, and what makes
 * them think again. A typical test brings the game's data into a known state through a packet or a
 * model, waits half a second for the buttons, then changes one thing and reads the same button
 * again. A change in a model need not show by itself: the HUD asks anew at an event or a packet,
 * and several tests separate the two. Days pass by moving the server time offset forward, not by
 * waiting. The last test needs no HUD and tries the choice of a picture on its own.
 */
#include "core/ui/UIUtil.h"
#include "core/utils/Time.h"
#include "protocol/DrawProtocol.h"
#include "protocol/LoopActivityProtocol.h"
#include "protocol/OpenActivityPayProtocol.h"
#include "protocol/OpenActivityProtocol.h"
#include "protocol/PlayHallProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/ShopProtocol.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/diceTreasureHunt/DiceTreasureHuntController.h"
#include "zelgame/diceTreasureHunt/DiceTreasureHuntEvents.h"
#include "zelgame/diceTreasureHunt/model/DiceTreasureHuntModel.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/firstpay/view/ChargeGiftViews.h"
#include "zelgame/global/GameData.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/hud/HudInField.h"
#include "zelgame/hud/view/topRight/CatalogueExtras.h"
#include "zelgame/hud/view/topRight/HudTopRightView.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/openactivity/model/constData/OpenActivityDefine.h"
#include "zelgame/openactivity/view/OpenActivityFrames.h"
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

// Adds nothing to HudInField; it gives these tests a suite name of their own.
class HudButtons : public HudInField {};

TEST_F(HudButtons, AButtonsEventAsksItsRowsRedDotAgain) {
    advance(0.5s);
    // Kept for the whole test, so that later checks look at the same button and not at a newly
    // found one.
    const Ptr<const zel::Widget> hallButton = &widget("btnPlayHall");
    EXPECT_FALSE(UIUtil::isRedDocVisible(hallButton));

    receive(SC_ACTIVITY_DATA{.list = {{.id = Id::PetDreamland, .state = PlayHallDefine::ActivityNoticeState::Start}}});
    EXPECT_TRUE(UIUtil::isRedDocVisible(hallButton));

    // The entry is noted in the model alone. The dot stays until the event makes the HUD ask
    // again, which shows that the event, and not a steady polling, takes it away.
    PlayHallController::getModel().setBattleFieldEnteredFlag(Id::PetDreamland, 1);
    EXPECT_TRUE(UIUtil::isRedDocVisible(hallButton)) << "no event yet";
    fireGlobalEvent(Event::PlayHallEnterIconRed{});
    EXPECT_FALSE(UIUtil::isRedDocVisible(hallButton));
}

TEST_F(HudButtons, TheSevenDayButtonIsMarkedUntilItsWindowIsOpenedThatDay) {
    // An opening time equal to the present makes this the server's first day, and the button
    // shows.
    GameData::get().openTime = GameData::get().getServerTime();
    fireGlobalEvent(Event::UpdateSevenDayCelebrateRedDot{});
    advance(0.5s);
    ASSERT_TRUE(isVisible("btnOpenSeverCelebrate")) << "the server's first day";
    const Ptr<const zel::Widget> button = &widget("btnOpenSeverCelebrate");
    EXPECT_TRUE(UIUtil::isRedDocVisible(button)) << "not opened today";
    // Opening the window is what counts as having seen it today; the dot is read once the window
    // has closed again.
    click("btnOpenSeverCelebrate");
    advance(0.5s);
    ASSERT_TRUE(isOpen<SevenDaysCelebrateView>());
    close<SevenDaysCelebrateView>();
    EXPECT_FALSE(UIUtil::isRedDocVisible(button));

    // Moves the clock on by a whole day, so the opening noted above belongs to yesterday and the
    // dot is due again.
    GameData::get().serverTimeOffset += Time::DAY;
    fireGlobalEvent(Event::UpdateSevenDayCelebrateRedDot{});
    EXPECT_TRUE(UIUtil::isRedDocVisible(button)) << "a new day";
}

TEST_F(HudButtons, TheTreasureFolderAsksItsSonsAgainWhenTheSpiritShopTabIsSeen) {
    // The dice board's son stays lit while the spirit shop has something to buy, also with no free throw left.
    auto& dice = DiceTreasureHuntController::getModel();
    // The third value is the count of free throws used. Setting it to the maximum leaves none, so
    // the dice board itself gives no reason for a dot.
    dice.setBoard(0, 1, dice.getHuntMaxFreeCount(), {});
    // 100 in hand against a price of 10: the only ware in the shop can be bought, and that alone
    // has to light the folder.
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
    click("btnXB");
    advance(0.3s);
    inspect<HudTopRightView>("treasure-folder-open");
    // Seeing the tab takes its dot away, and the folder hears of it.
    ShopController::getModel().removeTabRedFlag(ShopDefine::ViewTab::XianLing);
    // The test fires no event here, so the removal of the flag must itself have reached the
    // folder.
    EXPECT_FALSE(UIUtil::isRedDocVisible(folder));
}

TEST_F(HudButtons, TheTreasureFolderAsksAgainWhenADrawCardComesOrGoes) {
    constexpr int GIRL_CARD = 2190101, SUPER_CARD = 2190102;
    // Neither box has a free draw, the super box has counted too few draws to be activated, and the dice board
    // has no free throw left.
    auto& dice = DiceTreasureHuntController::getModel();
    dice.setBoard(0, 1, dice.getHuntMaxFreeCount(), {});
    // 3 draws counted of the 10 needed, so the super box is not activated and cannot light the
    // folder.
    receive(SC_SUPER_BEAUTY_BOX_TIMES{.lotteryCount = 3, .needLotteryCount = 10});
    // Each box names its own card, and one of them pays for one draw. That is why a single card in
    // the bag is enough for a dot below.
    receive(SC_BEAUTY_BOX_PANEL_RETURN{.isOpen = 1, .onceConsumeItemTid = GIRL_CARD, .onceConsumeItemCount = 1});
    receive(SC_SUPER_BEAUTY_BOX_PANEL{.onceConsumeItemTid = SUPER_CARD, .onceConsumeItemCount = 1});
    advance(0.5s);
    ASSERT_TRUE(isVisible("btnXB"));
    const Ptr<const zel::Widget> folder = &widget("btnXB");
    ASSERT_FALSE(UIUtil::isRedDocVisible(folder)) << "no card, no free draw";

    // Only the bag tells of the cards: no draw packet comes with them.
    for (const int card : {GIRL_CARD, SUPER_CARD}) {
        // Sets the count of the card in a fixed place of the bag. Both cards use the same id and
        // position, and a count of 0 takes the card away again.
        const auto hold = [this, card](std::int64_t count) {
            receive(SC_BAG_UPDATE{.bag_kind = BagDefine::BagType::BAG,
                                  .updates = {{.id = 7, .tid = card, .count = count, .pos = 7}}});
        };
        hold(1);
        EXPECT_TRUE(UIUtil::isRedDocVisible(folder)) << "a card of " << card << " for one draw";
        // The first card has to be spent before the second comes, or the folder would still be lit
        // by the girl card and prove nothing about the super card.
        hold(0);
        EXPECT_FALSE(UIUtil::isRedDocVisible(folder)) << "the card of " << card << " is spent";
    }
}

TEST_F(HudButtons, TheFieldButtonAsksAgainWhenItsTicketsChange) {
    constexpr int TICKET = 34010021, FIRST_DUNGEON = 9021;
    // Puts an item into place 7 of the bag, the way the server reports a change; a count of 0
    // means that it is used up.
    const auto hold = [this](int tid, std::int64_t count) {
        receive(SC_BAG_UPDATE{.bag_kind = BagDefine::BagType::BAG,
                              .updates = {{.id = 7, .tid = tid, .count = count, .pos = 7}}});
    };
    advance(0.5s);
    ASSERT_TRUE(isVisible("btnExtraterritorialWar"));
    const Ptr<const zel::Widget> button = &widget("btnExtraterritorialWar");
    EXPECT_FALSE(UIUtil::isRedDocVisible(button)) << "no ticket";

    // Only the bag tells of the tickets: no field packet comes with them.
    hold(TICKET, 2);
    EXPECT_TRUE(UIUtil::isRedDocVisible(button)) << "a dungeon waits";
    // Opening the entrance marks the dungeon as seen, which clears the dot although both tickets
    // are still there.
    ExtraterritorialWarController::get().openExtraterritorialDupEntranceView(FIRST_DUNGEON);
    EXPECT_FALSE(UIUtil::isRedDocVisible(button)) << "its entrance was seen";
    // A bag update as such must not bring the dot back; it has to concern the ticket.
    hold(10012, 5);
    EXPECT_FALSE(UIUtil::isRedDocVisible(button)) << "another item";
    // Having seen the entrance holds until the tickets change. One ticket is fewer than the two
    // before, and still the dot returns.
    hold(TICKET, 1);
    EXPECT_TRUE(UIUtil::isRedDocVisible(button)) << "a ticket change brings the dungeon back";
    hold(TICKET, 0);
    EXPECT_FALSE(UIUtil::isRedDocVisible(button)) << "the last ticket is spent";
}

TEST_F(HudButtons, TheHallButtonOpensTheHall) {
    advance(0.5s);
    click("btnPlayHall");
    EXPECT_TRUE(isOpen<PlayHallView>());
    // The hall comes up with its daily tab already open inside it.
    EXPECT_TRUE(isOpen<DailyTabView>());
}

TEST_F(HudButtons, TheRechargeFolderGlowsUntilItsFirstPaySonIsTapped) {
    advance(0.5s);
    ASSERT_TRUE(isVisible("btnCZDL")) << "first pay and the fund are open";
    // The folder glows on behalf of its sons, so the effect is looked for on the folder first and
    // on the son once the folder is open.
    EXPECT_TRUE(UIUtil::findEffect(&widget("btnCZDL"), 70046));
    click("btnCZDL");
    advance(0.3s);
    ASSERT_TRUE(isVisible("wtSonBtns"));
    EXPECT_TRUE(UIUtil::findEffect(&widget("imgAllBtns/btn1"), 70046)) << "the first-pay son glows too";
    inspect<HudTopRightView>("folder-open");
    click("imgAllBtns/btn1");
    advance(0.3s);
    // The tap opened the gift window, which is closed before the folder is used again.
    close<ChargeGiftView>();
    EXPECT_TRUE(UIUtil::findEffect(&widget("btnCZDL"), 70046)) << "now for the fund, which has no investment yet";
    // The folder has to be opened anew to reach its second son; with that one tapped too, no son
    // is left to glow for.
    click("btnCZDL");
    advance(0.3s);
    click("imgAllBtns/btn2");
    advance(0.3s);
    EXPECT_FALSE(UIUtil::findEffect(&widget("btnCZDL"), 70046));
}

TEST_F(HudButtons, TheSkillFeedbackButtonGlowsAtTheDaysFirstDataUntilTapped) {
    constexpr int GLOW = 70046;
    // Sends the day's feedback with one row whose award cannot be taken yet, so a glow cannot stem
    // from an award that is due. The wait lets the button follow the packet.
    const auto feedback = [this](int used) {
        receive(openactivity::SC_XINFA_FEEDBACK{.todayXFNum = used,
                                                .list = {{.id = 1, .num = 3, .state = OpenActivityDefine::CanNotGet}}});
        advance(0.5s);
    };
    advance(0.5s);
    EXPECT_FALSE(isVisible("btnXFFeedback")) << "no feedback rows yet";
    feedback(1);
    ASSERT_TRUE(isVisible("btnXFFeedback"));
    const Ptr<zel::Widget> button = &widget("btnXFFeedback");
    EXPECT_TRUE(UIUtil::findEffect(button, GLOW)) << "the day's first data";

    click("btnXFFeedback");
    advance(0.5s);
    ASSERT_TRUE(isOpen<OpenActivityXFFBView>());
    close<OpenActivityXFFBView>();
    EXPECT_FALSE(UIUtil::findEffect(button, GLOW)) << "tapped";
    // New data on the same day, with another number used, must not light the button again once it
    // was tapped.
    feedback(2);
    EXPECT_FALSE(UIUtil::findEffect(button, GLOW)) << "it glows once a day";

    GameData::get().serverTimeOffset += Time::DAY;
    // The new day needs its own first packet; the glow is checked after that and not after the
    // clock alone.
    feedback(0);
    EXPECT_TRUE(UIUtil::findEffect(button, GLOW)) << "a new day";
}

TEST_F(HudButtons, ThePetBossButtonHearsItsEventsOnlyWhileItsCycleIsOpen) {
    constexpr int OPEN = 2, ENDED = 4;
    const std::int64_t now = GameData::get().getServerTime();
    // The cycle began 100 seconds ago and ends in 1,000, so the short waits of this test stay well
    // within it.
    receive(SC_CYCLE_ACTIVITY_INFO{.loop = 1, .round = 7, .startTime = now - 100, .endTime = now + 1000});
    receive(SC_CYCLE_ACTIVITY_STATE{.list = {{.type = LoopActivityDefine::TypeGirlDup, .state = OPEN}}});
    advance(0.5s);
    ASSERT_TRUE(isVisible("btnGrilDupLimit"));
    const Ptr<zel::Widget> button = &widget("btnGrilDupLimit");

    // A dot left from an earlier answer goes at the boss's event, which asks the boss again.
    UIUtil::setRedDocVisible(button, true);
    // The dot set by hand is a probe. If the button hears the event, the boss is asked, has
    // nothing to report, and the dot goes.
    fireGlobalEvent(Event::UpdatePetDungeonActivityStage{});
    EXPECT_FALSE(UIUtil::isRedDocVisible(button));

    receive(SC_CYCLE_ACTIVITY_STATE{.list = {{.type = LoopActivityDefine::TypeGirlDup, .state = ENDED}}});
    advance(0.5s);
    // The same probe with the cycle ended: now the dot must outlast the event, since clearing it
    // would mean that the button still listens.
    UIUtil::setRedDocVisible(button, true);
    fireGlobalEvent(Event::UpdatePetDungeonActivityStage{});
    EXPECT_TRUE(UIUtil::isRedDocVisible(button)) << "not heard once its cycle has ended";
}

TEST_F(HudButtons, ThePromotionRankButtonShowsAnAwardDueWhenThePanelOpensAgain) {
    GameData::get().openTime = GameData::get().getServerTime();
    // With the view closed no button can hear the packet that follows.
    game().ui().close<HudTopRightView>();
    // Heard by none, as when it comes before the HUD at entry.
    constexpr int LEVEL_RANKS = 1;
    receive(SC_RANK_ACTIVITY_PANEL{
        .type = LEVEL_RANKS,
        .rank_awards = {{.sort = 1, .state = OpenActivityDefine::RankActivityRankAwardState::CanGet}}});
    // The view is built after the packet, so it has to read the award due from stored data when it
    // opens, instead of waiting for a further packet.
    HudController::get().showTopRight();
    advance(0.5s);
    ASSERT_TRUE(isVisible("btnPromtRank"));
    EXPECT_TRUE(UIUtil::isRedDocVisible(&widget("btnPromtRank")));
}

TEST(PetDungeonPicture, BothActivitiesTakeTurnsAndAnEndedOneGivesWay) {
    using P = PetDungeonStatePicture;
    // One step of the picture: what is shown now, which of the two activities run, and what has to
    // be shown next.
    struct Case {
        P::State shown;
        bool isAuto, isExploring;
        P::State next;
    };
    // With both running the picture alternates: AutoFight, Exploring, AutoFight. From Idle,
    // AutoFight comes first. With one running the picture goes to that one and stays there, so
    // AutoFight with auto alone gives AutoFight again. With none running, Exploring falls back to
    // Idle.
    for (const Case& c : {Case{P::Idle, false, false, P::Idle}, Case{P::Idle, true, true, P::AutoFight},
                          Case{P::Idle, false, true, P::Exploring}, Case{P::AutoFight, true, true, P::Exploring},
                          Case{P::Exploring, true, true, P::AutoFight}, Case{P::AutoFight, false, true, P::Exploring},
                          Case{P::Exploring, true, false, P::AutoFight}, Case{P::AutoFight, true, false, P::AutoFight},
                          Case{P::Exploring, false, false, P::Idle}}) {
        // The inputs are added to the message, as a failure within the loop would otherwise not
        // tell which case it was.
        EXPECT_EQ(P::next(c.shown, c.isAuto, c.isExploring), c.next)
            << c.shown << " auto " << c.isAuto << " exploring " << c.isExploring;
    }
}

}  // namespace
