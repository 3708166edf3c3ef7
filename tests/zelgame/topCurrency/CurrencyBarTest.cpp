#include <functional>

#include "protocol/PropsProtocol.h"
#include "support/InGame.h"
#include "zelgame/beautyLottery/view/BeautyLotteryEnterView.h"
#include "zelgame/beautyLottery/view/BeautyLotteryView.h"
#include "zelgame/beautyLottery/view/SuperLotteryView.h"
#include "zelgame/changeSex/view/ChangeSexView.h"
#include "zelgame/destinyGiftBox/view/NineDayTreasureView.h"
#include "zelgame/extraterritorialWar/view/ExtraterritorialTaskMainView.h"
#include "zelgame/fetters/view/FettersUpgradeView.h"
#include "zelgame/fetters/view/FettersView.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/godPet/view/GodPetMainView.h"
#include "zelgame/petSkillBox/view/PetSkillBoxView.h"
#include "zelgame/tip/view/rewards/TipCurrencyViews.h"
#include "zelgame/topCurrency/view/TopCurrencyView.h"
#include "zelgame/vip/view/VipView.h"

using namespace std::chrono_literals;

class CurrencyBar : public InGame {};

TEST_F(CurrencyBar, FollowsTheWindowThatDealsInACurrency) {
    EXPECT_FALSE(isOpen<TopCurrencyView>());
    open<VipView>();
    advance(100ms);
    MainPlayData::get().copper = 1234567890;
    fireGlobalEvent(Event::UpdateCopper{});
    EXPECT_EQ(textOf("gold3/count"), "1234567890");
    inspect<TopCurrencyView>();

    click("gold3/btnAdd");
    inspect<TipHowToBeRich>();
    EXPECT_TRUE(showsText("如何获得铜钱"));
    close<TipHowToBeRich>();

    close<VipView>();
    advance(100ms);
    EXPECT_FALSE(isOpen<TopCurrencyView>());
}

TEST_F(CurrencyBar, LiesAboveItsWindowAndUnderThePopupsOpenedOverIt) {
    open<VipView>();
    advance(100ms);
    const auto add = findWidget("gold3/btnAdd");
    const engine::Vec2 addAt = add->getWorldBoundingBox().center();
    tap(addAt);
    EXPECT_TRUE(isOpen<TipHowToBeRich>()) << "the bar lies under the window whose money it shows";
    close<TipHowToBeRich>();

    open<ChangeSexView>();
    advance(100ms);
    ASSERT_TRUE(isOpen<TopCurrencyView>());
    tap(addAt);
    EXPECT_FALSE(isOpen<TipHowToBeRich>()) << "the bar lies over a popup opened after its window";

    close<ChangeSexView>();
    close<VipView>();
    open<VipView>();
    advance(100ms);
    tap(addAt);
    EXPECT_TRUE(isOpen<TipHowToBeRich>()) << "a window opened again takes the bar along";
}

// The full-screen windows that deal in a currency leave the bar room at their top right.
TEST_F(CurrencyBar, ShowsOverTheFullScreenWindowsThatDealInACurrency) {
    MainPlayData::get().copper = 4321;
    const std::vector<std::pair<std::string_view, std::function<void()>>> windows{
        {"ExtraterritorialTaskMainView", [this] { open<ExtraterritorialTaskMainView>(true); }},
        {"FettersView", [this] { open<FettersView>(); }},
        {"FettersUpgradeView", [this] { open<FettersUpgradeView>(); }},
        {"GodPetMainView", [this] { open<GodPetMainView>(std::optional<int>()); }},
        {"NineDayTreasureView",
         [this] {
             receive(SC_NINE_DAY_TREASURE_PANEL{.end_time = GameData::get().getServerTime() + 3600});
             open<NineDayTreasureView>();
         }},
        {"PetSkillBoxView", [this] { open<PetSkillBoxView>(); }},
        {"BeautyLotteryEnterView", [this] { open<BeautyLotteryEnterView>(); }},
        {"BeautyLotteryView", [this] { open<BeautyLotteryView>(); }},
        {"SuperLotteryView", [this] { open<SuperLotteryView>(); }},
    };
    for (const auto& [name, openWindow] : windows) {
        SCOPED_TRACE(name);
        openWindow();
        advance(100ms);
        EXPECT_TRUE(isOpen<TopCurrencyView>());
        inspect(name, "with-the-bar");
        game().ui().close(name);
        advance(100ms);
        EXPECT_FALSE(isOpen<TopCurrencyView>());
    }
    open<ExtraterritorialTaskMainView>(true);
    advance(100ms);
    EXPECT_EQ(textOf("gold3/count"), "4321");
}
