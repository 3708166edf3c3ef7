#include "WithGains.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/moduleNotifi/GetPropNotificationController.h"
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
