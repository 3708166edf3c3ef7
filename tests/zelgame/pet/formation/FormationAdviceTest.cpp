/*
 * Checks the advice on formations: what a pet would do for the current lineup, whether that is
 * worth an arrow, how the one-key fill places pets, and when two lineups count as the same. Pets
 * and formation are received as server messages and the player's level is set directly, since it
 * decides which benches are open. Pet "a" is the strongest, and each next letter has 100 less
 * fight, so every expected change can be worked out by subtraction.
 */
#include "schema/formation.h"
#include "zelgame/pet/formation/FormationFixture.h"
#include "zelgame/pet/model/formation/FormationAdvice.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class FormationAdvising : public WithFormations {
protected:
    // Reads the lineup anew at each call, so the advice follows the formation and level set just
    // before it. The pet must have been received, as its pointer is dereferenced unchecked.
    FormationAdvice adviceFor(const std::string& petId) {
        return FormationAdvisor::adviseFor(FormationLineup::of(DUNGEON), *pets().getPetInfo(petId));
    }
};

TEST_F(FormationAdvising, TriesTheCasesInTheirOrder) {
    // Fights: a 1000, b 900 ... h 300.
    receivePets(8);
    // The change is the fight gained by following the advice, negative for a loss; a pet already
    // placed reports its own fight as what its leaving would cost, such as -800 for "c".
    struct Case {
        const char* name;
        int level;
        std::vector<FormationMember> members;
        const char* pet;
        FormationAdvice::Kind kind;
        std::int64_t change;
        std::optional<std::string> replaced;
    };
    // The weakest on this grid is "f" with 500, the one to measure newcomers against: "a" brings
    // 1000 - 500 = 500, while "h" would bring 300 - 500 = -200.
    const std::vector<FormationMember> fullGrid{
        {4, "b", ON_GRID}, {0, "c", ON_GRID}, {2, "d", ON_GRID}, {6, "e", ON_GRID}, {8, "f", ON_GRID}};
    auto withBenches = fullGrid;
    withBenches.insert(withBenches.end(), {{1, "g", ON_BENCH}, {2, "h", ON_BENCH}});
    // In the stronger substitute case "g" with 400 can't beat "e" with 600 on the grid, so the
    // benches are tried: "h" with 300 goes, for a gain of 100, although "h" is on the first bench
    // and "f" on the second.
    const Case cases[]{
        {"member", 1, fullGrid, "c", FormationAdvice::GRID_MEMBER, -800, {}},
        {"substitute", BENCHES_LEVEL, withBenches, "h", FormationAdvice::SUBSTITUTE, -300, {}},
        {"room", 1, {{4, "b", ON_GRID}}, "a", FormationAdvice::JOIN_GRID, 1000, {}},
        {"stronger", 1, fullGrid, "a", FormationAdvice::REPLACE_ON_GRID, 500, "f"},
        {"free bench", 60, fullGrid, "g", FormationAdvice::JOIN_BENCH, 400, {}},
        {"stronger substitute",
         BENCHES_LEVEL,
         {{4, "a", ON_GRID},
          {0, "b", ON_GRID},
          {2, "c", ON_GRID},
          {6, "d", ON_GRID},
          {8, "e", ON_GRID},
          {1, "h", ON_BENCH},
          {2, "f", ON_BENCH}},
         "g",
         FormationAdvice::REPLACE_ON_BENCH,
         100,
         "h"},
        {"weakest, benches locked", 1, fullGrid, "h", FormationAdvice::NO_BETTER, -200, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        MainPlayData::get().level = test.level;
        receiveFormation(1, test.members);
        const FormationAdvice advice = adviceFor(test.pet);
        EXPECT_EQ(advice.kind, test.kind);
        EXPECT_EQ(advice.change, test.change);
        // Compares optionals, so the cases without a replacement also check that none is named.
        EXPECT_EQ(advice.replaced ? std::optional(advice.replaced->pet->getId()) : std::nullopt, test.replaced);
    }
}

TEST_F(FormationAdvising, TheArrowPointsOnlyAtGainsFromOutside) {
    MainPlayData::get().level = 1;
    receivePets(7);
    receiveFormation(1,
                     {{4, "a", ON_GRID}, {0, "b", ON_GRID}, {2, "c", ON_GRID}, {6, "d", ON_GRID}, {8, "f", ON_GRID}});
    const auto worth = [&](const char* id) {
        return FormationAdvisor::isWorthAdding(FormationLineup::of(DUNGEON), *pets().getPetInfo(id));
    };
    // "a" is already placed; "e" with 600 beats "f" with 500; "g" with 400 beats nobody, and gains
    // a place only when level 60 opens a bench.
    EXPECT_FALSE(worth("a"));
    EXPECT_TRUE(worth("e"));
    EXPECT_FALSE(worth("g"));
    MainPlayData::get().level = 60;
    EXPECT_TRUE(worth("g"));
}

TEST_F(FormationAdvising, OneKeyFillWalksThePositionsWithTheCoreFirst) {
    receivePets(3);
    // The strongest pet, "a", gets position 8 though the result lists it last: the places come out
    // in position order, but the core is served before them. With three pets the remaining
    // positions are simply left out.
    const PetList byFight = pets().getPetInfoListByFightOrder();
    EXPECT_THAT(
        FormationAdvisor::oneKeyFill(*ConfigManager::getFormationData(2), byFight, {true, true}),
        ElementsAre(FieldsAre(2, "b", ON_GRID, 0), FieldsAre(3, "c", ON_GRID, 0), FieldsAre(8, "a", ON_GRID, 0)));
    EXPECT_TRUE(FormationAdvisor::oneKeyFill(*ConfigManager::getFormationData(2), {}, {true, true}).empty());
}

TEST_F(FormationAdvising, ALineupIsTheSameWhenNoPlaceHoldsAnotherPet) {
    const std::vector<FormationMember> current{{4, "a", ON_GRID}, {1, "b", ON_BENCH}};
    // The order of the members doesn't matter, but their number does, and so does a swap between
    // grid and bench.
    EXPECT_TRUE(FormationAdvisor::isSameLineup({{1, "b", ON_BENCH}, {4, "a", ON_GRID}}, current));
    EXPECT_FALSE(FormationAdvisor::isSameLineup({{4, "a", ON_GRID}}, current));
    EXPECT_FALSE(FormationAdvisor::isSameLineup({{4, "b", ON_GRID}, {1, "a", ON_BENCH}}, current));
    // Another position is no other pet in the same place.
    EXPECT_TRUE(FormationAdvisor::isSameLineup({{0, "a", ON_GRID}, {1, "b", ON_BENCH}}, current));
}

}  // namespace
