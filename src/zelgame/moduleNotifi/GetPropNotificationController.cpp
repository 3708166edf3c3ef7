#include "zelgame/moduleNotifi/GetPropNotificationController.h"

#include <array>

#include "core/CoreEvents.h"
#include "core/GameMode.h"
#include "core/managers/TimerManager.h"
#include "core/ui/UI.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/drama/DramaEvents.h"
#include "zelgame/equipGem/EquipGemEvents.h"
#include "zelgame/firstpay/FirstPayEvents.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/hud/HudEvents.h"
#include "zelgame/moduleNotifi/prompts/GainAnnouncements.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/scene/MainPlayerEvents.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/view/detail/TipLvUpViews.h"

namespace {

constexpr double SILENT_SECONDS_AT_START = 5;

constexpr std::array<void (*)(ItemPrompts&), 8> FULL_CHECKS{
    [](ItemPrompts& prompts) { prompts.checkNotifiUse(); },
    [](ItemPrompts& prompts) { prompts.checkRoleEquipList(); },
    [](ItemPrompts& prompts) { prompts.checkPetEquipList(); },
    [](ItemPrompts& prompts) { prompts.checkPetExpBook(); },
    [](ItemPrompts& prompts) { prompts.checkGrowthFunc(); },
    [](ItemPrompts& prompts) { prompts.checkLvUpProp(); },
    [](ItemPrompts& prompts) { prompts.checkDress(); },
    [](ItemPrompts& prompts) { prompts.checkArtifact(); },
};

}  // namespace

void GetPropNotificationController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::LoadGameSceneComplete>(&GetPropNotificationController::onMapLoadGameSceneHandler);
}

void GetPropNotificationController::backLogin() {
    EventBus::get().removeEventListenersOf(&_stay);
    _stay.dropCallbacks();
    game().timerManager().removeEachFrame(std::exchange(_frameCallbackIndex, 0));
    setVoicesOn(false);
    removeAllNotifi();
}

void GetPropNotificationController::onMapLoadGameSceneHandler() {
    backLogin();
    listen();
    _nextCheck = 0;
    _frameCallbackIndex = game().timerManager().addEachFrame({_stay, [this] { runNextFullCheck(); }});
    game().timer().delayCallback(SILENT_SECONDS_AT_START, {_stay, [this] { setVoicesOn(true); }});
    advertiseLvUpProp();
}

void GetPropNotificationController::listen() {
    using namespace Event;
    EventBus& bus = EventBus::get();
    const auto aside = [this](Aside reason, bool stands) { return [=, this] { standAside(reason, stands); }; };
    const auto recheckPets = [this] { removeAllPetEquipAndReCheck(); };
    bus.addEventListener<MapChangeEnd>(&_stay, [this] {
        // A flight is within one map.
        standAside(Aside::Flight, false);
        tryShowNotificationView();
    });
    bus.addEventListener<MAIN_PLAYER_FLY_START>(&_stay, aside(Aside::Flight, true));
    bus.addEventListener<MAIN_PLAYER_FLY_END>(&_stay, aside(Aside::Flight, false));
    // The first recharge's gifts, and the end of the territory war.
    bus.addEventListener<HIDE_GET_PROP_NOTIFI>(&_stay, aside(Aside::GiftWindow, true));
    bus.addEventListener<SHOW_GET_PROP_NOTIFI>(&_stay, aside(Aside::GiftWindow, false));
    // A story hides the HUD; the card stands aside with it.
    bus.addEventListener<EnterDrama>(&_stay, aside(Aside::Story, true));
    bus.addEventListener<ExitDrama>(&_stay, aside(Aside::Story, false));
    // The unfolded function menu takes the card's place beside the skills.
    bus.addEventListener<FunctionMenuShown>(
        &_stay, [this](const FunctionMenuShown& menu) { standAside(Aside::FunctionMenu, menu.show); });
    // A popup that waits for the player (a result, a confirmation) or a full-screen window is not to be shared with
    // the card, which would peek out from under it; the HUD's own hiding and showing count too.
    const auto besidePopups = [this] { standAside(Aside::Popup, game().ui().getHasUIOpening()); };
    bus.addEventListener<UIShow>(&_stay, besidePopups);
    bus.addEventListener<UIHide>(&_stay, besidePopups);
    // A guide's first step puts the card away; its end brings back what still waits, unless the next guide follows.
    bus.addEventListener<GuideEnded>(&_stay, [this] {
        game().timerManager().delayToNextFrame({_stay, [this] {
                                                    if (!GuideController::get().isAnyGuideUnderWay())
                                                        tryShowNotificationView();
                                                }});
    });
    bus.addEventListener<BagRefresh>(&_stay, [this](const BagRefresh& change) { onBagRefreshHandler(change); });
    bus.addEventListener<PlayerLevel>(&_stay, [this] { onPlayerLevelChangeHandler(); });
    bus.addEventListener<PetStateChange>(&_stay, recheckPets);
    bus.addEventListener<PetEquipOperate>(&_stay, recheckPets);
    bus.addEventListener<EquipOperateRet>(&_stay, [this] { checkRoleEquipList(); });
    // The server takes an inlaid gem from the bag before it names the hole that holds it, so the rest of the stack is
    // offered again for the hole that it has just filled.
    bus.addEventListener<GemHoleChange>(&_stay, [this] { removeGemsWithoutBetterHole(); });
}

void GetPropNotificationController::runNextFullCheck() {
    if (_nextCheck < FULL_CHECKS.size()) return FULL_CHECKS.at(_nextCheck++)(*this);
    game().timerManager().removeEachFrame(std::exchange(_frameCallbackIndex, 0));
}

void GetPropNotificationController::onBagRefreshHandler(const Event::BagRefresh& change) {
    if (_frameCallbackIndex != 0) return;
    GainAnnouncements::announce(change);
    bagUpdateRemoveNotifi(change.delList);
    bagUpdateUpdateNotifi(change.refreshIdList);
    bagUpdateAddNotifi(change);
    adjustViewShowData();
}

void GetPropNotificationController::onPlayerLevelChangeHandler() {
    checkNotifiUse();
    checkRoleEquipList();
    // A pill is for one level: the one of the level left behind is offered no more, the new level's is.
    advertiseLvUpProp(checkLvUpProp());
}

void GetPropNotificationController::advertiseLvUpProp() {
    if (MainPlayData::get().getLevel() == TipDialogUseLvUpPropView::ADVERTISED_LEVEL) {
        advertiseLvUpProp(checkLvUpProp());
    }
}

void GetPropNotificationController::advertiseLvUpProp(bool hasPill) {
    if (MainPlayData::get().getLevel() == TipDialogUseLvUpPropView::ADVERTISED_LEVEL && !hasPill) {
        TipController::get().showUseLvUpPropDialog({});
    }
}
