/*
 * Checks the order of the skill fight list and the attribute rates shown for a formation's
 * members. The fixture gives four pets of different kinds a talent of their own plus a shared
 * plain one, stores a formation holding two on the grid and two on the benches, and opens the two
 * windows through PetController. receiveTeam has to run first in a test, because the entries and
 * both windows draw on what it receives.
 */
#include <array>
#include <string>

#include "platform/ui/scroll/ListView.h"
#include "support/RowLook.h"
#include "texts/pet_formation.h"
#include "zelgame/pet/formation/FormationFixture.h"
#include "zelgame/pet/model/formation/FormationTips.h"
#include "zelgame/pet/view/formation/PetFormationTipViews.h"

namespace {

class FormationTipWindows : public WithFormations {
protected:
    static constexpr int PLAIN = 5011;
    /// A kind of companion and its own talent: those of 霜华, 红绫 and 曦和 give battle pets attributes, 紫苏's does
    /// not.
    struct Kind {
        int tid;
        int talent;
    };
    static constexpr std::array<Kind, 4> KINDS{{{105, 3105}, {103, 3103}, {106, 3106}, {102, 3102}}};

    void receiveTeam() {
        MainPlayData::get().level = BENCHES_LEVEL;
        MainPlayData::get().fightPetAttrRate = 2000;
        SC_PET_LIST list;
        for (std::size_t at = 0; at < KINDS.size(); ++at) {
            // The index gives both id and strength: "a" has 1000, "b" 900, "c" 800 and "d" 700.
            // Since the weaker "b" holds the core, a list sorted by strength alone would fail the
            // order test.
            PetRecord pet = fighter(std::string(1, static_cast<char>('a' + at)), 1000 - 100 * static_cast<int>(at));
            const auto& kind = SampleCompanions::ofKind(KINDS.at(at).tid);
            pet.tid = kind.tid;
            pet.name = kind.name;
            pet.dress = kind.dress;
            pet.skills = {talent(KINDS.at(at).talent), talent(PLAIN)};
            list.pets.push_back(std::move(pet));
        }
        // This goes to "a" alone, on top of the player's own rate.
        list.pets.at(0).attr_list.push_back({AttributeConsts::FIGHT_PET_ATTR_RATE_2, 550});
        receive(list);
        // Formation 1 has its core on 4.
        receiveFormation(1, {{0, "a", ON_GRID}, {2, "c", ON_BENCH}, {4, "b", ON_GRID}, {1, "d", ON_BENCH}});
    }
};

TEST_F(FormationTipWindows, TheSkillFightListPutsTheCoreFirstAndTheBenchesLast) {
    receiveTeam();
    const auto entries = FormationTips::skillEntries(DUNGEON);
    std::vector<std::string> order;
    for (const auto& entry : entries) order.push_back(entry.pet->getId());
    // "d" has no talent that gives battle pets attributes.
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "c"}));
    PetController::get().openSkillFightView(DUNGEON);
    step();
    inspect<PetSkillFightView>();
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ListView>("lvEntries"))) << "of three entries, those shown";
}

TEST_F(FormationTipWindows, EachMemberShowsItsOwnRate) {
    receiveTeam();
    PetController::get().openFormationAttrRateView(DUNGEON);
    step();
    inspect<PetFormationAttrRateView>();
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ListView>("lvRows")));
    EXPECT_EQ(widget<zel::ListView>("lvRows").getScrollLimit(), 0) << "the four members show whole, unscrolled";
    EXPECT_TRUE(showsText(lang(text::FormationRateParts, "20", "5.5")));
    EXPECT_TRUE(showsText(lang(text::FormationRatePlayerOnly, "20")));
    // Rates are stored in hundredths of a percent: the player's 2000 reads 20, the 550 of "a"
    // reads 5.5, and the row shows their sum, 25.5.
    EXPECT_EQ(textOf("lvRows/0/labRate"), "25.5");
}

}  // namespace
