/*
 * Checks that the currency bar comes and goes with the windows that deal in a currency, shows the
 * current copper and lies at the right depth between windows and popups. Each test opens a window,
 * lets the clock run so that the bar can follow, and then looks at the bar or taps it. Values come
 * from MainPlayData and from server messages received before the window opens.
 */
#include <functional>

#include "protocol/ExtraterritorialWarProtocol.h"
#include "protocol/PetProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/TaskProtocol.h"
#include "support/FieldTasks.h"
#include "support/InGame.h"
#include "zelgame/beautyLottery/GirlBoxSupport.h"
#include "zelgame/beautyLottery/view/BeautyLotteryEnterView.h"
#include "zelgame/beautyLottery/view/BeautyLotteryView.h"
#include "zelgame/beautyLottery/view/SuperLotteryView.h"
#include "zelgame/changeSex/view/ChangeSexView.h"
#include "zelgame/destinyGiftBox/DestinyBoard.h"
#include "zelgame/destinyGiftBox/DestinyGiftBoxController.h"
#include "zelgame/destinyGiftBox/view/NineDayTreasureView.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialTaskMainView.h"
#include "zelgame/fetters/FettersController.h"
#include "zelgame/fetters/view/FettersUpgradeView.h"
#include "zelgame/fetters/view/FettersView.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/godPet/view/GodPetMainView.h"
#include "zelgame/petSkillBox/model/constData/PetSkillBoxDefine.h"
#include "zelgame/petSkillBox/view/PetSkillBoxView.h"
#include "zelgame/tip/view/rewards/TipCurrencyViews.h"
#include "zelgame/topCurrency/view/TopCurrencyView.h"
#include "zelgame/vip/view/VipView.h"

using namespace std::chrono_literals;

class CurrencyBar : public GirlBoxTest {
protected:
    /// The four beauties of a bond collected, the first of its effects lit.
    void collectFourBeauties() {
        // The pictures come first and the bond data second, with effect 1 of bond 1002 as the lit
        // one.
        receive(SC_PET_PIC_LIST{{{.tid = 211}, {.tid = 212}, {.tid = 213}, {.tid = 214}}});
        receive(SC_FETTER_DATA{{{1002, {1}}}});
    }
};

TEST_F(CurrencyBar, FollowsTheWindowThatDealsInACurrency) {
    EXPECT_FALSE(isOpen<TopCurrencyView>());
    open<VipView>();
    advance(100ms);
    // This amount is larger than 2147483647, so it would come out wrong if a signed 32-bit number
    // held it anywhere on the way to the text.
    MainPlayData::get().copper = 2387146052;
    // The field is assigned directly, so the event is what tells the open bar to read it again.
    fireGlobalEvent(Event::UpdateCopper{});
    EXPECT_EQ(textOf("gold3/count"), "2387146052");
    inspect<TopCurrencyView>();

    click("gold3/btnAdd");
    inspect<TipHowToBeRich>();
    EXPECT_TRUE(showsText("如何获得铜钱"));
    const auto vipClose = game().ui().getOpenedUI<VipView>()->getRootWidget()->getChild("btn_close");
    const auto ways = game().ui().getOpenedUI<TipHowToBeRich>()->getRootWidget()->getChild("panel");
    ASSERT_TRUE(vipClose && ways);
    // The player must still be able to close the window underneath while the list of ways is open.
    EXPECT_FALSE(ways->getWorldBoundingBox().intersects(vipClose->getWorldBoundingBox()))
        << "the ways lie over the close button of the window under them";
    close<TipHowToBeRich>();

    close<VipView>();
    advance(100ms);
    EXPECT_FALSE(isOpen<TopCurrencyView>());
}

TEST_F(CurrencyBar, LiesAboveItsWindowAndUnderThePopupsOpenedOverIt) {
    open<VipView>();
    advance(100ms);
    const auto add = findWidget("gold3/btnAdd");
    // The place is remembered as a point on the screen. Tapping it later reaches whatever lies on
    // top there, which a click on the button by name would not show.
    const engine::Vec2 addAt = add->getWorldBoundingBox().center();
    tap(addAt);
    EXPECT_TRUE(isOpen<TipHowToBeRich>()) << "the bar lies under the window whose money it shows";
    close<TipHowToBeRich>();

    open<ChangeSexView>();
    advance(100ms);
    // The bar is still open at this point, so the tap below fails to reach it because of its depth
    // and not because it has gone.
    ASSERT_TRUE(isOpen<TopCurrencyView>());
    tap(addAt);
    EXPECT_FALSE(isOpen<TipHowToBeRich>()) << "the bar lies over a popup opened after its window";

    close<ChangeSexView>();
    close<VipView>();
    // Both windows were closed, so the bar has to come back above the new VipView and not at the
    // depth it had under the popup.
    open<VipView>();
    advance(100ms);
    tap(addAt);
    EXPECT_TRUE(isOpen<TipHowToBeRich>()) << "a window opened again takes the bar along";
}

