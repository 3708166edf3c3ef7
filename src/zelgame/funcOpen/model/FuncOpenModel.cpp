#include "zelgame/funcOpen/model/FuncOpenModel.h"

#include <utility>

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/ui/UI.h"
#include "platform/base/Log.h"
#include "schema/function_open.h"
#include "zelgame/funcOpen/FuncOpenEvents.h"
#include "zelgame/funcOpen/view/FuncOpenView.h"
#include "zelgame/global/GameData.h"
#include "zelgame/guide/GuideController.h"

namespace {

enum Presentation { PRESENT_AT_BUTTON = 0, PRESENT_IN_SHOW = 1 };

int firstGuideOf(const FunctionOpenRow& row) {
    return row.guide_id.empty() ? 0 : row.guide_id.front();
}

/// The level-up caption's delay and its frames.
constexpr double LEVEL_UP_CAPTION_SECONDS = 1.6;
constexpr double STAGE_CHECK_INTERVAL = 0.1;
/// A show stays its seconds, fades out and flies its icon to the HUD well within this; longer only while a loading
/// screen holds its count-down.
constexpr double LONGEST_SHOW_SECONDS = 10;

}  // namespace

void FuncOpenModel::onPlayerLevelUp() {
    game().timer().killTimer(_levelUpTimer);
    _levelUpTimer = game().timer().delayCallback(LEVEL_UP_CAPTION_SECONDS, {this, [this] { _levelUpTimer = 0; }});
}

void FuncOpenModel::dropWaitingShows() {
    game().timer().killTimer(std::exchange(_waitTimer, 0));
    game().timer().killTimer(std::exchange(_presentedTimer, 0));
    _waitingShows.clear();
    _presented.reset();
}

bool FuncOpenModel::isStageTaken() const {
    // The show's icon flies to a button of the HUD, and the guide that follows starts there.
    return _levelUpTimer != 0 || _presented || game().ui().isOpened("FightShowView") ||
           game().ui().isOpened<FuncOpenView>() || GuideController::get().holdsBackShows();
}

void FuncOpenModel::openUnlockShow(int funcId) {
    // A show that finds another one playing or waiting takes its turn after it: one that got none would never lead
    // to its guide.
    _waitingShows.push_back(funcId);
    showNextWhenFree();
}

void FuncOpenModel::showNextWhenFree() {
    if (_waitingShows.empty() || _waitTimer != 0) return;
    if (isStageTaken()) {
        _waitTimer = game().timer().delayCallback(STAGE_CHECK_INTERVAL, {this, [this] {
                                                                             _waitTimer = 0;
                                                                             showNextWhenFree();
                                                                         }});
        return;
    }
    const int funcId = _waitingShows.front();
    _waitingShows.pop_front();
    const auto show = game().ui().open<FuncOpenView>(funcId);
    if (!show) {
        settleOpening(funcId);
        return showNextWhenFree();
    }
    if (GameData::get().isExamineCreateView()) show->setVisible(false);
    _presented = funcId;
    // A flight that the HUD cannot make never lands: the next show does not wait for it for ever.
    _presentedTimer = game().timer().delayCallback(LONGEST_SHOW_SECONDS, {this, [this] {
                                                                              _presentedTimer = 0;
                                                                              _presented.reset();
                                                                          }});
    showNextWhenFree();
}

void FuncOpenModel::presentUnlock(const FunctionOpenRow& row) {
    if (row.type != PRESENT_AT_BUTTON && row.type != PRESENT_IN_SHOW) return settleOpening(row.id);
    const bool isGuideOnly = row.guide_id.size() > 1;
    if (!isGuideOnly && row.type == PRESENT_IN_SHOW) {
        openUnlockShow(row.id);
    } else if (!isGuideOnly && row.btn_id != 0) {
        // The panel that owns the button starts the guide there, or cannot.
        fireGlobalEvent(Event::FuncOpenWithOutFlyIcon{.funcId = row.id, .btnId = row.btn_id});
        settleOpening(row.id);
    } else if (firstGuideOf(row) != 0) {
        GuideController::get().startGuide(nullptr, firstGuideOf(row));
    }
}

void FuncOpenModel::settleOpening(int funcId) {
    if (_presented == funcId) {
        _presented.reset();
        game().timer().killTimer(std::exchange(_presentedTimer, 0));
    }
    const auto row = getFuncOpenCfg(funcId);
    if (row && firstGuideOf(*row) != 0) GuideController::get().settleAnnouncedGuide(firstGuideOf(*row));
}

void FuncOpenModel::initServerOpenList(const std::vector<int>& funcIds) {
    _openIds = {funcIds.begin(), funcIds.end()};
    fireGlobalEvent(Event::FuncOpenOpenedListInit{});
}

void FuncOpenModel::newFuncOpen(int funcId) {
    _openIds.insert(funcId);
    fireGlobalEvent(Event::NewFuncOpen{funcId});

    const auto row = getFuncOpenCfg(funcId);
    if (!row) return log_error("没有功能配置 功能id = {}", funcId);
    // The player stands while the opening's show plays, until its guide starts or cannot.
    if (firstGuideOf(*row) != 0) GuideController::get().announceGuide(firstGuideOf(*row));
    if (!row->voice.empty()) game().audio().playVoiceEffect(row->voice);
    presentUnlock(*row);
}

Ptr<const FunctionOpenRow> FuncOpenModel::getFuncOpenCfg(int funcId) const {
    return ConfigManager::getFunctionOpenCfg(funcId);
}

int FuncOpenModel::getFuncOpenLevel(int funcId) const {
    const auto row = getFuncOpenCfg(funcId);
    return row ? row->open_level : 0;
}
