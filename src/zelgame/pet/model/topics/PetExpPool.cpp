/*
 * Keeps the last report on the pool and counts down to the crit that it announces. Each report is
 * stamped with the server time and restarts the timer, whose ticks work out the time left, open
 * the reminders and finally send the refresh event. The time left comes from the clock on each
 * tick, so late ticks do not add up to an error.
 */
#include "zelgame/pet/model/topics/PetExpPool.h"

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/base/EventBus.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModelEvents.h"

void PetExpPool::updatePetSkillExpPoolInfo(int freeTimes, std::int64_t nextFreeTime, int buyTimes,
                                           std::int64_t buyCostGold, int nextCritType, std::int64_t nextCritTime,
                                           int skillExpCritTimes) {
    _isAlreadyReqInfo = true;
    // The values are matched by position, so their order must follow the fields of Report.
    _report = {GameData::get().getServerTime(),
               freeTimes,
               nextFreeTime,
               buyTimes,
               buyCostGold,
               nextCritType,
               nextCritTime,
               skillExpCritTimes};
    startTimer();
}

void PetExpPool::startTimer() {
    // Drops the running countdown first, or a second report would leave two of them ticking.
    stopTimer();
    // A report made at 1000 with 600 to go puts the crit at 1600, so at 1250 there are 350 left.
    _critSurplusTime = getNextCritTimeStamp() - GameData::get().getServerTime();
    game().timer().setTimer(1, {_countdown, [this] { tickCrit(); }});
}

void PetExpPool::tickCrit() {
    _critSurplusTime = getNextCritTimeStamp() - GameData::get().getServerTime();
    // Below the opening level the reminders are not marked as used, so they can still open once
    // the level is reached.
    if (_critSurplusTime > 0 && MainPlayData::get().level >= getOpenExpPoolLevel()) {
        remindOnce(_isAlreadyFirstAlert, getFirstNotifyTime());
        remindOnce(_isAlreadySecondAlert, getSecondNotifyTime());
    } else if (_critSurplusTime < 0) {
        // Runs only once the time is past: at exactly 0 the timer goes on. Stopping it keeps the
        // event from being repeated on later ticks.
        stopTimer();
        fireGlobalEvent(Event::PetSkillExpPoolDownTimeRefresh{});
    }
}

void PetExpPool::remindOnce(bool& wasReminded, int secondsBefore) const {
    if (wasReminded || _critSurplusTime >= secondsBefore) return;
    wasReminded = true;
    PetController::get().openPetExpPoolTipView();
}

bool PetExpPool::isPetExpPoolViewShowRed() const {
    return FuncOpenController::get().isFuncOpen(FuncId::PetSkillExpPool) && _report.freeTimes > 0;
}

bool PetExpPool::isPetExpPoolViewMultipleView() const {
    constexpr int MULTIPLE_CRIT = 1;
    return _critSurplusTime > 0 && _report.nextCritType == MULTIPLE_CRIT;
}

void PetExpPool::forgetExpPool() {
    // The reminder flags are left alone, so reminders already used stay used.
    _report = {};
    _critSurplusTime = 0;
}
