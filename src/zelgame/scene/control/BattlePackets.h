// Shows the skills and the wounds that the server reports.
#pragma once

#include "core/mvc/BaseController.h"
#include "protocol/BattleProtocol.h"

class SceneModel;
struct SeenSkill;

class BattlePackets : public Topic<BattlePackets, SceneModel> {
public:
    void init() override;

    void onSCBattleSeeskill(const SC_BATTLE_SEESKILL& packet);
    void onSCBattleSkillresult(const SC_BATTLE_SKILLRESULT& packet);
    void onSCBattleSeehurt(const SC_BATTLE_SEEHURT& packet);
    void onSCBattleSing(const SC_BATTLE_SING& packet);

    // The client needs nothing of these.
    void onSCBattlePassive(const SC_BATTLE_PASSIVE&) {}
    void onSCPetBattleInfo(const SC_PET_BATTLE_INFO&) {}

private:
    void showHitNumbers(const SeenSkill& seen, const std::vector<HitRecord>& hits);

    /// The numbers of blows still in the air, which the map that they were struck on takes with it.
    Owner _risingNumbers;
};