// The full-screen windows that deal in a currency leave the bar room at their top right. Each opens as a player
// finds it, with what the server tells it.
TEST_F(CurrencyBar, ShowsOverTheFullScreenWindowsThatDealInACurrency) {
    MainPlayData::get().copper = 4321;
    // Pairs a view's name with the steps that open it. The steps run only when the loop reaches
    // them, so each window gets its server data just before it opens, and the order of the entries
    // matters.
    const std::vector<std::pair<std::string_view, std::function<void()>>> windows{
        {"ExtraterritorialTaskMainView",
         [this] {
             receive(SC_UPDATE_ACTIVE_INFO{.active_value = 90, .received_list = {1}});
             receive(
                 SC_TASK_INFO{.accept_tasks = {FieldTasks::hunt(61001, 930201, 3, 2),
                                               FieldTasks::hunt(61002, 930202, 1, 3), FieldTasks::realmCleared(0)}});
             open<ExtraterritorialTaskMainView>(true);
         }},
        {"FettersView",
         [this] {
             // The beauties collected here also serve the FettersUpgradeView entry that follows,
             // which receives nothing of its own.
             collectFourBeauties();
             FettersController::get().openFettersView();
         }},
        {"FettersUpgradeView", [] { FettersController::get().openFettersUpgrade(); }},
        {"GodPetMainView", [this] { open<GodPetMainView>(std::optional<int>()); }},
        {"NineDayTreasureView",
         [this] {
             // The end time lies an hour ahead of the server's clock, so the event is still
             // running when the panel opens.
             receive(SC_NINE_DAY_TREASURE_PANEL{.entries = DestinyBoard::board(),
                                                .one_price = 120,
                                                .ten_price = 1080,
                                                .end_time = GameData::get().getServerTime() + 3600});
             DestinyGiftBoxController::get().openNineDayTreasurePanel();
         }},
        {"BeautyLotteryEnterView",
         [this] {
             receive(SC_SUPER_BEAUTY_BOX_TIMES{.lotteryCount = 3, .needLotteryCount = 10});
             open<BeautyLotteryEnterView>();
         }},
        {"BeautyLotteryView",
         [this] {
             receivePanel();
             open<BeautyLotteryView>();
         }},
        {"SuperLotteryView",
         [this] {
             openSuperBox();
             open<SuperLotteryView>();
         }},
        // Last, where the notice of its super opening, seen once, rises over none of the others.
        {"PetSkillBoxView",
         [this] {
             // Five boxes with only the first in state 2. The guide is reported as finished, so it
             // does not start over the window.
             receive(SC_PET_XINFA_BOX_PANEL{
                 .boxes = {{.index = 1, .state = 2}, {.index = 2}, {.index = 3}, {.index = 4}, {.index = 5}},
                 .stone_count = 150,
                 .guide_index = PetSkillBoxDefine::GUIDE_OVER_IDX});
             // Lets messages still on the screen run out before this window is opened and
             // inspected.
             letMessagesPass();
             open<PetSkillBoxView>();
         }},
    };
    // Long enough for the rings and lists that come in one by one.
    constexpr auto SETTLED = 2s;
    for (const auto& [name, openWindow] : windows) {
        // Adds the view's name to any failure in this round, as the checks themselves are the same
        // for all windows.
        SCOPED_TRACE(name);
        openWindow();
        advance(SETTLED);
        EXPECT_TRUE(isOpen<TopCurrencyView>());
        inspect(name, "with-the-bar");
        // Closed by name, because the loop knows the view only as text. The bar must be gone
        // before the next round, or its check for an open bar would pass on a leftover.
        game().ui().close(name);
        advance(100ms);
        EXPECT_FALSE(isOpen<TopCurrencyView>());
    }
    // The first window is opened a second time after all the others, and the bar must still come
    // along with the copper set at the start.
    open<ExtraterritorialTaskMainView>(true);
    advance(100ms);
    EXPECT_EQ(textOf("gold3/count"), "4321");
}
