// The VIP window's awards against the development server: what they give, and that each is collected once.
#include "core/base/EventBus.h"
#include "live/support/Playing.h"
#include "protocol/PlayerProtocol.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/tip/view/rewards/GetItemView.h"
#include "zelgame/vip/VipController.h"
#include "zelgame/vip/model/VipModel.h"

using namespace std::chrono_literals;

namespace {

class VipAwardsPlay : public AgainstServer {
protected:
    VipAwardsPlay() : AgainstServer(Link::Sockets) {}

    static constexpr int STONE = 2030001;
    static constexpr int POTION = 5050001;
    static constexpr int LEVEL = 2;

    static std::int64_t held(int tid) { return BagModel::get().getCntByItemTId(tid); }
    static const VipModel& vip() { return VipController::getModel(); }
};

TEST_F(VipAwardsPlay, ALevelsAwardComesOnceFromThatLevelOnAndTheWeeksOnceAWeek) {
    gm("vip 2");
    advance(1s);
    VipController::get().openEnter(LEVEL);
    advance(1s);
    std::int64_t bound = MainPlayData::get().bindGold;
    const std::int64_t stones = held(STONE);
    click("btnOnce");
    advance(1s);
    EXPECT_TRUE(vip().isGotOnceAward(LEVEL));
    EXPECT_EQ(MainPlayData::get().bindGold, bound + 100 * LEVEL);
    EXPECT_EQ(held(STONE), stones + 2 * LEVEL);
    ASSERT_TRUE(isOpen<GetItemView>()) << "the player sees what came";
    close<GetItemView>();

    bound = MainPlayData::get().bindGold;
    const std::int64_t potions = held(POTION);
    click("btnWeek");
    advance(1s);
    EXPECT_FALSE(vip().isWeekAwardWaiting());
    EXPECT_EQ(MainPlayData::get().bindGold, bound + 20 * LEVEL);
    EXPECT_EQ(held(POTION), potions + 5 * LEVEL);

    // Asked again, or for a level not reached, they give nothing.
    bound = MainPlayData::get().bindGold;
    for (const int level : {LEVEL, LEVEL + 1, 0}) sendNetMsg(CS_VIP_ONCE_AWARD{.level = level});
    sendNetMsg(CS_VIP_WEEK_AWARD{});
    advance(1s);
    EXPECT_EQ(MainPlayData::get().bindGold, bound);
    EXPECT_FALSE(vip().isGotOnceAward(LEVEL + 1));
    takeErrors();

    // A new entry hears what was collected.
    returnToLogin();
    logIn("first");
    EXPECT_TRUE(vip().isGotOnceAward(LEVEL));
    EXPECT_FALSE(vip().isGotOnceAward(1));
    EXPECT_FALSE(vip().isWeekAwardWaiting());
    EXPECT_TRUE(vip().isRedOnFunc()) << "the first level's award still waits";

    // A week later the weekly award waits again.
    for (int day = 0; day < 7; ++day) gm("newday");
    advance(1s);
    EXPECT_TRUE(vip().isWeekAwardWaiting());
}

// The record's VIP level, which the merge activities' awards and prices read, is known from each entry, and only a
// change of it is told.
TEST_F(VipAwardsPlay, TheRecordHoldsTheVipLevelFromEachEntryAndHearsOnlyAChange) {
    gm("vip 2");
    advance(1s);
    returnToLogin();
    logIn("first");
    EXPECT_EQ(MainPlayData::get().getVip(), 2);

    int changes = 0;
    const Owner listening;
    EventBus::get().addEventListener<Event::PlayerLevelUp>(&listening, [&] { ++changes; });
    gm("vip 2");
    advance(1s);
    EXPECT_EQ(changes, 0);
    gm("vip 3");
    advance(1s);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(MainPlayData::get().getVip(), 3);
}

}  // namespace
