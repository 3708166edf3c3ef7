/*
 * Feeds the manual windows configuration rows that point at missing gifts and skills, and skill
 * counts that cannot be right, and checks that the windows still open with sensible contents. The
 * fixture adds the two faulty kinds on top of the sample tables; the tests then take the logged
 * errors themselves.
 */
#include "schema/pet_cfg.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/WithPets.h"
#include "zelgame/pet/view/manual/PetManualView.h"
#include "zelgame/pet/view/manual/PetSkillManualView.h"

namespace {

/// A kind of the achievement tab whose gift has no rows, and one whose own skill has none.
constexpr int GIFTLESS = 191;
constexpr int SKILLLESS = 192;

class ManualBadInput : public WithPets {
protected:
    ManualBadInput() {
        // Each row is broken in one respect only: the first has a usable skill but no rows for
        // gift 6999, the second a usable gift but no row for skill 3999. A failure thus points to
        // one lookup.
        addRows<PetCfgRow>("pet_cfg", {{.id = GIFTLESS,
                                        .name = "无名",
                                        .color = 2,
                                        .model = {71102},
                                        .pic_gift = 6999,
                                        .self_skill = {3102},
                                        .show_type = 3,
                                        .sort = 1},
                                       {.id = SKILLLESS,
                                        .name = "无技",
                                        .color = 2,
                                        .model = {71102},
                                        .pic_gift = 6101,
                                        .self_skill = {3999},
                                        .show_type = 4,
                                        .sort = 99}});
    }
};

TEST_F(ManualBadInput, AKindWithoutGiftRowsShowsItsCardAsAtTheTop) {
    receive(SC_PET_PIC_LIST{{{.tid = GIFTLESS, .gift = {.id = 6999, .lv = 1, .is_active = 1}}}});
    PetController::get().openManualView(GIFTLESS);
    advance(300ms);
    EXPECT_TRUE(isVisible("imgMax"));
    // With no row to describe a next level, the card has no cost to show, so neither kind of
    // upgrade button may appear.
    EXPECT_FALSE(isVisible("wtUpgradeBtn") || isVisible("wtUpgradeBtnWithItem"));
    EXPECT_FALSE(takeErrors().empty()) << "the missing rows are logged";
}

TEST_F(ManualBadInput, ASkillWithoutARowIsLeftOutAndCountsAreNeverNegative) {
    // Building the talent data meets the kind whose skill has no row, so the errors are taken
    // right afterwards.
    PetModel::get().initTelantData();
    takeErrors();
    for (const auto& [group, entries] : PetModel::get().getAllPetSkillManualData()) {
        for (const auto& entry : entries) EXPECT_NE(entry.tid, SKILLLESS);
    }
    PetController::get().onSCSingleSkillnum({{{3101, -5}, {3102, 2}, {987654, 4}}});
    EXPECT_EQ(PetModel::get().getMaxSingleSkillCountBySkillId(3101), 0);
    // The negative count is held as 0, so the sum is 0 + 2 + 4 = 6. Adding the raw -5 would give
    // 1.
    EXPECT_EQ(PetModel::get().getAllGetSkillCount(), 6) << "an unknown skill's copies are kept";
    PetController::get().openPetSkillManualView();
    advance(500ms);
    EXPECT_TRUE(isOpen<PetSkillManualView>());
}

}  // namespace
