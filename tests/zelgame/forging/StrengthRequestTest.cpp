#include "Smithing.h"
#include "schema/player_artifact_data.h"
#include "zelgame/forging/model/topics/StrengthRules.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/model/ShopModel.h"

namespace {

using StrengthRequest::Verdict;

class StrengthRequestRules : public Smithing {};

TEST_F(StrengthRequestRules, TheChecksAnswerWhatToSendOrWhatToSay) {
    EXPECT_EQ(StrengthRequest::check(1, false), Verdict::NothingWorn);
    wear({1, 2});
    const struct {
        int level;
        std::int64_t copper, stones;
        bool autoBuy;
        std::int64_t gold;
        Verdict verdict;
    } cases[] = {
        {0, 1000, 1, false, 0, Verdict::Send},
        {15, 10'000'000, 99, false, 0, Verdict::AtTop},
        {0, 999, 1, false, 0, Verdict::CopperShort},
        {0, 1000, 0, false, 0, Verdict::MaterialShort},
        {12, 13'000, 0, false, 0, Verdict::SpecialMaterialShort},
        {0, 1000, 0, true, 0, Verdict::GoldShort},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.level);
        strengthen(1, row.level);
        purse(row.copper, row.gold);
        hold(StrengthSlot::of(1).materialTid() == 0 ? STONE : StrengthSlot::of(1).materialTid(), row.stones);
        EXPECT_EQ(StrengthRequest::check(1, row.autoBuy), row.verdict);
    }
}

TEST_F(StrengthRequestRules, AZeroBlessingTargetCountsAsFullAndTheOneKeyTargetStopsAtTheTop) {
    wear({1});
    strengthen(1, 13, 0);
    const StrengthSlot slot = StrengthSlot::of(1);
    EXPECT_EQ(slot.suitRow->id, 6);
    EXPECT_EQ(slot.oneKeyTarget(), 15);
    EXPECT_FALSE(slot.isBlessFull());
    strengthen(1, 13, slot.suitRow->max_bless);
    EXPECT_TRUE(StrengthSlot::of(1).isBlessFull());
    EXPECT_DOUBLE_EQ(StrengthSlot::of(1).blessPercent(), 100);
}

}  // namespace
