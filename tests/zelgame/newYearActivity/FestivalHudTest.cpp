// The HUD's festival button and the festival window's tabs wear their red dots anew when a new day changes them.
#include <chrono>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Time.h"
#include "protocol/OperateActivityProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "zelgame/global/GameData.h"
#include "zelgame/hud/HudInField.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/newYearActivity/model/constData/NewYearActivityDefine.h"
#include "zelgame/newYearActivity/view/FestivalDiscountShopView.h"
#include "zelgame/operateactivity/model/constData/OperateActivityDefine.h"

using namespace std::chrono_literals;

namespace {

using namespace OperateActivityDefine;

class FestivalHud : public HudInField {
protected:
    static std::int64_t now() { return GameData::get().getServerTime(); }
    static void setServerTime(std::int64_t time) { GameData::get().serverTimeOffset += time - now(); }
};

// The discount shop's mark is the day's: the day after the player looked, its dot is due again.
TEST_F(FestivalHud, TheNextDaysResetBringsBackTheDotOfTheDiscountShop) {
    receive(SC_ADMIN_ACTIVITY_INFO{.list = {{.id = 49,
                                             .activity_type = TypeFestivalDiscount,
                                             .state = StateOpen,
                                             .start_time = now() - Time::HOUR,
                                             .end_time = now() + 3 * Time::DAY,
                                             .view_params = R"({"theme": 1})"}}});
    advance(0.5s);
    const Ptr<const zel::Widget> button = &widget("btnSpringFestival");
    EXPECT_TRUE(UIUtil::isRedDocVisible(button)) << "not looked at today";
    NewYearActivityController::get().openNewYearActivityView(NewYearActivityDefine::FestivalDiscountShop);
    ASSERT_TRUE(isOpen<FestivalDiscountShopView>());
    game().ui().closeAllTopUI();
    EXPECT_FALSE(UIUtil::isRedDocVisible(button));

    setServerTime(Time::getNextDayZeroTime(now()) + 1);
    receive(SC_SYSTEM_RESET{});
    EXPECT_TRUE(UIUtil::isRedDocVisible(button));
}

}  // namespace
