#include "WithGains.h"
#include "core/GameConsts.h"
#include "protocol/PlayerProtocol.h"
#include "protocol/TaskProtocol.h"
#include "support/WidgetSearch.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/view/BagView.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/drama/DramaController.h"
#include "zelgame/drama/DramaEvents.h"
#include "zelgame/equipGem/EquipGemController.h"
#include "zelgame/equipGem/model/EquipGemModel.h"
#include "zelgame/firstpay/FirstPayEvents.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/gm/view/GmView.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/moduleNotifi/GetPropNotificationController.h"
#include "zelgame/moduleNotifi/ModuleNotificationController.h"
#include "zelgame/moduleNotifi/model/ModuleNotificationModel.h"
#include "zelgame/props/view/PropUse.h"
#include "zelgame/scene/MainPlayerEvents.h"
#include "zelgame/tip/view/rewards/GetItemView.h"

using namespace std::chrono_literals;

class GainPrompts : public WithGains {
protected:
    static constexpr int GIFT = 19010001;
};

TEST_F(GainPrompts, AWaitingItemIsNotQueuedAgainAndLeavesWithItsLastUnit) {
    gain(1, GIFT, 1, BagDefine::SourceType::REWARD_TASK);
    EXPECT_TRUE(isOpen<GetItemView>());
    fireGlobalEvent(Event::PlayerLevel{});
    EXPECT_EQ(offered(), std::vector{GIFT});
    receive(SC_BAG_UPDATE{.bag_kind = 1, .deletions = {{.id = 1, .tid = GIFT, .num = 1}}});
    EXPECT_TRUE(offered().empty());
}

TEST_F(GainPrompts, TheCardStandsAsideWhileAStoryPlays) {
    const auto cardShows = [] {
        const auto card = game().ui().findView<PropUse>();
        return card && card->getRootWidget()->isVisible();
    };
    const auto story = [](bool plays) {
        DramaController::get().setIsInDrama(plays);
        plays ? fireGlobalEvent(Event::EnterDrama{1}) : fireGlobalEvent(Event::ExitDrama{1});
    };
    gain(1, GIFT);
    step();
    ASSERT_TRUE(cardShows());
    story(true);
    EXPECT_FALSE(cardShows());
    story(false);
    EXPECT_TRUE(cardShows());

    // A card that a gain opens during a story waits hidden for its end.
    receive(SC_BAG_UPDATE{.bag_kind = 1, .deletions = {{.id = 1, .tid = GIFT, .num = 1}}});
    advance(100ms);
    ASSERT_FALSE(isOpen<PropUse>());
    story(true);
    gain(2, GIFT);
    step();
    ASSERT_TRUE(isOpen<PropUse>());
    EXPECT_FALSE(cardShows());
    story(false);
    EXPECT_TRUE(cardShows());
}

// The card is a part of the HUD: whatever hides the HUD (a story on its way into its dungeon, before it is under
// way) hides the card with it, until the HUD comes back.
TEST_F(GainPrompts, TheCardHidesWithTheHud) {
    const auto cardShows = [] {
        const auto card = game().ui().findView<PropUse>();
        return card && card->getRootWidget()->isVisible();
    };
    ASSERT_TRUE(game().ui().isOpened("HudView"));
    gain(1, GIFT);
    step();
    ASSERT_TRUE(cardShows());
    game().ui().hide("HudView");
    EXPECT_FALSE(cardShows());
    game().ui().show("HudView");
    EXPECT_TRUE(cardShows());

    game().ui().hide("HudView");
    receive(SC_BAG_UPDATE{.bag_kind = 1, .deletions = {{.id = 1, .tid = GIFT, .num = 1}}});
    advance(100ms);
    gain(2, GIFT);
    step();
    ASSERT_TRUE(isOpen<PropUse>());
    EXPECT_FALSE(cardShows()) << "a card opened while the HUD is hidden waits hidden";
    game().ui().show("HudView");
    EXPECT_TRUE(cardShows());
}

