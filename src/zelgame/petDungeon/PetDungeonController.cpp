/*
 * Opens and closes the mode's windows, sends its requests and passes its packets to the model,
 * where the state is kept. The queries read that model, the stage table and the system parameters.
 * The red dots and the place where closing the auto-fight window leads follow from the model's
 * state, so a packet has to be applied there before anything that depends on it is asked or
 * opened. The fight itself and its replay belong to _fight.
 */
#include "zelgame/petDungeon/PetDungeonController.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/managers/SystemParam.h"
#include "core/net/Net.h"
#include "core/ui/NumberTexts.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "params/petDungeon.h"
#include "protocol/PetDungeonProtocol.h"
#include "texts/petDungeon.h"
#include "zelgame/explore/ExploreController.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/hud/view/chat/HudBottomMiddle.h"
#include "zelgame/petDungeon/model/PetDungeonModel.h"
#include "zelgame/petDungeon/model/PetDungeonStages.h"
#include "zelgame/petDungeon/view/PetDungeonAutoView.h"
#include "zelgame/petDungeon/view/PetDungeonPrewarView.h"
#include "zelgame/petDungeon/view/PetDungeonResultViews.h"
#include "zelgame/petDungeon/view/PetDungeonView.h"
#include "zelgame/petFight/PetFightController.h"

namespace {

using namespace PetDungeonConst;

constexpr double FLY_SECONDS = 0.5;
// The popup is addressed by name, so a change of its registered name has to be made here too.
const char* const EXPLORE_POPUP = "ExplorePopupView";

UI& ui() {
    return game().ui();
}

}  // namespace

void PetDungeonController::openEnter() {
    openEnter(ViewIndex::PetDungeon);
}

void PetDungeonController::openEnter(int viewIndex, std::optional<int> arg) {
    // A locked function stops the call before anything changes, so the fight view stays open too.
    if (!FuncOpenController::get().isFuncOpen(FuncId::Dup_Huihe, true)) return;
    // The list is kept in a local because tab is an iterator into it and is read below.
    const auto tabs = TAB_LIST();
    const auto tab = std::ranges::find(tabs, viewIndex, &TabListEntry::id);
    const auto frame = ui().getOpenedUI<PetDungeonView>();
    // An open frame only turns to the page if that page is already open; otherwise, and for an
    // index missing from the list, the frame is opened with the index.
    if (frame && tab != tabs.end() && ui().isOpened(tab->pageName)) {
        frame->activePage(viewIndex, arg);
    } else {
        ui().open<PetDungeonView>(viewIndex, arg);
    }
    PetFightController::get().closeFightView();
}

bool PetDungeonController::isEnterOpen() const {
    return ui().isOpened<PetDungeonView>();
}

void PetDungeonController::closeEnter() {
    ui().close<PetDungeonView>();
}

void PetDungeonController::openAutoView() {
    closeEnter();
    ui().open<PetDungeonAutoView>();
}

void PetDungeonController::closeAutoView() {
    const auto window = ui().getOpenedUI<PetDungeonAutoView>();
    // Without a run the frame takes the window's place. During one the window flies to the HUD's
    // button, and if either of the two isn't open it is just closed.
    if (!getModel().isAutoFighting()) {
        ui().close<PetDungeonAutoView>();
        return openEnter();
    }
    const auto hud = ui().getOpenedUI<HudBottomMiddle>();
    if (!window || !hud) return ui().close<PetDungeonAutoView>();
    window->flyInto(hud->getBtnBreak(), FLY_SECONDS);
}

void PetDungeonController::openAutoOverView() {
    ui().open<PetDungeonAutoOverView>();
}

void PetDungeonController::openGetAwardView(int state, const std::vector<RewardRecord>& awards, int stage) {
    ui().open<PetDungeonGetAwardView>(state, awards, stage);
}

void PetDungeonController::closePetDungeonSuccessView() {
    ui().close<PetDungeonGetAwardView>();
}

void PetDungeonController::closeResultView() {
    ui().close<PetDungeonGetAwardView>();
    ui().close<PetDungeonDefeatView>();
}

void PetDungeonController::openPrewarView(int formationType, int stageId) {
    ui().open<PetDungeonPrewarView>(formationType, stageId);
}

void PetDungeonController::closePrewarView() {
    ui().close<PetDungeonPrewarView>();
}

