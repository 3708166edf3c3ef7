/*
 * Runs pet formations and pet fitting against a server and checks the client's model after each
 * step. Requests go out through the pet controller, raw messages or taps on the window, and the
 * tests then wait on the model, since answers arrive later. The plain suite uses the in-memory
 * link by default, while the derived one plays over sockets and works the benches by taps. Pets
 * come from gm commands, so each test first waits for them to arrive.
 */
#include "live/support/Playing.h"
#include "protocol/PetProtocol.h"
#include "support/Heard.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/PetModelEvents.h"
#include "zelgame/pet/view/formation/PetFormationView.h"

namespace {

constexpr int DUNGEON_FORMATION = PetConst::FormationType::Dungeon;
// Grid and bench places are numbered apart: 1 is a bench, but no place on the dungeon grid.
constexpr int ON_GRID = PetConst::FormationMemberType::Formation;
constexpr int ON_BENCH = PetConst::FormationMemberType::Substitute;

class PetPlaces : public AgainstServer {
protected:
    explicit PetPlaces(Link link = Link::Memory) : AgainstServer(link) {}

    // Waits for exactly this total, so the player must have no pets before the call: 3 gives kinds
    // 101, 102 and 103.
    void receivePets(int count) {
        for (int tid = 101; tid < 101 + count; ++tid) gm(fmt::format("pet {}", tid));
        advanceUntil([count] { return PetModel::get().getPetCount() == count; });
    }

    // Places count from 1, and the pet must have arrived, as the result is dereferenced unchecked.
    static std::string nthPet(int place) { return PetModel::get().getPetInfoByIndex(place)->getId(); }
};

TEST_F(PetPlaces, NewPetsStandInEveryFormationAndAMoveIsKept) {
    receivePets(3);
    advanceUntil([] { return PetModel::get().getFormationPetCount(DUNGEON_FORMATION) == 3; });
    EXPECT_EQ(PetModel::get().getFormationPetCount(PetConst::FormationType::Awaken), 3);

    PetController::get().openFormationView(DUNGEON_FORMATION);
    const auto core = PetModel::get().getPetIDByPos(DUNGEON_FORMATION, {}, 4);
    ASSERT_TRUE(core);
    PetController::get().sendFormationUpByPos(DUNGEON_FORMATION, *core, 8);
    advanceUntil([&] { return PetModel::get().getPetIDByPos(DUNGEON_FORMATION, {}, 8) == core; });

    // Line-ups that the server refuses, each leaving the formation as it was; the benches are open at level 80.
    gm("level 80");
    // Without this wait, the line-up with a bench could be refused for a closed bench instead of
    // for its repeated pet.
    advanceUntil([] { return MainPlayData::get().level == 80; });
    const std::string first = nthPet(1), second = nthPet(2);
    const struct {
        const char* what;
        std::vector<FormationMember> members;
    } refused[] = {
        {"a pet that is not the player's", {{4, "someone else's", ON_GRID}}},
        {"one pet on two places", {{4, first, ON_GRID}, {8, first, ON_GRID}}},
        {"one pet on the grid and on the bench", {{4, first, ON_GRID}, {1, first, ON_BENCH}}},
        {"two pets on one place", {{4, first, ON_GRID}, {4, second, ON_GRID}}},
        {"a place the formation does not have", {{1, first, ON_GRID}}},
    };
    for (const auto& lineUp : refused) {
        SCOPED_TRACE(lineUp.what);
        // Made anew for each line-up and before the sends, so an answer to an earlier one cannot
        // end the wait.
        const Heard<Event::UpdatePetFormation> answers;
        PetController::get().sendFormationMember(DUNGEON_FORMATION, lineUp.members);
        PetController::get().sendFormationInfo(DUNGEON_FORMATION);
        advanceUntil([&] { return !answers.empty(); });
        // No refused line-up names more than two pets, so one stored in place of the formation
        // would break the count of 3.
        EXPECT_EQ(PetModel::get().getPetIDByPos(DUNGEON_FORMATION, {}, 8), core);
        EXPECT_EQ(PetModel::get().getFormationPetCount(DUNGEON_FORMATION), 3);
    }
}

class PetPlacesOverSockets : public PetPlaces {
protected:
    PetPlacesOverSockets() : PetPlaces(Link::Sockets) {}

