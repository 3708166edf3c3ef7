// What can be done with the companions' xinfa slots, and the HUD's notices about it.
#pragma once

#include <optional>
#include <string>

#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/topics/PetTopic.h"
#include "zelgame/pet/model/vo/PetFwd.h"

/// The kinds of notice of the function Pet_Skill.
namespace XinfaNotice {
constexpr int Inlay = 1;
constexpr int Replace = 2;
constexpr int LevelUp = 3;
}  // namespace XinfaNotice

/// Why a xinfa's level is above what a companion can carry.
struct XinfaLevelLimit {
    int neededReincarnations = 0;
    int cap = 0;
};

class PetXinfaRules : public PetTopic {
public:
    using PetTopic::PetTopic;

    static bool isRebirthFuncOpen();

    // Over the companions that are not free. Each also shows or hides its notice.
    bool checkXFIsCanInlay() const;
    bool checkXFIsCanReplace() const;
    bool checkXFIsCanLvUp() const;
    void checkXFIsCanPromote(const std::vector<int>& kinds = {XinfaNotice::Inlay, XinfaNotice::Replace,
                                                              XinfaNotice::LevelUp}) const;

    bool isCanInlayOnXFType(const PetInfoVo& pet, int set = PetConst::NormalXF) const;
    /// The set to show first.
    int selectXFTypeIndexSmart(const PetInfoVo& pet, int currentSet = PetConst::NormalXF) const;
    static std::optional<int> getXFWillInlayEmptySlotIndex(const PetInfoVo& pet, const PetSkillVo& skill,
                                                           int set = PetConst::NormalXF);
    /// Nothing when the level is allowed, and when no reincarnation would allow it.
    std::optional<XinfaLevelLimit> checkXFLvBeyondPetLimit(const std::string& petId, int level) const;
    /// The xinfa that an item grants.
    static PetSkill getXFInfoByItemId(int itemTid);

    void setAutoBuyXFexp(bool isOn) { _xfGrowAutoByExp = isOn; }
    bool isAutoBuyXFExp() const { return _xfGrowAutoByExp; }

private:
    using Finding = bool (PetXinfaRules::*)(const PetInfoVo&, int set) const;

    bool notifyFirst(int kind, Finding isFound) const;
    bool canFillASlot(const PetInfoVo& pet, int set) const;
    bool canReplaceOne(const PetInfoVo& pet, int set) const;
    bool canRaiseOne(const PetInfoVo& pet, int set) const;

    bool _xfGrowAutoByExp = false;
};
