// The festival's spending controls against the development server over real sockets: the card draw's cards and the
// lucky wheel's single and ten-rolls. A double tap sends one request; a connection cut after a request and resumed
// sends nothing again, leaves the prize in the bag once if the server drew, and the page usable.
#include <set>
#include <utility>

#include <fmt/format.h>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Players.h"
#include "live/support/Playing.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/newYearActivity/model/FestivalLottery.h"
#include "zelgame/newYearActivity/model/NewYearActivityModel.h"
#include "zelgame/newYearActivity/model/constData/NewYearActivityDefine.h"
#include "zelgame/newYearActivity/view/FestivalHappyRollView.h"
#include "zelgame/newYearActivity/view/HappyRollWindows.h"
#include "zelgame/newYearActivity/view/NewYearActivityLotteryView.h"
#include "zelgame/operateactivity/OperateActivityController.h"
#include "zelgame/playhall/view/ActivityNoticeView.h"

namespace {

using namespace std::chrono_literals;

/// Every template that the sample's cards and wheel may give.
const std::set<int> FESTIVAL_PRIZES{1140001,  1060005, 32320001, 32320002, 32330001,
                                    32330002, 1040001, 2250002,  21010001, 30010001};

class FestivalSpending : public AgainstServer {
public:
    FestivalSpending() : AgainstServer(Link::Sockets) {}

    void SetUp() override {
        AgainstServer::SetUp();
        gm("level 40");
        gm("openday 9");
        gm("gold 100000");
        gm("festival 1 0");
        advance(8s);
        game().ui().closeAllTopUIWithoutAllwayAlivie();
        advanceUntil([] { return OperateActivityController::get().getCurOpenedThemeType() == 1; });
    }

    std::int64_t number(const char* key) { return session().character->number(key); }
    std::int64_t cardDraws() { return number("festival/drawn"); }
    std::int64_t wheelRolls() { return number("festival/wheel/today"); }

    void openCards() {
        gm("festivaldeal");
        gm("festivaldraws 20");
        auto& lottery = NewYearActivityController::getModel().lottery();
        advanceUntil([&lottery] { return lottery.drawsLeft() >= 20; });
        NewYearActivityController::get().openNewYearActivityView(NewYearActivityDefine::NewYearLottery);
        advanceUntil([this] { return isOpen<NewYearActivityLotteryView>(); });
        advance(3.5s);
        advanceUntil([this] { return !view<NewYearActivityLotteryView>().isDealing(); });
        advance(0.5s);
    }
    /// The first card that lies face down.
    void pressCard() {
        for (int position = 1; position <= FestivalLottery::CARD_COUNT; ++position) {
            if (NewYearActivityController::getModel().lottery().card(position)) continue;
            return click(fmt::format("wtCard{0}/scLuckCard0{0}/imgClosedCard", position));
        }
    }
    void turned() { advance(1.2s); }

    void openWheel() {
        NewYearActivityController::get().openNewYearActivityView(NewYearActivityDefine::FestivalHappyRoll);
        advanceUntil([this] { return isOpen<FestivalHappyRollView>(); });
        advance(0.5s);
    }
    /// The wheel as the player first finds it, pictured by this road alone (the others reach it alike).
    void openWheelPictured() {
        openWheel();
        if (!std::exchange(_wheelPictured, true)) inspect<FestivalHappyRollView>("live");
    }
    void openWheelSkipping() {
        openWheel();
        if (!view<FestivalHappyRollView>().isSkipping()) click("wtAutoBuy");
    }
    void rollOnce() { click("btnTurnOnce"); }
    void rollTen() { click("btnTurnMore"); }
    /// The spin ends in the award window, which the player confirms.
    void spun() {
        advanceUntil([this] { return !view<FestivalHappyRollView>().isSpinning() && isOpen<HappyRollAwardGetView>(); });
        click("btnConfirm");
        advance(0.5s);
    }
    /// What a request answered during a cut may have left open.
    void dismiss() {
        if (isOpen<ActivityNoticeView>()) close<ActivityNoticeView>();
        advance(2.5s);
        if (isOpen<HappyRollAwardGetView>()) click("btnConfirm");
        advance(0.5s);
    }

    void expectBagsAgree() {
        for (const int tid : FESTIVAL_PRIZES) {
            EXPECT_EQ(BagController::getModel().getCntByItemTId(tid), server.topic<dev::Bag>().count(session(), tid))
                << "item " << tid;
        }
        EXPECT_EQ(MainPlayData::get().getGold(),
                  server.topic<dev::Players>().get(session(), AttributeConsts::UPDATE_GOLD));
    }
    void resume() {
        cutConnection();
        advanceUntil([this] { return isInGame() && GameData::get().isOnLine(); });
        advance(3s);
    }

private:
    bool _wheelPictured = false;
};

/// A control that spends: how its page is reached, its press, what the server counts of it, what one press adds to
/// that count, and what the player does once it is answered.
struct SpendingCase {
    const char* name;
    void (FestivalSpending::*open)();
    void (FestivalSpending::*press)();
    std::int64_t (FestivalSpending::*served)();
    int perPress;
    void (FestivalSpending::*finish)();
};

const SpendingCase SPENDING[] = {
    {"Card", &FestivalSpending::openCards, &FestivalSpending::pressCard, &FestivalSpending::cardDraws, 1,
     &FestivalSpending::turned},
    {"WheelOnce", &FestivalSpending::openWheelPictured, &FestivalSpending::rollOnce, &FestivalSpending::wheelRolls, 1,
     &FestivalSpending::spun},
    {"WheelTen", &FestivalSpending::openWheel, &FestivalSpending::rollTen, &FestivalSpending::wheelRolls, 10,
     &FestivalSpending::spun},
    {"WheelTenSkipping", &FestivalSpending::openWheelSkipping, &FestivalSpending::rollTen,
     &FestivalSpending::wheelRolls, 10, &FestivalSpending::spun},
};

class EveryFestivalSpending : public FestivalSpending, public ::testing::WithParamInterface<SpendingCase> {};

TEST_P(EveryFestivalSpending, ADoubleTapSendsOneRequestAndACutAfterItPaysOnce) {
    const SpendingCase& spending = GetParam();
    (this->*spending.open)();
    const auto served = [this, &spending] { return (this->*spending.served)(); };
    const std::int64_t before = served();
    (this->*spending.press)();
    (this->*spending.press)();
    advanceUntil([&] { return served() > before; });
    advance(0.5s);
    EXPECT_EQ(served(), before + spending.perPress) << "a second tap pays nothing";
    (this->*spending.finish)();
    expectBagsAgree();

    const std::int64_t beforeCut = served();
    (this->*spending.press)();
    resume();
    const std::int64_t drawn = served() - beforeCut;
    EXPECT_TRUE(drawn == 0 || drawn == spending.perPress) << drawn << ": nothing is sent again by itself";
    dismiss();
    expectBagsAgree();

    // The page is usable again.
    game().ui().closeAllTopUIWithoutAllwayAlivie();
    advance(0.5s);
    (this->*spending.open)();
    const std::int64_t afterResume = served();
    (this->*spending.press)();
    advanceUntil([&] { return served() > afterResume; });
    (this->*spending.finish)();
    expectBagsAgree();
}

INSTANTIATE_TEST_SUITE_P(FestivalSpendingPlay, EveryFestivalSpending, ::testing::ValuesIn(SPENDING),
                         [](const ::testing::TestParamInfo<SpendingCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