    // Empty while nobody sits on the bench, so callers can use the result as a condition.
    static std::optional<std::string> onBench(int bench) {
        return PetController::get().getSubstituteState(DUNGEON_FORMATION, {}, bench).petId;
    }

    void confirm() {
        advanceUntil([this] { return isVisible("btn_sure"); });
        click("btn_sure");
    }
};

// With both benches open, the one tap fills the grid and seats the next two on the benches; a substitute taken off
// from its tip leaves its bench, whose add mark seats the strongest free pet again.
TEST_F(PetPlacesOverSockets, TheOneKeyFillSeatsTheBenchesWhichTheirTipsAndAddMarksChange) {
    gm("level 80");
    advanceUntil([] { return MainPlayData::get().level == 80; });
    // Seven pets fill five grid places and both benches, leaving none over.
    receivePets(7);
    advanceUntil([] { return PetModel::get().getFormationPetCount(DUNGEON_FORMATION) == PetConst::FORMATION_NUM_MAX; });
    PetController::get().openFormationView(DUNGEON_FORMATION);
    advanceUntil([this] { return isVisible("btnOneKey"); });
    EXPECT_TRUE(isVisible("wtBench1/imgAdd"));

    click("btnOneKey");
    confirm();
    advanceUntil([] { return onBench(1) && onBench(2); });
    const auto byFight = PetModel::get().getPetInfoListByFightOrder();
    // This list counts from 0: entries 0 to 4 go to the grid, 5 and 6 are the sixth and seventh
    // strongest.
    EXPECT_EQ(onBench(1), byFight.at(5)->getId());
    EXPECT_EQ(onBench(2), byFight.at(6)->getId());
    advance(0.3s);
    ASSERT_TRUE(isVisible("wtBench2/imgPet"));

    // Kept before the tap on btnDown, after which the bench no longer names its pet.
    const std::string seated = *onBench(2);
    click("wtBench2/imgPet");
    advance(0.3s);
    click("btnDown");
    advanceUntil([] { return !onBench(2); });
    EXPECT_FALSE(PetController::get().isInFormation(DUNGEON_FORMATION, seated, {}, ON_BENCH));
    advance(0.3s);
    // Five pets on the grid and one on bench 1 leave a single free pet, so the choice is certain.
    click("wtBench2/imgAdd");
    confirm();
    advanceUntil([] { return onBench(2).has_value(); });
    EXPECT_EQ(onBench(2), seated) << "the only pet left out";
}

TEST_F(PetPlaces, AFittedPetAddsToThePlayersFightUntilItIsTakenOut) {
    gm("level 20");
    receivePets(2);
    // Read once both pets are there, so their arrival is not taken for the gain from the fit.
    const std::int64_t fightBefore = MainPlayData::get().fight;
    const std::string spare = PetModel::get().getPetInfoByIndex(2)->getId();
    sendNetMsg(CS_PET_COMBI{spare, 1});
    advanceUntil([&] { return PetModel::get().getPetCombineList().contains(1); });
    EXPECT_TRUE(PetModel::get().getPetInfo(spare)->isFitted());
    advanceUntil([&] { return MainPlayData::get().fight > fightBefore; });

    // The fighting pet leaves the fight first.
    const std::string fighter = PetModel::get().getFightPet()->getId();
    // Slot 1 still holds the spare pet and a taken slot is refused, so it is the second request
    // that seats the fighter.
    sendNetMsg(CS_PET_COMBI{fighter, 1});
    sendNetMsg(CS_PET_COMBI{fighter, 2});
    advanceUntil([&] { return PetModel::get().getPetCombineList().contains(2); });
    EXPECT_FALSE(PetModel::get().getFightPet());

    sendNetMsg(CS_PET_COMBI_BREAK{spare});
    advanceUntil([&] { return !PetModel::get().getPetCombineList().contains(1); });
    EXPECT_TRUE(PetModel::get().getPetInfo(spare)->isFree());
}

}  // namespace
