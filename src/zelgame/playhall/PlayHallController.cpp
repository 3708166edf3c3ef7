/*
 * Passes the hall's packets to the model, opens and closes its windows, and holds back two things
 * that may come at a bad moment. A start sound that arrives under the loading screen waits in
 * _pendingSound until LoadGameSceneComplete. A notice that arrives while the player still owes an
 * answer waits in _waitingNotice and is tried again the frame after a window closes.
 */
#include "zelgame/playhall/PlayHallController.h"

#include <utility>

#include "core/Audio.h"
#include "core/CoreEvents.h"
#include "core/GameMode.h"
#include "core/managers/TimerManager.h"
#include "core/net/Net.h"
#include "core/ui/UI.h"
#include "protocol/PlayHallProtocol.h"
#include "zelgame/areaWar/AreaWarEvents.h"
#include "zelgame/convoy/ConvoyEvents.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/peakCompetition/PeakCompetitionEvents.h"
#include "zelgame/petGuildWar/PetGuildWarEvents.h"
#include "zelgame/petPVP/PetPVPEvents.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/playhall/view/ActivityNoticeView.h"
#include "zelgame/playhall/view/PlayHallView.h"
#include "zelgame/task/TaskEvents.h"

namespace {

constexpr const char* LOADING_VIEW = "LoadingView";
/// A start sound played after the loading may sound while the loading screen is still up.
constexpr bool PLAY_DURING_LOADING = true;

}  // namespace

void PlayHallController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::LoadGameSceneComplete>(&PlayHallController::playPendingSound);
    // One red dot event stands for all of these, so the hall's listeners need not know the
    // sources.
    addGlobalEventHandler<Event::UpdatePetPVPAwardState, Event::TeamTaskUpdate, Event::UpdateConvoyTimesLeft,
                          Event::UpdateActivityNotice, Event::UpdatePeakCompetitionEnterView,
                          Event::DailyActivityUpdate, Event::UpdatePetGuildWarState, Event::UpdateSignState,
                          Event::UpdateAreaWarWelfareRedDot>([] { fireGlobalEvent(Event::PlayHallEnterIconRed{}); });
    // A closing card may lead straight to the next one, so the notice looks again a frame later.
    addGlobalEventHandler<Event::UIClose>([this] {
        if (_waitingNotice) game().timerManager().delayToNextFrame({this, [this] { openWaitingNotice(); }});
    });
    addGlobalEventHandler<Event::CloseActivityNoticeView>([this](const auto& event) {
        // Only the waiting notice of that activity is dropped; one for another activity keeps
        // waiting.
        if (_waitingNotice && _waitingNotice->id == event.id) _waitingNotice.reset();
    });
}

// What was held back belongs to the old session, so it is dropped together with the model's data.
void PlayHallController::backLogin() {
    getModel().reset();
    _pendingSound.reset();
    _waitingNotice.reset();
}

void PlayHallController::openEnter(std::optional<int> tab, std::optional<int> sub) {
    if (!FuncOpenController::get().isFuncOpen(FuncId::PlayHall, true)) return;
    if (const auto hall = game().ui().findView<PlayHallView>()) {
        hall->clearChoosePage();
        return hall->active(tab, sub);
    }
    game().ui().open<PlayHallView>(tab, sub);
}

void PlayHallController::closeEnter() {
    game().ui().close<PlayHallView>();
}

void PlayHallController::openActivityNoticeView(const ActivityNoticeRequest& data) {
    if (game().ui().isOpened<ActivityNoticeView>()) return fireGlobalEvent(Event::UpdateActivityNoticeView{data});
    if (game().ui().isAnswerAwaited()) {
        _waitingNotice = data;
        return;
    }
    _waitingNotice.reset();
    game().ui().open<ActivityNoticeView>(data);
}

void PlayHallController::openWaitingNotice() {
    if (!_waitingNotice || game().ui().isAnswerAwaited()) return;
    // The record is taken out first because openActivityNoticeView() receives a reference and
    // resets _waitingNotice before using it; passing the member itself would leave that reference
    // without its record.
    openActivityNoticeView(*std::exchange(_waitingNotice, std::nullopt));
}

void PlayHallController::closeActivityNoticeView() {
    _waitingNotice.reset();
    game().ui().close<ActivityNoticeView>();
}

void PlayHallController::csActivityData() {
    sendNetMsg(CS_ACTIVITY_DATA{});
}

void PlayHallController::onSCActivityData(const SC_ACTIVITY_DATA& packet) {
    // An empty result means that the current activity stayed the same, so a repeated list plays no
    // sound.
    if (const auto changed = getModel().updateActivityInfoInPlayHall(packet.list)) {
        tryToPlayAudioWhenActivityChanged(*changed);
    }
}

void PlayHallController::onSCActivityTodayOpens(const SC_ACTIVITY_TODAY_OPENS& packet) {
    getModel().updateTimeTableList(packet.list);
}

void PlayHallController::tryToPlayAudioWhenActivityChanged(const HallActivityNotice& notice) {
    // Only a start is heard; an announcement, an end or id 0 stays silent.
    if (notice.id == 0 || notice.state != PlayHallDefine::ActivityNoticeState::Start) return;
    const auto row = getModel().getActivityConfig(notice.id);
    if (!row || row->audio.empty()) return;
    if (game().ui().isOpened(LOADING_VIEW)) {
        // There is one place for a held sound, so a later start replaces an earlier one.
        _pendingSound = row->audio;
        return;
    }
    // An older held sound is dropped, so that it cannot follow this newer one after the loading.
    _pendingSound.reset();
    game().audio().playVoiceEffect(row->audio);
}

void PlayHallController::playPendingSound() {
    if (!_pendingSound) return;
    game().audio().playEffect(*_pendingSound, PLAY_DURING_LOADING);
    _pendingSound.reset();
}
