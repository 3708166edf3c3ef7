// The fixture of the god pet tests: orange pets that can be bound, and a stocked bag.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "zelgame/godPet/GodPetController.h"
#include "zelgame/godPet/model/GodPetModel.h"
#include "zelgame/pet/model/WithPets.h"

class WithGodPets : public WithPets {
protected:
    static constexpr int GOD_SOUL = 2440001;
    static constexpr int GOD_MARROW = 2440002;
    static constexpr int GOD_PET_QUALITY = 5;
    static constexpr int FROST_BLOSSOM = 105;

    static GodPetModel& model() { return GodPetController::getModel(); }

    /// The sample's orange companion 霜华, of quality 5, at level 60 with a fight of 5000; a name given renames her.
    static PetRecord orange(std::string id, int rebirths = 0, std::vector<PetSkillEntry> skills = {},
                            std::string name = {}) {
        PetRecord record = ofKind(pet(std::move(id), FREE, GOD_PET_QUALITY, 60), FROST_BLOSSOM);
        if (!name.empty()) record.name = std::move(name);
        record.reincarnation_count = rebirths;
        record.skills = std::move(skills);
        record.apti = 28;
        record.intimacy = 6000;
        record.attr_list = {{AttributeConsts::PET_FIGHT, 5000}, {202, 800}, {205, 20000}};
        return record;
    }
    void stock(std::vector<std::pair<int, int>> items) {
        std::vector<ItemRecord> records;
        for (int i = 0; i < static_cast<int>(items.size()); ++i)
            records.push_back({.id = i + 1, .tid = items[i].first, .count = items[i].second, .pos = i + 1});
        receive(SC_BAG_DATA{BagDefine::BagType::BAG, 100, records});
    }
};