void PetDungeonController::sendStartAutoFight() {
    sendNetMsg(CS_START_AUTO_FIGHT{});
}

void PetDungeonController::sendStopAutoFight() {
    sendNetMsg(CS_STOP_AUTO_FIGHT{});
}

void PetDungeonController::sendPetDungeonQuickFinish() {
    sendNetMsg(CS_PET_DUNGEON_QUICK_FINISH{});
}

void PetDungeonController::sendPetDungeonGetAward() {
    // The cache is set before the request goes out, so it is in place when the answer arrives.
    getModel().setFightFormationLvCache();
    sendNetMsg(CS_PET_DUNGEON_GET_AWARD{});
}

std::string PetDungeonController::getChapterName(int stage) const {
    // Chapter and mission both come from the clamped stage, so they can't disagree for a stage
    // beyond the table.
    const int clamped = PetDungeonStages::clamp(stage);
    return lang(text::ChapterMission, NumberTexts::toChineseNumber(PetDungeonStages::chapterOf(clamped)),
                PetDungeonStages::missionOf(clamped));
}

void PetDungeonController::guideGotoExplore() {
    if (ui().isOpened("ExploreView")) ExploreController::get().guideGotoExplore();
}

void PetDungeonController::guideStartExplore() {
    if (ui().isOpened(EXPLORE_POPUP)) ExploreController::get().guideStartExplore();
}

void PetDungeonController::closePetExplore() {
    ui().close(EXPLORE_POPUP);
    closeEnter();
}

bool PetDungeonController::isPassOver() const {
    return getModel().getTopStage() >= PetDungeonStages::getDungeonPassMax();
}

bool PetDungeonController::canGetAward() const {
    return getModel().hasTotalAward();
}

bool PetDungeonController::isCanAutoFight() const {
    // The limit counts itself: with a parameter of 20, a top stage of 20 is enough and 19 is not.
    return ConfigManager::getSystemParam(param::PassAutoFight) <= getModel().getTopStage();
}

bool PetDungeonController::isShowGetAwardRedDot() const {
    return canGetAward() && getModel().isNormalState();
}

bool PetDungeonController::isShowFightTimesRedDot() const {
    const auto& model = getModel();
    // All three must hold: against a total of 3, a count of 2 shows the dot and 3 does not, and it
    // stays off below the auto-fight stage or outside the normal state.
    return model.getAutoFightTimes() < model.getAutoFightTimesTotal() && isCanAutoFight() && model.isNormalState();
}

int PetDungeonController::getFreeVipLv() const {
    return PetDungeonStages::getFreeVipLv();
}

int PetDungeonController::getDungeonGiftAdd() const {
    return PetDungeonStages::getDungeonGiftAdd();
}

std::int64_t PetDungeonController::getFightExpAdd(int stage) const {
    return PetDungeonStages::getFightExpAdd(stage);
}

std::int64_t PetDungeonController::getAutoFightExpAdd(std::optional<int> upTo) const {
    return PetDungeonStages::getAutoFightExpAdd(upTo.value_or(getModel().getTopStage()));
}

int PetDungeonController::getFightState() const {
    // -1 stands for a state the model doesn't hold.
    return getModel().getFightState().value_or(-1);
}

void PetDungeonController::backLogin() {
    // The next account starts from nothing; the battle screen's end must open no result over the login screen.
    _fight.reset();
    getModel().reset();
}

void PetDungeonController::onSCPetDungeonInfo(const SC_PET_DUNGEON_INFO& packet) {
    getModel().applyInfo(packet);
}

void PetDungeonController::onSCAutoFightUpdate(const SC_AUTO_FIGHT_UPDATE& packet) {
    getModel().applyRunUpdate(packet);
}

void PetDungeonController::onSCPetDungeonGetAward(const SC_PET_DUNGEON_GET_AWARD&) {
    auto& model = getModel();
    // The window gets the awards before the model drops them; clearing first would leave nothing
    // to show.
    openGetAwardView(Status::Auto, model.getTotalAwardList(), model.getTopStage());
    model.clearTotalAward();
}

void PetDungeonController::onSCUpdateAutoFightTimes(const SC_UPDATE_AUTO_FIGHT_TIMES& packet) {
    getModel().setAutoFightTimes(packet.auto_fight_times);
}