// A flight within the map and the first recharge's gift windows hide the card; one that a gain opens meanwhile opens
// hidden, and it shows only when neither is left.
TEST_F(GainPrompts, TheCardOpensHiddenDuringAFlightOrAGiftWindowAndShowsWhenBothAreOver) {
    const auto cardShows = [] {
        const auto card = game().ui().findView<PropUse>();
        return card && card->getRootWidget()->isVisible();
    };
    const auto flight = [](bool flies) {
        flies ? fireGlobalEvent(Event::MAIN_PLAYER_FLY_START{}) : fireGlobalEvent(Event::MAIN_PLAYER_FLY_END{});
    };
    const auto giftWindow = [](bool isOpen) {
        isOpen ? fireGlobalEvent(Event::HIDE_GET_PROP_NOTIFI{}) : fireGlobalEvent(Event::SHOW_GET_PROP_NOTIFI{});
    };
    for (const auto& [what, aside] : {std::pair{"a flight", +flight}, {"a gift window", +giftWindow}}) {
        aside(true);
        gain(1, GIFT);
        step();
        ASSERT_TRUE(isOpen<PropUse>()) << what;
        EXPECT_FALSE(cardShows()) << what;
        aside(false);
        EXPECT_TRUE(cardShows()) << what;
        receive(SC_BAG_UPDATE{.bag_kind = 1, .deletions = {{.id = 1, .tid = GIFT, .num = 1}}});
        advance(100ms);
        ASSERT_FALSE(isOpen<PropUse>()) << what;
    }

    giftWindow(true);
    gain(1, GIFT);
    step();
    flight(true);
    flight(false);
    EXPECT_FALSE(cardShows()) << "the gift window is still open";
    giftWindow(false);
    EXPECT_TRUE(cardShows());
}

// A guide's first step puts the card away; what still waits on it comes back when the guide ends, not at the next
// map, unless another guide follows at once.
TEST_F(GainPrompts, TheCardThatAGuidePutAwayComesBackAtTheGuidesEnd) {
    namespace Id = GuideDefine::GUIDE_ID;
    GuideController& guide = GuideController::get();
    gain(1, GIFT);
    step();
    ASSERT_TRUE(isOpen<PropUse>());
    guide.doGuide(nullptr, Id::TRUMP_SPACE_GUIDE);
    step();
    ASSERT_FALSE(isOpen<PropUse>());
    guide.onGuideOneStepEnd();
    advance(100ms);
    EXPECT_TRUE(isOpen<PropUse>());
    EXPECT_EQ(offered(), std::vector{GIFT});

    guide.doGuide(nullptr, Id::TRUMP_SPACE_GUIDE);
    step();
    guide.stopGuide();
    guide.doGuide(nullptr, Id::TRUMP_SPACE_GUIDE);
    advance(100ms);
    EXPECT_FALSE(isOpen<PropUse>()) << "between two guides";
    guide.stopGuide();
    advance(100ms);
    EXPECT_TRUE(isOpen<PropUse>());
}

TEST_F(GainPrompts, ABoundStrongerPieceTakesTheWeakerOnesPlace) {
    gain(1, 26010002, 1, BagDefine::SourceType::Drop);
    EXPECT_FALSE(isOpen<GetItemView>());
    gain(2, 26010003);
    gain(3, 26010004, 0);
    EXPECT_EQ(offered(), std::vector{26010003});
    EXPECT_EQ(BagModel::get().canDecomposeEquipCount, 1);

    // The full check also looks at unbound pieces.
    fireGlobalEvent(Event::EquipOperateRet{});
    EXPECT_EQ(offered(), std::vector{26010004});
}

