// The formations of the turn-based pet battles, and the replay of a stored battle.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Owner.h"
#include "zelgame/pet/model/constData/PetConst.h"

struct FormationMember;
struct SC_FORMATION_INFO;
struct SC_FORMATION_UPDATE;
struct SC_LOOK_PET_BATTLE_REPORT;

struct SubstituteState {
    int state = PetConst::SubstitutePosState::Lock;
    std::optional<std::string> petId{};
};

/// `type` is a PetConst::FormationType, and without an id its current formation is meant. A change sends the whole
/// formation, and the model follows only the answer.
class PetFormationControl {
public:
    static constexpr int ON_GRID = PetConst::FormationMemberType::Formation;

    void sendFormationInfo(int type);
    void sendFormationMember(int type, const std::vector<FormationMember>& members);
    void sendFormationID(int type, int id);
    /// A pet that is moved swaps places with the one that stood there.
    void sendFormationUpByPos(int type, const std::string& petId, int pos, int memberType = ON_GRID);
    /// On the first free position, the core first.
    void sendFormationUp(int type, const std::string& petId);
    void sendFormationDown(int type, const std::string& petId);
    void onSCFormationInfo(const SC_FORMATION_INFO& packet);
    void onSCFormationUpdate(const SC_FORMATION_UPDATE& packet);

    bool isInFormation(int type, const std::string& petId, std::optional<int> id = {}, int memberType = ON_GRID) const;
    bool isHasPet(int type, std::optional<int> id = {}) const;
    SubstituteState getSubstituteState(int type, std::optional<int> id = {}, int bench = 1) const;
    bool isSubstitutePosOpen(int bench = 1) const;
    bool isFormationSkillTarget(int type, std::optional<int> id, int pos) const;
    /// One file a frame.
    void syncLoadFormationEffects(int type);

    void sendLookPetBattleReport(std::int64_t reportId);
    void onSCLookPetBattleReport(const SC_LOOK_PET_BATTLE_REPORT& packet);
    void sendBroadcastRoundBattle(int mission);

protected:
    void forgetReplay() { _replay.dropCallbacks(); }

private:
    Owner _replay;
};
