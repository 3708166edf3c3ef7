#include "support/InGame.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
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
