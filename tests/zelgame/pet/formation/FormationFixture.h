// Pets with battle fights, and the formations of the pet dungeon, for the tests of the formation windows.
#pragma once

#include "support/SampleCompanions.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/WithPets.h"

class WithFormations : public WithPets {
protected:
    static constexpr int DUNGEON = PetConst::FormationType::Dungeon;
    static constexpr int ON_GRID = PetConst::FormationMemberType::Formation;
    static constexpr int ON_BENCH = PetConst::FormationMemberType::Substitute;
    /// Both benches open from here.
    static constexpr int BENCHES_LEVEL = 80;

    /// Pet "a" is the first sample companion, "b" the second, and so on.
    static PetRecord fighter(std::string id, std::int64_t turnFight, int quality = 3) {
        PetRecord record = pet(std::move(id), FREE, quality, 10);
        const auto& companion = SampleCompanions::companion(record.id.front() - 'a' + 1);
        record.tid = companion.tid;
        record.name = companion.name;
        record.dress = companion.dress;
        record.attr_list = {{AttributeConsts::PET_TURNFIGHT, turnFight}, {AttributeConsts::PET_FIGHT, turnFight}};
        return record;
    }

    /// Pets "a" to the letter of the count, the first the strongest.
    void receivePets(int count) {
        SC_PET_LIST list;
        for (int i = 0; i < count; ++i) list.pets.push_back(fighter(std::string(1, char('a' + i)), 1000 - 100 * i));
        receive(list);
    }

    void receiveFormation(int id, std::vector<FormationMember> members, int type = DUNGEON) {
        receive(SC_FORMATION_INFO{type, id, {{id, std::move(members)}}});
    }

    /// Position, pet and kind, in the order in which they were sent.
    std::vector<std::tuple<int, std::string, int>> sentMembers() {
        std::vector<std::tuple<int, std::string, int>> places;
        for (const auto& member : lastSent<CS_FORMATION_UPDATE>().formation.members)
            places.emplace_back(member.pos, member.id, member.type);
        return places;
    }
};
