// The controller of the dreamland boss: the formation edits, the attack and its chain of replays with a break window
// after each, the damage ranks, the buy-off of the cool-down, the final awards, and the red dot.
#pragma once

#include <string>
#include <vector>

#include "core/Timer.h"
#include "core/mvc/BaseController.h"
#include "platform/base/Callback.h"
#include "platform/base/Owner.h"

class PetDreamlandModel;
struct BattleMember;
struct DreamlandFormationEntry;
struct SC_PET_DREAMLAND_INFO;
struct SC_DREAMLAND_FORMATION_UPDATE;
struct SC_FIGHT_INFO;
struct SC_DAMAGE_RANK;
struct SC_IMMEDIATE_VALUE_UPDATE;
struct SC_CLEAR_CD;
struct SC_OVER_AWARD;
namespace Event {
struct UIClose;
}  // namespace Event

class PetDreamlandController : public Controller<PetDreamlandController, PetDreamlandModel> {
public:
    static constexpr double FightGuardSeconds = 5;

    void openEnter() override;
    void openFormationView();
    void openRankView();
    void openAwardView();
    void openBreakView(bool killed, int reportNumber);
    void openDamageView();
    void openFightResultView();
    void openOverResultView(bool isKill);

    void sendStartFight();
    void sendFormationUpdate(const std::vector<DreamlandFormationEntry>& formation);
    void sendGetDamageRank();
    void sendClearCd();
    void setNoFight(bool held);
    /// The next report of the chain, or the stage result after the last.
    void playNextReport();

    bool isInFormation(const std::string& petId) const;
    /// Position 1 always; position p when fit slot p - 1 is open.
    bool isFormationPosOpen(int position) const;
    int getFormationPosOpenNum() const;
    /// On the first free position, or in place of the last pet when the formation is full.
    void formationUp(const std::string& petId);
    void formationDown(const std::string& petId);
    /// Swaps the pets of two positions.
    void formationPos(int a, int b);
    void formationMember(const std::vector<DreamlandFormationEntry>& formation);
    bool isShowRedDot() const;
    bool isBossDead() const;
    int getFightIndex() const { return _fightIndex; }
    const std::vector<BattleMember>& getFightPetList() const { return _fightPetList; }

    void backLogin() override;

    void onSCPetDreamlandInfo(const SC_PET_DREAMLAND_INFO& packet);
    void onSCDreamlandFormationUpdate(const SC_DREAMLAND_FORMATION_UPDATE& packet);
    void onSCFightInfo(const SC_FIGHT_INFO& packet);
    void onSCDamageRank(const SC_DAMAGE_RANK& packet);
    void onSCImmediateValueUpdate(const SC_IMMEDIATE_VALUE_UPDATE& packet);
    void onSCClearCd(const SC_CLEAR_CD& packet);
    void onSCOverAward(const SC_OVER_AWARD& packet);

private:
    void addAllGlobalEventHandler() override;
    void parseReports();
    void onUIClose(const Event::UIClose& event);

    int _fightIndex = 0;
    std::vector<BattleMember> _fightPetList;
    std::vector<int> _fightIndexList;
    bool _noFight = false;
    TimerId _guardTimer{};
    Owner _replayWait;
    /// Opens the over-result once the battle screen has closed.
    Callback<> _overResult;
};
