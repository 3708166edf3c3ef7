/*
 * Passes improvement notices on to the model's list, plays a voice for new lines and announces
 * whether the HUD's button is to show. Notices are taken in at once, but the button is first
 * announced START_DELAY seconds after the scene has loaded. Later changes of the list or the map
 * repeat that check through checkNotificationIconCanShow(). backLogin() empties the list and holds
 * the announcements back until the next scene has loaded.
 */
#include "zelgame/moduleNotifi/ModuleNotificationController.h"

#include "core/Audio.h"
#include "core/CoreEvents.h"
#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/ui/UI.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/moduleNotifi/model/NoticeKinds.h"
#include "zelgame/moduleNotifi/view/ModuleNotificationView.h"
#include "zelgame/scene/MainPlayerEvents.h"
#include "zelgame/scene/model/SceneModelEvents.h"

namespace {

constexpr int LOWEST_LEVEL_FOR_BUTTON = 21;
constexpr int LOWEST_LEVEL_FOR_FIT_NOTICE = 25;
constexpr double START_DELAY = 3;
constexpr int VOICE_PAUSE_SECONDS = 5;

void setListWindowVisible(bool visible) {
    // Does nothing while the window is not open.
    if (const auto window = game().ui().findView<ModuleNotificationView>()) window->setVisible(visible);
}

}  // namespace

void ModuleNotificationController::addAllGlobalEventHandler() {
    addGlobalEventHandler(&ModuleNotificationController::onNotice);
    addGlobalEventHandler<Event::LoadGameSceneComplete>(&ModuleNotificationController::onSceneLoaded);
}

void ModuleNotificationController::onSceneLoaded() {
    _session.dropCallbacks();
    EventBus& bus = EventBus::get();
    bus.addEventListener<Event::MapChangeEnd>(&_session, [this] { checkNotificationIconCanShow(); });
    bus.addEventListener<Event::MAIN_PLAYER_FLY_START>(&_session, [] { setListWindowVisible(false); });
    bus.addEventListener<Event::MAIN_PLAYER_FLY_END>(&_session, [] { setListWindowVisible(true); });
    const auto start = [this] {
        _isStarted = true;
        checkNotificationIconCanShow();
    };
    game().timer().delayCallback(START_DELAY, {_session, start});
}

void ModuleNotificationController::backLogin() {
    _session.dropCallbacks();
    getModel().removeAllModuleNotifi();
    game().ui().close<ModuleNotificationView>();
    // Until the delay after the next scene load sets it again, checkNotificationIconCanShow()
    // answers no and announces nothing.
    _isStarted = false;
    _voicePlayedAt.clear();
}

void ModuleNotificationController::onNotice(const Event::MODULE_OPRATE_NOTIFICATION& notice) {
    if (!notice.show) {
        getModel().removeModuleNotifi(notice.funId, notice.type);
        checkNotificationIconCanShow();
        return;
    }
    // Stands after the removal branch, so that a line can be withdrawn at any level.
    if (notice.funId == FuncId::Pet_Fushen && MainPlayData::get().level < LOWEST_LEVEL_FOR_FIT_NOTICE) return;
    const NoticeLine line = makeNoticeLine(notice);
    // False for a line that was only replaced and for a skill notice that the model turned down;
    // both stay silent.
    const bool isNew = getModel().addModuleNotifi(line.entry);
    checkNotificationIconCanShow();
    if (isNew && !line.voice.empty()) playVoice(line.voice);
}

void ModuleNotificationController::playVoice(const std::string& key) {
    // Leaves before the time is noted, so a voice held back here does not start the pause.
    if (GuideController::get().getGuideState() || game().ui().isOpened("LoadingView")) return;
    const std::int64_t now = GameData::get().getServerTime();
    // The pause is kept for each key by itself: a voice played at second 100 is silent at 104 and
    // can be heard again at 105.
    if (const auto last = findIn(_voicePlayedAt, key); last && now - *last < VOICE_PAUSE_SECONDS) return;
    _voicePlayedAt[key] = now;
    game().audio().playVoiceEffect(key);
}

void ModuleNotificationController::openNotifiView() {
    game().ui().open<ModuleNotificationView>();
}

bool ModuleNotificationController::checkLevel() const {
    return MainPlayData::get().level >= LOWEST_LEVEL_FOR_BUTTON;
}

bool ModuleNotificationController::checkCanShowIcon() const {
    return !getModel().checkInNotTipScene() && checkLevel() && !getModel().getNotifiList().empty();
}

bool ModuleNotificationController::checkNotificationIconCanShow() {
    if (!_isStarted) return false;
    const bool canShow = checkCanShowIcon();
    // A list window that is already open is closed too when the button may no longer show, for
    // instance once the last line has gone.
    if (const auto window = game().ui().findView<ModuleNotificationView>(); window && !canShow) window->delayClose();
    fireGlobalEvent(Event::MODULE_NOTIFI_SHOW_STATE_CHANGE{canShow});
    return canShow;
}
