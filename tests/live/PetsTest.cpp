#include "live/support/Playing.h"
#include "protocol/PetProtocol.h"
#include "zelgame/global/MainPetData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"

namespace {

class Companions : public AgainstServer {};

TEST_F(Companions, TheFirstPetGoesOutAndCanBeCalledBackAndSentOutAgain) {
    gm("pet 101");
    advanceUntil([] { return MainPetData::get().id != "0"; });
    const std::string id = PetModel::get().getFightPet()->getId();
    EXPECT_EQ(MainPetData::get().id, id);
    PetController::get().openEnter();

    sendNetMsg(CS_PET_BATTLE_BREAK{id});
    advanceUntil([] { return MainPetData::get().id == "0"; });
    EXPECT_FALSE(PetModel::get().getFightPet());
    sendNetMsg(CS_PET_BATTLE{id});
    advanceUntil([&] { return MainPetData::get().id == id; });
    EXPECT_TRUE(MainPetData::get().getCurSkillId());
}

}  // namespace
