// The pool from which the player draws skill experience: its state, and the countdown to its next crit.
#pragma once

#include <cstdint>

#include "platform/base/Owner.h"
#include "zelgame/pet/model/topics/PetTopic.h"

/// Times are server times, or seconds.
class PetExpPool : public PetTopic {
public:
    using PetTopic::PetTopic;

    void updatePetSkillExpPoolInfo(int freeTimes, std::int64_t nextFreeTime, int buyTimes, std::int64_t buyCostGold,
                                   int nextCritType, std::int64_t nextCritTime, int skillExpCritTimes);
    void startTimer();
    void stopTimer() { _countdown.dropCallbacks(); }

    int getFreeTimes() const { return _report.freeTimes; }
    std::int64_t getNextFreeTime() const { return _report.nextFreeTime; }
    /// From the report to the next free draw.
    std::int64_t getCountDownTime() const { return _report.nextFreeTime - _report.time; }
    int getBuyTimes() const { return _report.buyTimes; }
    std::int64_t getBuyCostGold() const { return _report.buyCostGold; }
    int getNextCritType() const { return _report.nextCritType; }
    void setNextCritType(int kind) { _report.nextCritType = kind; }
    /// From the report to the crit.
    std::int64_t getNextCritTime() const { return _report.nextCritTime; }
    std::int64_t getNextCritTimeStamp() const { return _report.time + _report.nextCritTime; }
    std::int64_t getCritSurplusTime() const { return _critSurplusTime; }
    int getSkillExpCritTimes() const { return _report.skillExpCritTimes; }
    void setSkillExpCritTimes(int count) { _report.skillExpCritTimes = count; }

    void setLoadGameSceneComplete(bool isComplete) { _loadGameSceneComplete = isComplete; }
    bool getLoadGameSceneComplete() const { return _loadGameSceneComplete; }
    void setAlreadyReqExpPoolInfo(bool hasReport) { _isAlreadyReqInfo = hasReport; }
    bool isAlreadyReqExpPoolInfo() const { return _isAlreadyReqInfo; }

    // How long before the crit the two reminders open, and from which level of the player.
    static constexpr int getFirstNotifyTime() { return 15 * 60; }
    static constexpr int getSecondNotifyTime() { return 5 * 60; }
    static constexpr int getOpenExpPoolLevel() { return 40; }

    bool isPetExpPoolViewShowRed() const;
    bool isPetExpPoolViewMultipleView() const;

protected:
    void forgetExpPool();

private:
    struct Report {
        std::int64_t time = 0;
        int freeTimes = 0;
        std::int64_t nextFreeTime = 0;
        int buyTimes = 0;
        std::int64_t buyCostGold = 0;
        int nextCritType = 0;
        std::int64_t nextCritTime = 0;
        int skillExpCritTimes = 0;
    };

    void tickCrit();
    void remindOnce(bool& wasReminded, int secondsBefore) const;

    Report _report;
    std::int64_t _critSurplusTime = 0;
    bool _isAlreadyReqInfo = false;
    bool _loadGameSceneComplete = false;
    // Each reminder opens once in a run.
    bool _isAlreadyFirstAlert = false;
    bool _isAlreadySecondAlert = false;
    Owner _countdown;
};
