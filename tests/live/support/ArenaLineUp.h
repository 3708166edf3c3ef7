// A player at the arena's level whose arena line-up holds three companions, raised to the best of their kinds.
#pragma once

#include "core/managers/ConfigManager.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/pet/Pets.h"
#include "live/support/Playing.h"
#include "protocol/PetProtocol.h"
#include "schema/pet_cfg.h"
#include "schema/pet_tables.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"

class WithArenaLineUp : public AgainstServer {
protected:
    explicit WithArenaLineUp(Link link = Link::Memory) : AgainstServer(link) {}

    void SetUp() override {
        AgainstServer::SetUp();
        gm("level 40");
        gm("gold 10000");
        for (const char* pet : {"pet 101", "pet 102", "pet 103"}) gm(pet);
        advanceUntil([] { return PetModel::get().getFormationPetCount(PetConst::FormationType::PVP) == 3; });
        // The best of their kinds, so that they beat the generated rivals at the ranking's foot.
        for (PetRecord& held : dev::PetStore::petsOf(session())) {
            held.apti = ConfigManager::getPetColorAptiCfg(ConfigManager::getPetCfg(held.tid)->color)->apti_max;
            dev::Pets::grow(held, held.level);
            session().send(SC_PET_INFO{0, held});
        }
    }
};
