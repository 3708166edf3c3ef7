// What the development server takes for a price in gold: bound gold for what it covers and gold for the rest, or the
// whole price in one of the two, as each request's rule says.
#include "core/net/Net.h"
#include "live/support/Playing.h"
#include "protocol/PetProtocol.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/petSkillBox/PetSkillBoxController.h"
#include "zelgame/petSkillBox/model/PetSkillBoxModel.h"

namespace {

using std::chrono::seconds;

constexpr int XINFA_EXP_PER_GOLD = 100;
constexpr int STONE_OFFER_OF_300_GOLD = 2;
constexpr int STONE_OFFER_OF_1200_GOLD = 3;

class GoldPrices : public AgainstServer {
protected:
    static std::int64_t gold() { return MainPlayData::get().getGold(); }
    static std::int64_t boundGold() { return MainPlayData::get().getBindGold(); }
    static std::int64_t stones() { return PetSkillBoxController::getModel().getStoneCnt(); }

    void expectBalances(std::int64_t expectedGold, std::int64_t expectedBound) {
        advanceUntil([&] { return gold() == expectedGold && boundGold() == expectedBound; });
    }
    /// Xinfa experience is paid whole in bound gold when that covers it, else whole in gold.
    static void buyXinfaExpFor(std::int64_t price) { sendNetMsg(CS_BUY_XINFA_EXP{.exp = price * XINFA_EXP_PER_GOLD}); }
};

TEST_F(GoldPrices, BoundGoldPaysWholeWhereItCoversOrFirstWhereGoldPaysTheRestAndAShortPurseLosesNothing) {
    gm("level 25");  // the xinfa box, to which the stone shop belongs
    gm("gold 1000");
    gm("bindgold 100");
    advanceUntil([] { return gold() >= 1000 && boundGold() >= 100; });
    const std::int64_t startGold = gold();

    // Whole: bound gold that covers the price pays it all, and gold where it does not.
    buyXinfaExpFor(boundGold());
    expectBalances(startGold, 0);
    gm("bindgold 20");
    expectBalances(startGold, 20);
    buyXinfaExpFor(30);
    expectBalances(startGold - 30, 20);

    // First: the stone shop's offer of 300 takes the 20 bound gold and 280 gold.
    const std::int64_t stonesBefore = stones();
    PetSkillBoxController::get().requestBuyStoneItem(STONE_OFFER_OF_300_GOLD);
    expectBalances(startGold - 310, 0);
    advanceUntil([&] { return stones() > stonesBefore; });

    // Short: 20 bound gold and what gold is left do not make 1200, so nothing is taken.
    gm("bindgold 20");
    expectBalances(startGold - 310, 20);
    const std::int64_t stonesHeld = stones();
    PetSkillBoxController::get().requestBuyStoneItem(STONE_OFFER_OF_1200_GOLD);
    advance(seconds(1));
    EXPECT_EQ(gold(), startGold - 310);
    EXPECT_EQ(boundGold(), 20);
    EXPECT_EQ(stones(), stonesHeld);
}

}  // namespace
