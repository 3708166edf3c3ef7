/*
 * Carries one fight from the request to its result. sendStartFight asks the server and holds the
 * power popups back; the answer reaches onStartFight, which fills the model, keeps the awards and
 * the power rise, and plays the report. When the playback ends, openResultView reads the fight
 * back from the model, so the model must be filled before play runs. replay and playOlderFight
 * join the same path at play.
 */
#include "zelgame/petDungeon/topics/PetDungeonFightFlow.h"

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/managers/TimerManager.h"
#include "core/net/Net.h"
#include "zelgame/fightShow/FightShowEvents.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petDungeon/PetDungeonController.h"
#include "zelgame/petDungeon/model/PetDungeonModel.h"
#include "zelgame/petDungeon/view/PetDungeonResultViews.h"
#include "zelgame/petFight/PetFightController.h"

namespace {

/// The popup's own starting value for a pet's rise.
constexpr std::int64_t POPUP_OLD_VALUE = 10;
constexpr MusicDip::Depth SILENCE{.scale = 0, .seconds = 1, .sudden = true};

PetDungeonModel& model() {
    return PetDungeonModel::get();
}

}  // namespace

PetDungeonFightFlow::PetDungeonFightFlow() : _musicDip(SILENCE) {}

void PetDungeonFightFlow::sendStartFight() {
    // A second request within RequestGuardSeconds is dropped here; the timer set below lifts the
    // guard whether or not an answer came.
    if (_noFight) return;
    sendNetMsg(CS_START_FIGHT{});
    model().setFightFormationLvCache();
    _noFight = true;
    _guardTimer = game().timerManager().delayToTime({this,
                                                     [this](double) {
                                                         _noFight = false;
                                                         _guardTimer = {};
                                                     }},
                                                    RequestGuardSeconds);
    holdPopups();
}

void PetDungeonFightFlow::onStartFight(const SC_START_FIGHT& packet) {
    PetDungeonController::get().closeResultView();
    model().applyFight(packet);
    _normalAwardList = packet.award_list;
    _updateFight = 0;
    // The rises become one number, so rises of 120 and 80 show as one of 200.
    for (const PetDungeonFightUp& up : packet.fight_ups) _updateFight += up.up_fight;
    play(packet.report, packet.fight_stage);
    releasePopups();
}

void PetDungeonFightFlow::playOlderFight(const PetBattleReport& report, int stage) {
    model().setOlderFight(report, stage);
    play(report, stage);
}

void PetDungeonFightFlow::replay() {
    const auto& report = model().getBattleInfo();
    // With no stored report, an open result window is left as it is.
    if (!report) return;
    PetDungeonController::get().closeResultView();
    play(*report, model().getFightStage().value_or(1));
}

void PetDungeonFightFlow::reset() {
    // A playback still under way must not open its result window after the reset.
    _replayWait.dropCallbacks();
    _normalAwardList.clear();
    _updateFight = 0;
}

void PetDungeonFightFlow::play(const PetBattleReport& report, int stage) {
    // A replay that an open screen was showing ends as this one starts; only this one's end opens the result.
    _replayWait.dropCallbacks();
    PetFightController::get().playPetBattleThen(report, FightSetup::dungeon(stage),
                                                {&_replayWait, [this] { openResultView(); }});
}

void PetDungeonFightFlow::openResultView() {
    const auto& report = model().getBattleInfo();
    if (!report) return;
    // A result other than Win opens the defeat window.
    if (report->result == PetDungeonConst::FightResult::Win) {
        PetDungeonController::get().openGetAwardView(PetDungeonConst::Status::Normal, _normalAwardList,
                                                     model().getFightStage().value_or(1));
        game().audio().playEffect("ui_fbsl");
    } else {
        game().ui().open<PetDungeonDefeatView>(PetConst::FormationType::Dungeon);
        game().audio().playEffect("ui_fbsb");
    }
    _musicDip.play();
    // A sum of 0 fires no popup.
    if (_updateFight != 0) {
        fireGlobalEvent(Event::UpdateFight{
            {.oldValue = POPUP_OLD_VALUE, .newValue = _updateFight, .type = FightShowConst::Pet, .force = true}});
    }
}

void PetDungeonFightFlow::holdPopups() {
    // An older timer would cut the new hold short: set at second 0, it would fire at 5, only 2
    // seconds into a hold renewed at 3.
    if (_popupTimer != TimerId{}) game().timerManager().removeTimer(_popupTimer);
    model().setNoTipFightShow(true);
    _popupTimer = game().timerManager().delayToTime({this, [this](double) { releasePopups(); }}, PopupHoldSeconds);
}

// Runs from the answer or from the timer; a second run finds no timer left and sets the same flag
// again.
void PetDungeonFightFlow::releasePopups() {
    if (_popupTimer != TimerId{}) game().timerManager().removeTimer(_popupTimer);
    _popupTimer = {};
    model().setNoTipFightShow(false);
}
