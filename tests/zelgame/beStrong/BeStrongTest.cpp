/*
 * Checks the advice on growing stronger at two levels: plain rating functions fed with number
 * pairs, and the window that shows the advice. For the window, server messages first give the
 * player his equipment, strengths and pet, and only then is it opened and clicked through.
 */
#include <vector>

#include "protocol/PetProtocol.h"
#include "protocol/PropsProtocol.h"
#include "support/InGame.h"
#include "support/RowLook.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/beStrong/view/BeStrongView.h"
#include "zelgame/pet/model/constData/PetConst.h"

TEST(FightAdvice, RatesWhatIsHeldAgainstWhatIsRecommended) {
    // Stars, percent, the row's rating and the banner's.
    const std::pair<FightComparison, std::array<int, 4>> cases[] = {
        {{130, 100}, {1, 100, 0, 0}}, {{105, 100}, {1, 100, 1, 2}}, {{100, 100}, {1, 100, 2, 3}},
        {{50, 100}, {3, 50, 4, 4}},   {{0, 100}, {5, 0, 4, 4}},     {{40, 0}, {1, 100, 2, 3}},
    };
    // The percent stops at 100, but the ratings still tell 130, 105 and 100 of 100 apart. Half of
    // what is recommended gives 50 percent and three stars; 40 against a recommendation of 0
    // counts as just met.
    for (const auto& [fight, expected] : cases) {
        EXPECT_EQ((std::array{fight.getStars(), fight.getPercent(), fight.getRowRating(), fight.getTotalRating()}),
                  expected)
            << fight.held << "/" << fight.recommended;
    }
    // 59 and 60 stand on either side of a band's edge.
    for (const auto& [level, band] : {std::pair{59, 1}, {60, 2}, {99, 5}, {300, 6}}) {
        EXPECT_EQ(BeStrongModel::getLevelBand(level), band);
    }
}

TEST_F(InGame, TheStrongerPanelExpandsOneRowAndClosesOnTheWayToASource) {
    // A player in a set of tenth-level pieces, some strengthened: the equipment's row holds what he has of it.
    constexpr int SLOTS = 8;
    constexpr int FIRST_PIECE = 26010004;
    constexpr int NEXT_SLOTS_PIECE = 10000;
    std::vector<ItemRecord> worn;
    // Slot 1 gets tid 26010004 and slot 8 gets 26080004, while the ids run from 901 to 908.
    for (int slot = 1; slot <= SLOTS; ++slot)
        worn.push_back({.id = 900 + slot, .tid = FIRST_PIECE + (slot - 1) * NEXT_SLOTS_PIECE, .count = 1, .pos = slot});
    receive(SC_BAG_DATA{BagDefine::BagType::EQUIP, SLOTS, worn});
    receive(SC_EQUIP_STRENGTH{.list = {{.pos = 1, .str = 6}, {.pos = 2, .str = 4}, {.pos = 3, .str = 3}}});
    // And a companion fitted to him: the companions' row holds what she gives.
    receive(SC_PET_LIST{{{.id = "p1",
                          .tid = 101,
                          .name = "青鸾",
                          .level = 20,
                          .star = 2,
                          .state = PetConst::PetState::Combine,
                          .dress = 4100,
                          .combi_pos = 1}}});
    open<BeStrongView>();
    inspect<BeStrongView>();
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ScrollView>("lvAdvice")))
        << "the groups below are scrolled to";
    EXPECT_EQ(textOf("channel2/title"), "装备强化");
    click("bar1");
    EXPECT_FALSE(isVisible("channel1"));
    click("bar2");
    EXPECT_EQ(textOf("channel1/title"), "美人附身");
    // Following the advice closes the window without a press on its close button.
    click("channel1/btnGo");
    EXPECT_FALSE(isOpen<BeStrongView>());
}