TEST_F(GainPrompts, AClaimListsWhatTheBagTookAndItsMoneyRisesAsALine) {
    constexpr int BOOK = 2060001;
    constexpr int BOUND_GOLD = 10002;
    constexpr int CLAIM = BagDefine::SourceType::PAYFEEDBACK;
    // A record of the update that names no item of the bag (money, or a slot since emptied) brings nothing to list.
    receive(SC_BAG_UPDATE{.bag_kind = 1,
                          .updates = {{.id = 1, .tid = BOOK, .count = 1, .pos = 1, .source = CLAIM},
                                      {.tid = BOUND_GOLD, .count = 30, .is_bind = 1, .source = CLAIM}}});
    receive(SC_PLAYER_UPDATE64_ATTR{{{AttributeConsts::UPDATE_BIND_GOLD, 30}}});
    advance(1s);
    ASSERT_TRUE(isOpen<GetItemView>());
    EXPECT_EQ(textOf("gridItems/0/content/labName"), "中级经验书");
    EXPECT_FALSE(isVisible("gridItems/1")) << "the bound gold is no cell of the window";
    EXPECT_TRUE(showsText("获得30绑元")) << "it rises as a line";
    EXPECT_FALSE(widget("textNotice").getDerivedRect().intersects(widget("gridItems/0/content").getDerivedRect()))
        << "and rests beside the gains, not on them";
    EXPECT_FALSE(BagModel::get().getUnitByItemId(0)) << "and is no item of the bag";
    close<GetItemView>();

    // A claim of money alone opens no window.
    receive(SC_BAG_UPDATE{.bag_kind = 1, .updates = {{.tid = BOUND_GOLD, .count = 30, .source = CLAIM}}});
    advance(1s);
    EXPECT_FALSE(isOpen<GetItemView>());
}

TEST_F(GainPrompts, AStackThatTheNextUpdateDoesNotRaiseIsNoGainAgain) {
    gain(1, GIFT, 1, BagDefine::SourceType::REWARD_TASK, 5);
    ASSERT_TRUE(isOpen<GetItemView>());
    close<GetItemView>();
    // The same stack spent down under the same source, and then only rebound.
    gain(1, GIFT, 1, BagDefine::SourceType::REWARD_TASK, 3);
    gain(1, GIFT, 0, BagDefine::SourceType::REWARD_TASK, 3);
    advance(1s);
    EXPECT_FALSE(isOpen<GetItemView>());
    EXPECT_EQ(BagModel::get().getUnitByItemId(1)->addNum, 0);
}

TEST_F(GainPrompts, ALevelPillIsOfferedOnlyAtItsOwnLevel) {
    constexpr int PILL_OF_30 = 1040001;
    const auto isListed = [] {
        return std::ranges::any_of(ModuleNotificationController::getModel().getNotifiList(),
                                   [](const ModuleNotifiEntry& line) { return line.funId == FuncId::PLayerLvUpProp; });
    };
    MainPlayData::get().level = 30;
    gain(1, PILL_OF_30);
    EXPECT_EQ(offered(), std::vector{PILL_OF_30});
    EXPECT_TRUE(isListed());

    // Risen past it by other means, the player is no longer offered the pill, nor told of it.
    MainPlayData::get().level = 31;
    fireGlobalEvent(Event::PlayerLevel{});
    EXPECT_TRUE(offered().empty());
    EXPECT_FALSE(isListed());
}

TEST_F(GainPrompts, OnlyTheDressOfThePlayersOwnSexIsOffered) {
    constexpr int MANS_DRESS = 21010001;
    constexpr int WOMANS_DRESS = 21011001;
    for (const int sex : {GameConsts::SEX_MAN, GameConsts::SEX_WOMAN}) {
        SCOPED_TRACE(sex);
        MainPlayData::get().sex = sex;
        gain(1, WOMANS_DRESS);
        gain(2, MANS_DRESS);
        EXPECT_EQ(offered(), std::vector{sex == GameConsts::SEX_MAN ? MANS_DRESS : WOMANS_DRESS});
        receive(SC_BAG_UPDATE{
            .bag_kind = 1,
            .deletions = {{.id = 1, .tid = WOMANS_DRESS, .num = 1}, {.id = 2, .tid = MANS_DRESS, .num = 1}}});
    }
}

