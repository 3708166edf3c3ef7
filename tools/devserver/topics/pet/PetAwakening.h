// Awakening: awaken equipment worn towards a pet's next level, the awakening itself, the composing of the equipment
// from its recipes, and the account's achievement stage that pets reaching each awaken stage earn.
#pragma once

#include <cstdint>
#include <map>

#include "devserver/server/Server.h"
#include "protocol/PetProtocol.h"

struct PetAwakenTargetRow;

namespace dev {

struct Strength;

class PetAwakening : public Topic {
public:
    explicit PetAwakening(Server& server);

    /// Takes a piece of awaken equipment from the bag onto the pet, when its next awakening lists it and it lacks it.
    void wear(Session& session, PetRecord& pet, std::int64_t itemId);
    /// What awakening adds to a pet's power.
    static std::int64_t awakenFight(const PetRecord& pet);
    /// The power of an attribute by the fight formula; 0 for a type without one.
    static std::int64_t powerOf(const AttrEntry& attr);
    /// What the achievement stage reached gives a fighting or fitted pet.
    static std::vector<AttrEntry> targetGainsOf(Character& character, const PetRecord& pet);
    /// Some of every piece of awaken equipment and of every awaken material.
    void giveSet(Session& session);
    /// The achievement stage that the fighting, holding-on and fitted pets reach as they stand: it rises and falls
    /// with their awakenings and with which pets they are.
    static int targetStageOf(Character& character);
    /// Stores the stage that the pets reach, and tells the client when it changed.
    void settleTarget(Session& session);

private:
    void onAwaken(Session& session, const CS_PET_AWAKEN& request);
    void onCompose(Session& session, const CS_COMPOSE_AWAKEN_EQUIP& request);
    /// The items and counts that composing one of the template takes from the bag; empty when it has no recipe. With
    /// `isAuto`, ingredients that are short are composed from their own recipes.
    std::map<int, std::int64_t> composeNeeds(Session& session, int tid, bool isAuto, int depth = 0) const;
    static Ptr<const PetAwakenTargetRow> targetRowOf(Character& character);
    /// What the achievement stage reached gives the character.
    void addTargetBonus(Character& character, Strength& strength);
};

}  // namespace dev
