/*
 * Checks what a star shows before and after it is unlocked, which star gets the upgrade dot, and
 * how attribute values are written. Star levels reach the model through a server message, while
 * the stones are handed to the rules as a counting function, so no bag has to be filled.
 */
#include <map>

#include "WithPets.h"
#include "protocol/StarPulseProtocol.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/topics/StarPulseRules.h"

namespace {

using StarPulseRules::StarState;

/// On the sample stars: star 1 costs one unlock stone, star 2 two more once star 1 has level 5; both stop at 60.
class StarPulseRulesTest : public WithPets {
protected:
    static constexpr int UNLOCK_STONE = 2350002;

    void levels(std::vector<StarPulseEntry> stars) { receive(SC_STAR_PULSE_DATA{std::move(stars)}); }

    StarPulseRules::StarLook look(int starId, std::int64_t stones) {
        // Any other item counts as none, so a rule that asked for the wrong material would report
        // it as short.
        return StarPulseRules::getStarLook(PetModel::get().getPetStarVo(), starId,
                                           [stones](int tid) { return tid == UNLOCK_STONE ? stones : 0; });
    }
};

TEST_F(StarPulseRulesTest, ALockedStarWaitsForItsMaterialOrForItsPredecessor) {
    EXPECT_EQ(look(1, 1).state, StarState::CanUnlock);
    EXPECT_TRUE(look(1, 1).showsCost);
    EXPECT_EQ(look(1, 0).state, StarState::MaterialShort);
    // The predecessor is checked before the material: nine stones do not help while star 1 is
    // locked.
    EXPECT_EQ(look(2, 9).state, StarState::PredecessorLocked);
    EXPECT_EQ(look(2, 9).bar, 100);

    levels({{1, 3}});
    EXPECT_EQ(look(1, 0).state, StarState::Unlocked);
    EXPECT_EQ(look(1, 0).level, 3);
    const auto waiting = look(2, 9);
    EXPECT_EQ(waiting.state, StarState::PredecessorLow);
    EXPECT_EQ(waiting.have, 3);
    EXPECT_EQ(waiting.need, 5);
    // Level 3 of the 5 needed fills 60 percent.
    EXPECT_DOUBLE_EQ(waiting.bar, 60);

    // Level 5 meets the need exactly, and from here the stones decide: one of two is short.
    levels({{1, 5}});
    EXPECT_EQ(look(2, 1).state, StarState::MaterialShort);
    EXPECT_EQ(look(2, 2).state, StarState::CanUnlock);
}

TEST_F(StarPulseRulesTest, TheUpgradeRedDotGoesToTheFirstStarBelowItsLimit) {
    // The reference stays bound to the model's own object, so the levels sent later are seen
    // through it.
    const PetStarVo& stars = PetModel::get().getPetStarVo();
    EXPECT_FALSE(StarPulseRules::getUpgradeRedDotStar(stars));
    levels({{1, 60}, {2, 2}});
    EXPECT_FALSE(StarPulseRules::isBelowLimit(stars, 1));
    EXPECT_EQ(StarPulseRules::getUpgradeRedDotStar(stars), 2);
}

TEST_F(StarPulseRulesTest, PercentAttributesAreWrittenAsPercents) {
    // The value counts hundredths of a percent, so 500 is written as 5%.
    EXPECT_EQ(StarPulseRules::attrText(AttributeConsts::ATTACK_RATE, 500),
              AttributeConsts::getAttrDes(AttributeConsts::ATTACK_RATE) + " +5%");
    EXPECT_EQ(StarPulseRules::attrText(AttributeConsts::UPDATE_ATTACK, 12),
              AttributeConsts::getAttrDes(AttributeConsts::UPDATE_ATTACK) + " +12");
}

}  // namespace