// The GM console stands over the play. The card of an item given there stands above it at the foot of its tabs, its
// offer in reach and the console's line, answer and commands whole; it goes back to its own place under the windows
// while the console steps aside for one that takes the screen, and once the console closes.
TEST_F(GainPrompts, TheCardOfAnItemGivenAtTheGmConsoleStandsAboveTheConsole) {
    const auto isInReach = [this] {
        auto& offer = widget("btnUse");
        return WidgetSearch::findObstacle(offer, offer.getScreenCenter());
    };
    constexpr int MANS_DRESS = 21010001;
    MainPlayData::get().sex = GameConsts::SEX_MAN;
    receive(SC_GM_LIST{{{"角色", "设置等级", "level 30"},
                        {"角色", "增加经验", "exp 1000"},
                        {"背包", "获得道具", "item 21010001 1"},
                        {"背包", "获得限时道具（秒）", "timeditem 2230001 60"}}});
    open<GmView>();
    gain(1, MANS_DRESS);
    advance(0.5s);
    ASSERT_TRUE(isOpen<PropUse>());
    EXPECT_EQ(isInReach(), std::nullopt);
    const auto card = view<PropUse>().getChildByPath("panel");
    const engine::Rect overTheConsole = card->getDerivedRect();
    const auto& console = view<GmView>();
    for (const auto* part : {"tbText", "btnSubmit", "wtAnswer", "gvCommands", "Item1", "Item2"}) {
        EXPECT_FALSE(card->getDerivedRect().intersects(console.getChildByPath(part)->getDerivedRect()))
            << "the card lay over " << part;
    }
    inspect<GmView>("with a quick-use card");

    open<BagView>();
    advance(1s);
    EXPECT_LT(view<PropUse>().getOrder(), view<BagView>().getOrder()) << "the card over a window that took the screen";
    close<BagView>();
    advance(1s);
    EXPECT_EQ(isInReach(), std::nullopt) << "the card is not above the console that came back";

    close<GmView>();
    const int ownOrder = view<PropUse>().getOrder();
    EXPECT_LT(ownOrder, UIDefine::UI_ORDER_WINDOW) << "the card stays over the windows";
    const engine::Rect ownPlace = card->getDerivedRect();
    EXPECT_NE(ownPlace, overTheConsole) << "the card stayed at the foot of the closed console's tabs";
    open<GmView>();
    EXPECT_EQ(isInReach(), std::nullopt) << "the console opened over a card that waits";

    // Put aside over the console, the card comes back for the next item in its own place and order.
    click("btnClose");
    advance(0.5s);
    ASSERT_FALSE(isOpen<PropUse>());
    close<GmView>();
    gain(2, MANS_DRESS);
    advance(0.5s);
    ASSERT_TRUE(isOpen<PropUse>());
    EXPECT_EQ(view<PropUse>().getChildByPath("panel")->getDerivedRect(), ownPlace);
    EXPECT_EQ(view<PropUse>().getOrder(), ownOrder);
}

// A worn piece of the first level has holes before the gems' function opens, yet the server inlays nothing until
// then: a gem gained early is neither offered nor marked on the character button; once it opens, the next one is.
TEST_F(GainPrompts, AGemWaitsForItsFunctionBeforeItIsOfferedOrMarked) {
    constexpr int COARSE_SWORD = 26010001;
    constexpr int ATTACK_GEM = 35010002;
    MainPlayData::get().level = 25;
    openAllFunctions({FuncId::Gem});
    receive(SC_BAG_DATA{BagDefine::BagType::EQUIP, 8, {{.id = 900, .tid = COARSE_SWORD, .count = 1, .pos = 1}}});
    receive(SC_GEM_STONE_INFO{});
    gain(1, ATTACK_GEM);
    advance(2s);
    ASSERT_EQ(EquipGemController::getModel().getOneGemCanInlayBetter(ATTACK_GEM), 1) << "the sword has a hole for it";
    EXPECT_TRUE(offered().empty());
    EXPECT_FALSE(CharacterController::get().isShowGemRed());

    MainPlayData::get().level = 50;
    receive(SC_MODULE_OPEN{.func_id = FuncId::Gem});
    EXPECT_TRUE(CharacterController::get().isShowGemRed());
    gain(1, ATTACK_GEM, 1, 0, 2);
    EXPECT_EQ(offered(), std::vector{ATTACK_GEM});
}
