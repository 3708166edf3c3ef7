/*
 * Sends the pet boss requests and turns the server's answers into model state, a played battle and
 * a result window. A stage fight or a challenge stores its report and fight type, then plays the
 * battle, whose end callback reaches openResultView(). That method picks the window from the
 * stored type and result, so both must be set before the battle starts. A sweep plays no battle
 * and opens its success window at once. The remembered power, kept here and not in the model,
 * tells whether the current stage's strength is news to the player.
 */
#include "zelgame/petDungeonActivity/PetDungeonActivityController.h"

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/managers/TimerManager.h"
#include "core/net/Net.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "protocol/PetBossProtocol.h"
#include "texts/common.h"
#include "texts/petBoss.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petDungeon/view/PetDungeonResultViews.h"
#include "zelgame/petDungeonActivity/PetDungeonActivityEvents.h"
#include "zelgame/petDungeonActivity/model/PetDungeonActivityModel.h"
#include "zelgame/petDungeonActivity/view/PetBossResultViews.h"
#include "zelgame/petDungeonActivity/view/PetBossView.h"
#include "zelgame/petFight/PetFightController.h"
#include "zelgame/tip/TipController.h"

namespace {

using PetFightConst::FightType::PetBoss;
using PetFightConst::FightType::PVP;

// The report's result value for a win; openResultView() treats any other value as a defeat.
constexpr int WON = 1;
constexpr int BOSS_KIND = LoopActivityDefine::TypeGirlDup;
constexpr int BOSS_FORMATION = PetConst::FormationType::PetBoss;

bool isActivityOpen() {
    return LoopActivityController::get().checkIsOpen(BOSS_KIND);
}

}  // namespace

void PetDungeonActivityController::openEnter() {
    if (!isActivityOpen()) return TipController::get().showMsgOnNode(lang(text::ActivityNotRunning));
    // The power is remembered before the event goes out, so a listener that calls
    // checkFightState() without an argument already compares with the current stage.
    saveCheckPower();
    fireGlobalEvent(Event::UpdatePetDungeonActivityStage{});
    game().ui().open<PetBossView>();
}

void PetDungeonActivityController::requestFight() {
    // Further calls are dropped without a message until the timer clears the flag,
    // RequestGuardSeconds after the request was sent. The server's answer does not clear it
    // earlier.
    if (_noFight) return;
    sendNetMsg(CS_PET_BOSS_FIGHT{});
    _noFight = true;
    game().timerManager().delayToTime({this, [this](double) { _noFight = false; }}, RequestGuardSeconds);
}

void PetDungeonActivityController::requsetSweep() {
    sendNetMsg(CS_PET_BOSS_SWEEP{});
}

void PetDungeonActivityController::requestFightWithPlayer(int rank, const std::string& playerId) {
    sendNetMsg(CS_PET_BOSS_CHALLENGE_PLAYER{rank, playerId});
}

// The sweep mark must lie beyond the stage to fight next: mark 12 with current stage 9 gives true,
// mark 9 with stage 9 gives false.
bool PetDungeonActivityController::checkSweepState() const {
    return getModel().getSweepId() > getModel().getCurStage();
}

int PetDungeonActivityController::roundStageCount() const {
    return static_cast<int>(getModel().getPetBossCfg(LoopActivityController::get().getRoundNum()).size());
}

Ptr<const PetBossStageRow> PetDungeonActivityController::currentRow() const {
    const auto& stages = getModel().getPetBossCfg(LoopActivityController::get().getRoundNum());
    const int stage = getModel().getCurStage();
    // Stages count from 1 and the list from 0. With 20 stages, stage 20 reads index 19, while
    // stage 21, reached after the last win, has no row.
    if (stages.empty() || stage < 1 || stage > static_cast<int>(stages.size())) return {};
    if (!isActivityOpen() || !FuncOpenController::get().isFuncOpen(FuncId::PetBoss)) return {};
    return stages.at(static_cast<std::size_t>(stage - 1));
}

// Without an argument the comparison uses the remembered power. If 5000 is remembered and the
// current stage also needs 5000, the answer is false. Once the next stage needs 6000 and the
// formation has 6500, it turns true, until saveCheckPower() stores 6000.
bool PetDungeonActivityController::checkFightState(std::optional<std::int64_t> power) const {
    const auto row = currentRow();
    if (!row) return false;
    auto& pets = PetModel::get();
    const std::int64_t formation = pets.getFormationFight(BOSS_FORMATION, pets.getFormationID(BOSS_FORMATION));
    return row->fight <= formation && power.value_or(_oldCheckPower) != row->fight;
}

void PetDungeonActivityController::saveCheckPower() {
    // With no current row the earlier value stays.
    if (const auto row = currentRow()) _oldCheckPower = row->fight;
}

