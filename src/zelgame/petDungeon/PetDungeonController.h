// The controller of the pet dungeon: its packets, the fight of the next stage and its replay, the runs' awards, the
// red dots, and the opening and closing of the mode's windows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/BaseController.h"
#include "zelgame/petDungeon/topics/PetDungeonFightFlow.h"

class PetDungeonModel;
struct RewardRecord;
struct SC_PET_DUNGEON_INFO;
struct SC_AUTO_FIGHT_UPDATE;
struct SC_START_FIGHT;
struct SC_PET_DUNGEON_GET_AWARD;
struct SC_UPDATE_AUTO_FIGHT_TIMES;
struct SC_TURN_BASE_MAIN_PANEL;
struct SC_FIGHT_RESULT;
struct SC_AUTO_FIGHT_PANEL;
struct SC_AUTO_FIGHT_UPDATE_NEXT_MIDX;
struct SC_AUTO_FIGHT_FINISH;
struct SC_RESET_MIDX;

class PetDungeonController : public Controller<PetDungeonController, PetDungeonModel> {
public:
    /// A PetDungeonConst::ViewIndex, with its page's argument (an awakening stage for that tab).
    void openEnter(int viewIndex, std::optional<int> arg = {});
    void openEnter() override;
    bool isEnterOpen() const;
    void closeEnter();
    void openAutoView();
    /// During a run the window flies into the HUD's break button; else the frame opens on its missions.
    void closeAutoView();
    void openAutoOverView();
    void openGetAwardView(int state, const std::vector<RewardRecord>& awards, int stage);
    void closePetDungeonSuccessView();
    void closeResultView();
    /// The stage only matters to the awakening dungeon.
    void openPrewarView(int formationType, int stageId = 0);
    void closePrewarView();
    /// Plays the last fight again, on the battle screen that is still open.
    void replay() { _fight.replay(); }

    /// Asks for a fight, at most once a second.
    void sendStartFight() { _fight.sendStartFight(); }
    void sendStartAutoFight();
    void sendStopAutoFight();
    void sendPetDungeonQuickFinish();
    void sendPetDungeonGetAward();

    /// "Chapter N, mission M" of a stage; one beyond the table is named as the last.
    std::string getChapterName(int stage) const;
    /// The open expedition page goes on with its guide step.
    void guideGotoExplore();
    /// The open expedition popup starts.
    void guideStartExplore();
    /// Closes the expedition popup and the pet dungeon window.
    void closePetExplore();

    bool isPassOver() const;
    bool canGetAward() const;
    bool isCanAutoFight() const;
    bool isShowGetAwardRedDot() const;
    bool isShowFightTimesRedDot() const;
    int getFreeVipLv() const;
    int getDungeonGiftAdd() const;
    std::int64_t getFightExpAdd(int stage) const;
    /// Up to the top stage without an argument.
    std::int64_t getAutoFightExpAdd(std::optional<int> upTo = {}) const;
    /// Whether a run is going.
    int getFightState() const;

    void backLogin() override;

    void onSCPetDungeonInfo(const SC_PET_DUNGEON_INFO& packet);
    void onSCAutoFightUpdate(const SC_AUTO_FIGHT_UPDATE& packet);
    void onSCStartFight(const SC_START_FIGHT& packet) { _fight.onStartFight(packet); }
    void onSCPetDungeonGetAward(const SC_PET_DUNGEON_GET_AWARD& packet);
    void onSCUpdateAutoFightTimes(const SC_UPDATE_AUTO_FIGHT_TIMES& packet);

    // The older packets of the auto-fight, which arrive with the dungeons.
    void onSCTurnBaseMainPanel(const SC_TURN_BASE_MAIN_PANEL& packet);
    void onSCFightResult(const SC_FIGHT_RESULT& packet);
    void onSCAutoFightPanel(const SC_AUTO_FIGHT_PANEL& packet);
    void onSCAutoFightUpdateNextMidx(const SC_AUTO_FIGHT_UPDATE_NEXT_MIDX& packet);
    void onSCAutoFightFinish(const SC_AUTO_FIGHT_FINISH& packet);
    void onSCResetMidx(const SC_RESET_MIDX& packet);

private:
    PetDungeonFightFlow _fight;
};
