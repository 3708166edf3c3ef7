#include "zelgame/petFight/PetFightController.h"

#include "core/Audio.h"
#include "core/CoreEvents.h"
#include "core/GameConsts.h"
#include "core/GameMode.h"
#include "core/mvc/BaseView.h"
#include "core/ui/UI.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/petFight/PetFightEvents.h"
#include "zelgame/petFight/model/PetFightModel.h"
#include "zelgame/petFight/view/PetFightReportEndView.h"
#include "zelgame/petFight/view/PetFightView.h"

namespace {

const std::string BATTLE_MUSIC = "music_vmhhz";

bool isBattleScreen(const Ptr<BaseView>& view) {
    return view && view->getName() == PetFightConst::PetFightViewName;
}

}  // namespace

void PetFightController::addAllGlobalEventHandler() {
    addGlobalEventHandler(&PetFightController::onUIOpen);
    addGlobalEventHandler(&PetFightController::onUIClose);
    addGlobalEventHandler<Event::UpdateTurnPlayerEnd>(&PetFightController::onReplayEnd);
}

void PetFightController::playPetBattle(const PetBattleReport& report, const FightSetup& setup) {
    // A copy: the end of the replay that an open screen was showing may start another before this one starts.
    const PetBattleReport kept = getModel().setBattleInfo(report);
    if (kept.action_list.empty()) return fireGlobalEvent(Event::UpdateTurnPlayerEnd{});
    if (const auto screen = game().ui().findView<PetFightView>()) return screen->initBattle(kept, setup);
    openEnter(kept, setup);
}

void PetFightController::playPetBattleThen(const PetBattleReport& report, const FightSetup& setup, Callback<> then) {
    // Listening only after the call keeps the end of a replay that an open screen was showing for its own caller.
    playPetBattle(report, setup);
    if (report.action_list.empty()) return then();
    _afterReplay.push_back(std::move(then));
}

// A replay cut short by the return to login opens no result over the login screen; one that ends while the connection
// is being resumed shows its result as ever.
void PetFightController::onReplayEnd() {
    const auto pending = std::exchange(_afterReplay, {});
    if (GameData::get().loginStatus == GameConsts::LOGIN_STATUS_OFFLINE) return;
    for (const Callback<>& then : pending) then();
}

void PetFightController::openEnter(const PetBattleReport& report, const FightSetup& setup) {
    game().ui().open<PetFightView>(report, setup);
}

void PetFightController::closeFightView() {
    game().ui().close<PetFightView>();
}

// A screen that is closing is hidden already: a replay that its closing ends puts no banner on it.
void PetFightController::openReportEndView(const std::string& text) {
    const auto screen = game().ui().getOpenedUI<PetFightView>();
    if (screen) game().ui().openChild<PetFightReportEndView>(screen, text);
}

void PetFightController::closeReportEndView() {
    game().ui().close<PetFightReportEndView>();
}

std::map<int, std::int64_t> PetFightController::getBattleResult() const {
    return getModel().getBattleInfoResult();
}

void PetFightController::backLogin() {
    // The screen closes with the others; no result may open over the login screen.
    _afterReplay.clear();
}

void PetFightController::onUIOpen(const Event::UIOpen& event) {
    if (isBattleScreen(event.view)) game().audio().playMusic(BATTLE_MUSIC);
}

void PetFightController::onUIClose(const Event::UIClose& event) {
    if (isBattleScreen(event.view)) game().audio().playMapMusic(MainPlayData::get().mapId);
}
