// How a replay is set up: its fight type with that type's own arguments.
#pragma once

#include <variant>
#include <vector>

#include "protocol/PetBattleRecords.h"
#include "zelgame/petFight/model/constData/PetFightConst.h"

struct FightSetup {
    /// A stage of the pet dungeon, the pet boss or the awakening dungeon.
    struct Stage {
        int pass = 0;
    };
    /// A stored report, with the kind of the fight it was and that kind's argument.
    struct Stored {
        int type = 0;
        int argument = 0;
    };
    /// The dreamland's pets over all its reports, and the position of this report's first one, from 1.
    struct Dreamland {
        std::vector<BattleMember> fightPetList;
        int fightPetIndex = 1;
    };

    int type = PetFightConst::FightType::PVP;
    std::variant<std::monostate, Stage, Stored, Dreamland> args;

    static FightSetup dungeon(int pass) { return {PetFightConst::FightType::Dungeon, Stage{pass}}; }
    static FightSetup petBoss(int pass) { return {PetFightConst::FightType::PetBoss, Stage{pass}}; }
    static FightSetup petAwaken(int pass) { return {PetFightConst::FightType::PetAwaken, Stage{pass}}; }
    static FightSetup pvp() { return {PetFightConst::FightType::PVP, {}}; }
    static FightSetup guildWar() { return {PetFightConst::FightType::GuildWar, {}}; }
    static FightSetup report(int type, int argument) {
        return {PetFightConst::FightType::Report, Stored{type, argument}};
    }
    static FightSetup dreamland(std::vector<BattleMember> pets, int index) {
        return {PetFightConst::FightType::Dreamland, Dreamland{std::move(pets), index}};
    }

    /// The stage of a stage fight, or of a stored dungeon fight; 0 otherwise.
    int pass() const {
        if (const auto* stage = std::get_if<Stage>(&args)) return stage->pass;
        if (const auto* stored = std::get_if<Stored>(&args);
            stored && stored->type == PetFightConst::FightType::Dungeon)
            return stored->argument;
        return 0;
    }
};
