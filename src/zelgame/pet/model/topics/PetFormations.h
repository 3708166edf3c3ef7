// The formations in which the companions enter each kind of turn-based battle.
#pragma once

#include <map>
#include <optional>

#include "protocol/PetRecords.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/topics/PetTopic.h"
#include "zelgame/pet/model/vo/PetFwd.h"

/// The member that a stronger companion would replace.
struct FormationWeakPet {
    /// Empty when there is no place at all.
    Pet pet{};
    int pos = 0;
};

/// `type` is a PetConst::FormationType and `kind` a FormationMemberType. No id means the type's current formation.
class PetFormations : public PetTopic {
public:
    using FormationId = std::optional<int>;
    static constexpr int ON_GRID = PetConst::FormationMemberType::Formation;

    using PetTopic::PetTopic;

    void setFormationList(int type, int currentId, const std::vector<FormationRecord>& records);
    /// Also makes it the current one.
    void updateFormation(int type, const FormationRecord& record);
    void setFormationID(int type, int id);

    int getFormationID(int type) const;
    const std::vector<FormationMember>& getFormationInfo(int type, FormationId id = {}) const;
    /// Of either kind.
    Ptr<const FormationMember> getFormationPet(int type, FormationId id, int pos) const;
    std::optional<std::string> getPetIDByPos(int type, FormationId id, int pos, int kind = ON_GRID) const;
    int getFormationPetCount(int type, FormationId id = {}, std::optional<int> kind = {}) const;
    /// The members that the player owns.
    PetList getFormationPets(int type, FormationId id = {}, std::optional<int> kind = {}) const;
    std::int64_t getFormationFight(int type, FormationId id = {}) const;
    /// In percent.
    double getFormationAttrRate(int type, FormationId id = {}) const;
    /// Nothing while there is room.
    std::optional<FormationWeakPet> getFormationWeakPet(int type, FormationId id = {}, int kind = ON_GRID) const;
    /// Those on the grid, the substitutes, then the rest; each group strongest first.
    PetList getPetInfoListByOrder(int type) const;

    static int getSubstituteNumMax();
    static int getFormationPosCount() { return PetConst::FORMATION_NUM_MAX + getSubstituteNumMax(); }
    /// A PetDungeonConst::StatusPos.
    static int getStatusByPos(int formationId, int pos);
    /// A formation that is strong against this one.
    static int getCounterFormation(int formationId);

protected:
    void forgetFormations();

private:
    std::map<int, int> _formationIDs;
    std::map<int, std::map<int, std::vector<FormationMember>>> _formations;
};
