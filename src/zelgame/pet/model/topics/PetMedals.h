// The two medals of the fighting place and of each fit slot, and whether they can be worn, refined or advanced.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "zelgame/pet/model/topics/PetTopic.h"
#include "zelgame/pet/model/vo/PetArtifactVo.h"
#include "zelgame/pet/model/vo/PetAttrs.h"
#include "zelgame/pet/model/vo/PetFwd.h"

/// The first medal in the display order with which something can be done.
struct MedalNotice {
    enum Kind { Refine = 1, Advance = 2, Wear = 3 };

    Kind type = Refine;
    bool show = false;
    int petIndex = 0;
    int medalID = 0;
};

class PetMedals : public PetTopic {
public:
    using Medal = Ptr<const PetArtifactVo>;
    struct RefineCost {
        std::int64_t held = 0;
        std::int64_t needed = 0;
        int tid = 0;
    };

    using PetTopic::PetTopic;

    /// An unknown medal is reported and skipped.
    void updateArtifact(const std::vector<MedalRecord>& records);

    Medal getArtifactVo(int medalId) const { return findIn(_artifactList, medalId); }
    /// Position 0 is the fighting pet's; the type is a PetConst::ArtifactType.
    Medal getArtifactByPosAndType(int pos, int type) const;
    /// A pet that is free or withdrawn has none.
    Medal getPetArtifactVo(Ptr<const PetInfoVo> pet, int type) const;

    Ptr<const PetMedalUpgradeRow> getMedalUpgradeCfgData(int medalId, int level) const;
    Ptr<const PetMedalStarRow> getMedalStarCfgData(int medalId, int starLevel) const;
    /// What it gives at that level and star; nothing without their rows.
    std::optional<PetAttrs::Values> getMedalAttrs(int medalId, int level, int starLevel) const;
    /// All 0 without a row.
    RefineCost getMedalUpgradeNeedItemNum(int medalId) const;

    bool isCanArtifactUpgradeUp(int medalId) const;
    bool isCanArtifactStarUp(int medalId) const;
    bool isCanOnePetMedalUpLvl(const PetInfoVo& pet) const;
    bool isCanAllMedalUpLvl() const;
    std::array<MedalNotice, 3> getAllMedalIsCanUpLvlID() const;

protected:
    /// All start unworn.
    void initArtifacts();
    void clearArtifacts() { _artifactList.clear(); }

private:
    /// The medal and a level or star.
    using Grade = std::pair<int, int>;

    void initPetMedalUpgradeCfg();
    void initPetMedalStarCfg();
    Medal findMedalFor(const PetInfoVo& pet, MedalNotice::Kind action) const;

    std::map<int, PetArtifactVo> _artifactList;
    std::map<Grade, Ptr<const PetMedalUpgradeRow>> _medalUpgradeCfgList;
    std::map<Grade, Ptr<const PetMedalStarRow>> _medalStarCfgList;
};
