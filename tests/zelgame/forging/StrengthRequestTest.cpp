/*
 * Checks what StrengthRequest::check answers before a strengthening is sent: send it, or which
 * message to show instead. Each case sets the slot's level, the purse and the stones held, then
 * compares one verdict. The level has to be set first, because the stone that the slot needs is
 * read from it. The last test looks at the blessing and the target level of StrengthSlot itself.
 */
#include <fmt/format.h>

#include "Smithing.h"
#include "protocol/ShopProtocol.h"
#include "schema/player_artifact_data.h"
#include "texts/common.h"
#include "zelgame/forging/model/topics/StrengthRules.h"
#include "zelgame/shop/model/constData/ShopDefine.h"

namespace {

using StrengthRequest::Verdict;

class StrengthRequestRules : public Smithing {};

TEST_F(StrengthRequestRules, TheChecksAnswerWhatToSendOrWhatToSay) {
    // Asked before wear, as the slot must still be empty for this verdict.
    EXPECT_EQ(StrengthRequest::check(1, false), Verdict::NothingWorn);
    wear({1, 2});
    // Level 0 takes 1000 copper and one stone, so 999 copper or no stone fails by one. Level 15 is
    // refused in spite of ample means, and level 12 needs another stone than the ordinary one,
    // with a verdict of its own.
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
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.level);
        strengthen(1, row.level);
        purse(row.copper, row.gold);
        // The slot may name no stone, and the tid is then 0; the ordinary stone is held instead,
        // so that hold gets a real item.
        hold(StrengthSlot::of(1).materialTid() == 0 ? STONE : StrengthSlot::of(1).materialTid(), row.stones);
        EXPECT_EQ(StrengthRequest::check(1, row.autoBuy), row.verdict);
    }
}

// With auto-buy the missing stones are reckoned as the server buys them: bound gold first, then the gold goods of the
// day, of which three may be bought; a stone that the shop does not sell is refused as short.
TEST_F(StrengthRequestRules, AutoBuyReckonsTheStonesAsTheShopSellsThemWithinItsLimit) {
    constexpr int STONES_OF_THE_DAY = 1003;
    receive(SC_SHOP_DATA{{
        {.id = STONES_OF_THE_DAY,
         .item_id = "2030001",
         .pay_type = ShopDefine::PayType::Gold,
         .price = 30,
         .max_buy = 3},
        {.id = 2002, .item_id = "2030001", .pay_type = ShopDefine::PayType::BindGold, .price = 15},
    }});
    wear({1});
    // Three stones with 30 gold and 30 bound gold: bound gold buys two at 15, gold the third at
    // 30. With 29 bound gold only one is bought that way, and the other two would cost 60 gold.
    // With two of three bought today, two stones for gold exceed the limit although 60 gold would
    // pay; 15 bound gold takes one of them over, and the last purchase suffices.
    const struct {
        int level;  // 0 to 2 take one to three stones; 12 the stone that no goods sells
        std::int64_t gold, bindGold;
        int boughtToday;
        Verdict verdict;
    } cases[] = {
        {0, 30, 0, 0, Verdict::Send},          {0, 29, 0, 0, Verdict::GoldShort}, {2, 30, 30, 0, Verdict::Send},
        {2, 30, 29, 0, Verdict::GoldShort},    {1, 60, 0, 2, Verdict::SoldOut},   {1, 30, 15, 2, Verdict::Send},
        {12, 1000, 1000, 0, Verdict::NotSold},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            fmt::format("level {}, {} gold, {} bound gold, {} bought", c.level, c.gold, c.bindGold, c.boughtToday));
        strengthen(1, c.level);
        // So much copper that it never decides the verdict.
        purse(1'000'000, c.gold, c.bindGold);
        // With no stone held, the whole need has to be bought.
        hold(StrengthSlot::of(1).materialTid(), 0);
        receive(SC_SHOP_BUY_INFO{.bought = {{STONES_OF_THE_DAY, c.boughtToday}}});
        EXPECT_EQ(StrengthRequest::check(1, true), c.verdict);
    }
    EXPECT_EQ(StrengthRequest::messageOf(Verdict::SoldOut), text::NoPurchasesLeft);
}

TEST_F(StrengthRequestRules, AZeroBlessingTargetCountsAsFullAndTheOneKeyTargetStopsAtTheTop) {
    wear({1});
    strengthen(1, 13, 0);
    const StrengthSlot slot = StrengthSlot::of(1);
    EXPECT_EQ(slot.suitRow->id, 6);
    // 15 is the level that the first test finds to be the top.
    EXPECT_EQ(slot.oneKeyTarget(), 15);
    EXPECT_FALSE(slot.isBlessFull());
    strengthen(1, 13, slot.suitRow->max_bless);
    // The slot is read anew, since the one above was taken while the blessing was 0.
    EXPECT_TRUE(StrengthSlot::of(1).isBlessFull());
    EXPECT_DOUBLE_EQ(StrengthSlot::of(1).blessPercent(), 100);
}

}  // namespace
