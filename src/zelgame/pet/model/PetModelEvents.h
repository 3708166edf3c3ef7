// What the companions' model and records report.
#pragma once

#include <optional>
#include <string>

#include "zelgame/pet/model/vo/PetFwd.h"

class PetArtifactVo;

namespace Event {

struct PetInfoInit {};
struct UpdatePetFormation {
    int type = 0;
};

/// Copies of a xinfa have arrived in the depot.
struct PetSkillAdd {
    int id = 0;
    int num = 0;
};
struct PetXFLevelUp {
    std::string petId;
    int pos = 0;
    PetSkill vo;
    /// The set.
    int type = 0;
};
/// The countdown to the pool's crit has ended.
struct PetSkillExpPoolDownTimeRefresh {};

// The manual.
struct PetPicDataUpdata {};
struct PetManualFlagValueChange {
    std::optional<int> tid{};
};
/// A gift's award was fetched, or with both fields 0, one has come due.
struct PetGiftAwardGet {
    int tid = 0;
    int gift_id = 0;
};
struct PetGiftUpdata {
    int tid = 0;
};
struct RefreshTalentRedDoc {};
struct PetTalentViewRefresh {};
/// Every second, for each gift whose award is still to come.
struct PetTalentDownTimeRefresh {
    Pet petInfo;
    int color = 0;
    /// Its position among the talents of that colour.
    int telantIndex = 0;
};

// Awakening and medals.
struct IsFirstGoToWearShop {};
struct PetArtifactUpdate {
    Ptr<const PetArtifactVo> artifactVo;
};
struct PetArtifactUpdateRed {};
struct PetMedalNotification {};

// Tearing cards down.
struct UpdateDecomposePetData {};
struct UpdateDecomposePetRed {};
struct UpdateDecomposeAddNum {};

// The star pulse. `key` is the star and `value` its level.
struct PetStarUnLock {
    int key = 0;
    int value = 0;
};
struct PetStarLvUp {
    int key = 0;
    int value = 0;
};
struct PetStarConnectRefresh {};
struct PetStarPreviewRefresh {};
struct PetStarPowerRefresh {};

// Savvy.
struct UpdatePetAptitudeInfo {
    int pos = 0;
};
struct UpdatePetAptitudeDoc {};

}  // namespace Event
