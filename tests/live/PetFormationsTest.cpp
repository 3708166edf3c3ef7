#include "live/support/Playing.h"
#include "protocol/PetProtocol.h"
#include "support/Heard.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/PetModelEvents.h"
#include "zelgame/pet/view/formation/PetFormationView.h"

namespace {

constexpr int DUNGEON = PetConst::FormationType::Dungeon;
constexpr int ON_GRID = PetConst::FormationMemberType::Formation;

class PetPlaces : public AgainstServer {
protected:
    void receivePets(int count) {
        for (int tid = 101; tid < 101 + count; ++tid) gm(fmt::format("pet {}", tid));
        advanceUntil([count] { return PetModel::get().getPetCount() == count; });
    }

    static std::string nthPet(int place) { return PetModel::get().getPetInfoByIndex(place)->getId(); }
};

TEST_F(PetPlaces, NewPetsStandInEveryFormationAndAMoveIsKept) {
    receivePets(3);
    advanceUntil([] { return PetModel::get().getFormationPetCount(DUNGEON) == 3; });
    EXPECT_EQ(PetModel::get().getFormationPetCount(PetConst::FormationType::Awaken), 3);

    PetController::get().openFormationView(DUNGEON);
    const auto core = PetModel::get().getPetIDByPos(DUNGEON, {}, 4);
    ASSERT_TRUE(core);
    PetController::get().sendFormationUpByPos(DUNGEON, *core, 8);
    advanceUntil([&] { return PetModel::get().getPetIDByPos(DUNGEON, {}, 8) == core; });

    // A pet that is not the player's is refused, and the formation stays.
    const Heard<Event::UpdatePetFormation> answers;
    PetController::get().sendFormationMember(DUNGEON, {{4, "someone else's", ON_GRID}});
    PetController::get().sendFormationInfo(DUNGEON);
    advanceUntil([&] { return !answers.empty(); });
    EXPECT_EQ(PetModel::get().getPetIDByPos(DUNGEON, {}, 8), core);
    EXPECT_EQ(PetModel::get().getFormationPetCount(DUNGEON), 3);
}

TEST_F(PetPlaces, AFittedPetAddsToThePlayersFightUntilItIsTakenOut) {
    gm("level 20");
    receivePets(2);
    const std::int64_t fightBefore = MainPlayData::get().fight;
    const std::string spare = PetModel::get().getPetInfoByIndex(2)->getId();
    sendNetMsg(CS_PET_COMBI{spare, 1});
    advanceUntil([&] { return PetModel::get().getPetCombineList().contains(1); });
    EXPECT_TRUE(PetModel::get().getPetInfo(spare)->isFitted());
    advanceUntil([&] { return MainPlayData::get().fight > fightBefore; });

    // The fighting pet leaves the fight first.
    const std::string fighter = PetModel::get().getFightPet()->getId();
    sendNetMsg(CS_PET_COMBI{fighter, 1});
    sendNetMsg(CS_PET_COMBI{fighter, 2});
    advanceUntil([&] { return PetModel::get().getPetCombineList().contains(2); });
    EXPECT_FALSE(PetModel::get().getFightPet());

    sendNetMsg(CS_PET_COMBI_BREAK{spare});
    advanceUntil([&] { return !PetModel::get().getPetCombineList().contains(1); });
    EXPECT_TRUE(PetModel::get().getPetInfo(spare)->isFree());
}

}  // namespace
