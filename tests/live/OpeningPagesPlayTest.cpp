// The pages of a new server's first seven days against the development server over real sockets: a payment through
// the stand-in is rebated, signed in and counted for the group buy, each claimed into the bag, and the frame goes at
// the midnight that ends the seventh day.
#include "live/support/Playing.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/GameData.h"
#include "zelgame/openactivity/OpenActivityController.h"
#include "zelgame/openactivity/model/OpenActivityModel.h"
#include "zelgame/openactivity/model/constData/OpenActivityDefine.h"
#include "zelgame/openactivity/view/OpenActivityFrames.h"
#include "zelgame/openactivity/view/OpenActivityPayPages.h"
#include "zelgame/tip/view/rewards/GetItemView.h"

namespace {

using OpenActivityDefine::AlreadyGot;
using OpenActivityDefine::FirstPayGroup;
using OpenActivityDefine::SevenDaysPay;

constexpr int BOUND_GOLD = 10002;

class OpeningPagesPlay : public AgainstServer {
protected:
    OpeningPagesPlay() : AgainstServer(Link::Sockets, {.bots = 4}) {}

    void SetUp() override {
        AgainstServer::SetUp();
        gm("level 30");
        gm("openday 1");
        advance(8s);  // the functions of the new level fly to their buttons
        game().ui().closeAllTopUIWithoutAllwayAlivie();
        step();
    }
    static OpenActivityModel& pages() { return OpenActivityController::getModel(); }
    static std::int64_t held(int tid) { return BagController::getModel().getCntByItemTId(tid); }
    void claimRow(const std::string& path) {
        const auto before = held(BOUND_GOLD);
        advance(0.2s);
        click(path);
        advanceUntil([before] { return held(BOUND_GOLD) > before; });
        advance(0.5s);
        if (isOpen<GetItemView>()) close<GetItemView>();
    }
};

TEST_F(OpeningPagesPlay, APaymentIsRebatedSignedInAndGroupBoughtAndTheFrameGoesAfterTheSeventhDay) {
    ASSERT_TRUE(OpenActivityController::get().isOpen());
    gm("pay 60");
    advanceUntil([] { return pages().accPayRebate().isHaveAwardOnAPRFunc(); });
    advance(0.5s);
    EXPECT_TRUE(pages().sevenDaysPay().isHaveAwardOnSevenDaysPay()) << "a paid day";
    EXPECT_EQ(pages().sevenDaysPay().payAccDay(), 1);

    advanceUntil([this] { return isVisible("btnTZFL"); });
    click("btnTZFL");  // a folder of one opens it at once
    advanceUntil([this] { return isOpen<OpenActivityAccPayRebateView>(); });
    inspect<OpenActivityAccPayRebateView>("paid today");
    claimRow("lvList/0/wt4/btnGet");
    advanceUntil([] { return !pages().accPayRebate().isHaveAwardOnAPRFunc(); });

    auto& frame = view<OpenActivityView>();
    frame.choosePage(frame.findTab(SevenDaysPay));
    advanceUntil([this] { return isOpen<OpenActivitySevenDaysPayView>(); });
    inspect<OpenActivitySevenDaysPayView>("first day paid");
    claimRow("lvList/0/wt4/btnGet");
    advanceUntil([] { return pages().sevenDaysPay().stateOf(1) == AlreadyGot; });

    frame.choosePage(frame.findTab(FirstPayGroup));
    advanceUntil([this] { return isOpen<OpenActivityFirstPayGroupView>(); });
    advanceUntil([] { return pages().firstPayGroup().isHaveAwardOnPFGFunc(); });
    inspect<OpenActivityFirstPayGroupView>("paying players");
    advance(0.2s);
    claimRow("lvList/0/wt4/btnGet");

    gm("openday 7");
    gm("clockto 23 59");
    advanceUntil([] { return GameData::get().getOpenDays() == 7; });
    advance(58s);
    ASSERT_TRUE(isOpen<OpenActivityView>()) << "the last minute of the seventh day";
    advanceUntil([] { return GameData::get().getOpenDays() == 8; });
    advance(1.1s);
    EXPECT_FALSE(isOpen<OpenActivityView>()) << "within a second of the midnight";
    EXPECT_FALSE(isVisible("btnTZFL"));
}

}  // namespace
