/*
 * Routes each change in fight value by the windows that are open: to the player popup, to the pet
 * popup, to a rise held for later, or to a plain HUD update. It also rolls numbers up in labels:
 * setTarget queues a roll, and one shared timer steps the queue until it is empty.
 */
#include "zelgame/fightShow/FightShowController.h"

#include <algorithm>

#include "core/CoreEvents.h"
#include "core/GameMode.h"
#include "core/managers/SystemParam.h"
#include "core/managers/TimerManager.h"
#include "params/scene_control.h"
#include "zelgame/fightShow/FightShowEvents.h"
#include "zelgame/fightShow/view/FightShowView.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/petDungeon/model/PetDungeonModel.h"

namespace {

constexpr double ROLL_INTERVAL = 0.05;
/// A newly opened function is greeted in the middle of the screen, where the popup would stand.
constexpr std::string_view UNLOCK_SHOW = "FuncOpenView";

bool isWindowOpen(std::string_view name) {
    return game().ui().isOpened(name);
}

bool isPetWindowInFront() {
    // The main pet window does not count while PetFitView is open, and an open TipSkillView rules
    // out all of them.
    const bool isPetWindow = (isWindowOpen("PetViewMaster") && !isWindowOpen("PetFitView")) ||
                             isWindowOpen("PetStarDevView") || isWindowOpen("GodPetDevView");
    return isPetWindow && !isWindowOpen("TipSkillView");
}

bool isPetPageShown() {
    const PetController& pets = PetController::get();
    return pets.isShowEquipList() || pets.isShowSkillView() || pets.isShowRebornEquipList();
}

void leaveToHud() {
    fireGlobalEvent(Event::UpdateHudFight{});
}

}  // namespace

void FightShowController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateFight>([this](const FightChange& change) { onUpdateFight(change); });
    addGlobalEventHandler<Event::UpdateTalentFight>([this](const auto& change) {
        if (change.newValue > change.oldValue) sf(change.newValue - change.oldValue, change.type);
    });
    addGlobalEventHandler<Event::UIClose>([this](const Event::UIClose& closed) {
        // Pays out what was held back while the unlock window was open. The exchange empties the
        // store, so the same rise is not shown twice.
        if (closed.view->getName() == UNLOCK_SHOW && _heldRise > 0)
            sf(std::exchange(_heldRise, 0), FightShowConst::Player);
    });
}

void FightShowController::onUpdateFight(const FightChange& change) {
    const std::int64_t rise = change.newValue - change.oldValue;
    if (change.type == FightShowConst::Pet) {
        if (rise <= 0 || !(isPetWindowInFront() || change.force)) return leaveToHud();
        if (isPetPageShown()) sf(rise, change.type);
        return;
    }
    // An old value of 0 gives no popup however large the rise, and neither does a rise below the
    // configured minimum.
    const bool isWorthShowing = change.oldValue != 0 && rise >= ConfigManager::getSystemParam(param::FightPopupMinRise);
    if (!isWorthShowing || isPetWindowInFront()) return leaveToHud();
    if (!isWindowOpen("PetFitView")) sf(rise, change.type);
}

void FightShowController::sf(std::int64_t value, int type) {
    if (isWindowOpen("LoadingView")) return leaveToHud();
    if (type == FightShowConst::Pet) {
        // The pet popup is closed and opened afresh for each rise, while an open player popup is
        // restarted with the new value further down.
        game().ui().close<PetFightShowView>();
        game().ui().open<PetFightShowView>(value);
        return;
    }
    if (isWindowOpen("PetFightView") || ModelManager::getModel<PetDungeonModel>().getNoTipFightShow())
        return leaveToHud();
    if (isWindowOpen(UNLOCK_SHOW)) {
        // Rises add up while the unlock window is open: 30 and then 20 lead to one popup of 50.
        _heldRise += value;
        return;
    }
    if (const auto view = game().ui().getOpenedUI<FightShowView>()) return view->start(value);
    game().ui().open<FightShowView>(value);
}

void FightShowController::setTarget(Ptr<zel::TextWidget> label, std::int64_t value, std::string prefix,
                                    Callback<> onDone) {
    // A label has one roll at a time; a new target drops the old roll together with its callback.
    std::erase_if(_rolls, [label](const Roll& roll) { return roll.label.get() == label.get(); });
    // Every step, the first too, comes on a tick, so a roll takes as long as its steps and silent ticks count.
    _rolls.emplace_back(Roll{label, static_cast<std::uint64_t>(std::max<std::int64_t>(value, 0)), std::move(prefix),
                             std::move(onDone)});
    if (_rollTimer == 0)
        _rollTimer = game().timerManager().addTimer({this, &FightShowController::stepRolls}, ROLL_INTERVAL);
}

FightShowController::Step FightShowController::stepRoll(Roll& roll) {
    if (!roll.label || roll.shown >= roll.target) return Step::Ended;
    // The number is built from its last digit up. For 23, with shown at 0 and unit at 1, it shows
    // 1, 2, 3, then spends a silent step moving to tens, and shows 13 and 23.
    if (roll.shown == roll.target % (roll.unit * 10)) {
        roll.unit *= 10;
        return Step::Silent;
    }
    roll.shown += roll.unit;
    roll.label->setText(roll.prefix + std::to_string(roll.shown));
    return Step::Shown;
}

void FightShowController::stepRolls() {
    // The timer is removed on the first tick that finds the list empty, so a roll added by a
    // finishing callback still finds it running.
    if (_rolls.empty()) game().timerManager().removeTimer(std::exchange(_rollTimer, 0));
    for (auto roll = _rolls.begin(); roll != _rolls.end(); ++roll) {
        switch (stepRoll(*roll)) {
            case Step::Shown: continue;
            case Step::Silent: return;
            case Step::Ended: {
                // The callback is copied out because erase destroys the roll. The method returns
                // right after calling it, as the iterator is no longer valid and the callback may
                // itself add rolls.
                const Callback<> onDone = roll->label ? roll->onDone : nullptr;
                _rolls.erase(roll);
                return onDone();
            }
        }
    }
}
