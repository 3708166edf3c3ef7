// The pets' talents and xinfa, the xinfa depot, and the pool that gives skill experience.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ui/ViewArgs.h"

struct DepotSkillRecord;
struct SC_BATTLE_COMBI_PET_SKILLNUM;
struct SC_EXP_POOL_CRIT;
struct SC_PET_DECOMPOSE_LIST_SUCC;
struct SC_PET_SKILL_EXP_POOL_GET;
struct SC_PET_SKILL_EXP_POOL_PANEL;
struct SC_PET_SKILL_WAREHOUSE;
struct SC_PET_UPDATE_SKILL;
struct SC_UPDATE_PET_SKILL_WAREHOUSE;
namespace Event {
struct PetSkillExpPoolGetExp;
}

class PetSkillControl {
public:
    void onSCPetUpdateSkill(const SC_PET_UPDATE_SKILL& packet);
    void onSCBattleCombiPetSkillnum(const SC_BATTLE_COMBI_PET_SKILLNUM& packet);
    int getFightAndFitSkillCount() const;

    bool isSkillCalLevelUpOnPet(const std::string& petId) const;
    /// Also sends the notice.
    bool isAnySkillCanLevelUp() const;

    void csPetDepotList();
    void onSCPetSkillWarehouse(const SC_PET_SKILL_WAREHOUSE& packet);
    void onSCUpdatePetSkillWarehouse(const SC_UPDATE_PET_SKILL_WAREHOUSE& packet);
    void csPetDecomposeList(const std::vector<DepotSkillRecord>& skills);
    void onSCPetDecomposeListSucc(const SC_PET_DECOMPOSE_LIST_SUCC& packet);
    /// Whether missing xinfa experience is bought with gold.
    void setAutoBuyXFexp(bool isOn);
    bool isAutoBuyXFExp() const;

    /// Sends nothing while the pool's state is known.
    void reqPetSkillExpPoolInfo();
    void onSCPetSkillExpPoolPanel(const SC_PET_SKILL_EXP_POOL_PANEL& packet);
    /// 0 a free draw, 1 a paid one.
    void reqGetExpPoolData(int getType);
    void onSCPetSkillExpPoolGet(const SC_PET_SKILL_EXP_POOL_GET& packet);
    void onSCExpPoolCrit(const SC_EXP_POOL_CRIT&) {}
    bool isPetExpPoolViewShowRed() const;
    bool isPetExpPoolViewMultipleView() const;

    void openExpPoolView(const std::optional<std::string>& petId = {});
    void openPetExpPoolTipView(const ViewArg& argument = {});
    void openExpPoolCheckTipView();
    /// Shows what one draw gave.
    void openExpPoolNormalMultipleView(const Event::PetSkillExpPoolGetExp& result);
    /// Reminds of a crit window that is near, once a run.
    void isOpenPetExpPoolTip();

private:
    bool _isAlreayAlret = false;
};