std::optional<int> PetDungeonActivityController::getMyRank() const {
    return getModel().getMyRank();
}

void PetDungeonActivityController::replay() {
    if (!_lastStageFight) return;
    // The defeat window goes first, as the end of the replay opens a result window again.
    game().ui().close<PetDungeonDefeatView>();
    playStageFight(_lastStageFight->report, _lastStageFight->stage);
}

void PetDungeonActivityController::backLogin() {
    // The next account remembers no power and opens no result of this one's replay.
    _oldCheckPower = 0;
    _fightType = 0;
    _lastStageFight.reset();
    // A battle still playing would otherwise call openResultView() after the model was reset.
    _replayWait.dropCallbacks();
    getModel().reset();
}

void PetDungeonActivityController::onSCPetBossInfo(const SC_PET_BOSS_INFO& packet) {
    getModel().parseInfo(packet);
    fireGlobalEvent(Event::UpdatePetDungeonActivityStage{});
}

// On a win the server's current stage is already the next one, so the battle is set up with
// fight_stage, the stage that was really fought.
void PetDungeonActivityController::onSCPetBossFight(const SC_PET_BOSS_FIGHT& packet) {
    auto& model = getModel();
    model.setCurStage(packet.cur_stage);
    model.setTopStage(packet.top_stage);
    _normalAwardList = packet.reward_list;
    game().ui().close("DupPressurePreView");
    _lastStageFight = StageFight{packet.report, packet.fight_stage};
    playStageFight(packet.report, packet.fight_stage);
    // The stage setters fired this event before the rewards and the report were stored; this one
    // comes when all of them are in place.
    fireGlobalEvent(Event::UpdatePetDungeonActivityStage{});
}

void PetDungeonActivityController::playStageFight(const PetBattleReport& report, int stage) {
    // openResultView() reads the result from the model and clears the fight type when it is done,
    // so a replay has to set both again.
    getModel().setFightBattleInfo(report);
    _fightType = PetBoss;
    // Dropping the wait of an earlier battle keeps its end from opening a second result window.
    _replayWait.dropCallbacks();
    PetFightController::get().playPetBattleThen(report, FightSetup::petBoss(stage),
                                                {&_replayWait, [this] { openResultView(); }});
}

void PetDungeonActivityController::onSCPetBossSweep(const SC_PET_BOSS_SWEEP& packet) {
    getModel().setCurStage(packet.cur_stage);
    // The success window reads this list when it is shown, so it is stored before the window
    // opens.
    _normalAwardList = packet.reward_list;
    _sweepEndStage = packet.end_stage;
    game().ui().open<PetBossPVESuccess>(static_cast<int>(Sweep), packet.end_stage);
    fireGlobalEvent(Event::UpdatePetDungeonActivityStage{});
}

void PetDungeonActivityController::onSCPetBossChallengePlayer(const SC_PET_BOSS_CHALLENGE_PLAYER& packet) {
    _fightType = PVP;
    getModel().setFightBattleInfo(packet.report);
    // The new rank is stored before the battle plays, because both result windows of a challenge
    // print it. The last stage fight is left alone, so replay() still refers to that one.
    getModel().setMyRank(packet.rank);
    _replayWait.dropCallbacks();
    PetFightController::get().playPetBattleThen(packet.report, FightSetup::pvp(),
                                                {&_replayWait, [this] { openResultView(); }});
}

void PetDungeonActivityController::onSCPetBossMyRankChange(const SC_PET_BOSS_MY_RANK_CHANGE& packet) {
    getModel().setMyRank(packet.rank);
}

void PetDungeonActivityController::onSCPetBossRankChanged(const SC_PET_BOSS_RANK_CHANGED&) {
    TipController::get().showMsgOnNode(lang(text::BossRankChanged));
    fireGlobalEvent(Event::UpdatePetDungeonActivityRankChange{});
}

void PetDungeonActivityController::openResultView() {
    const bool won = getModel().getFightBattleInfo().result == WON;
    UI& ui = game().ui();
    if (_fightType == PetBoss) {
        // The casts to void let both branches of the conditional share a type, as the two calls
        // open different windows. The 0 fills the swept stage, which a fight does not use.
        won ? void(ui.open<PetBossPVESuccess>(static_cast<int>(Fight), 0))
            : void(ui.open<PetDungeonDefeatView>(BOSS_FORMATION));
    } else {
        won ? void(ui.open<PetBossPVPSuccess>()) : void(ui.open<PetBossPVPDefeat>());
    }
    game().audio().playEffect(won ? "ui_fbsl" : "ui_fbsb");
    _fightType = 0;
}
