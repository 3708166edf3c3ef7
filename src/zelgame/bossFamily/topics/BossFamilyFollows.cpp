#include "zelgame/bossFamily/topics/BossFamilyFollows.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/BossFamilyEvents.h"
#include "zelgame/bossFamily/model/BossFamilyModel.h"

namespace {
constexpr std::string_view FOLLOW_VIEW = "BossFamilyFollowView";
}

void BossFamilyFollows::addAllGlobalEventHandler() {
    addGlobalEventHandler(&BossFamilyFollows::onUpdateBoss);
}

void BossFamilyFollows::backLogin() {
    _isF = false;
    _ffV = false;
}

void BossFamilyFollows::checkFirstFollow(bool infoArrived) {
    _isF = _isF || infoArrived;
    const BossFamilyModel& model = getModel();
    if (_ffV || model.getBossList().empty() || !_isF) return;
    _ffV = true;
    const auto& followed = model.getFollowBossList();
    if (std::ranges::any_of(followed, [&model](int tid) { return model.isBossAlive(tid); }))
        BossFamilyController::get().openFollowView();
}

void BossFamilyFollows::onUpdateBoss(const Event::UpdateBossFamilyBoss& update) {
    if (update.reliveBossID == 0 || !getModel().isFollowed(update.reliveBossID)) return;
    if (!game().ui().isOpened(FOLLOW_VIEW)) BossFamilyController::get().openFollowView(update.reliveBossID);
}
