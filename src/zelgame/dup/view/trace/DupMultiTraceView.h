// The multi-player dungeon's trace panel: the trace page with the boss goal, the time left and the awards, and the
// damage page with the top three players' shares of the boss's health.
#pragma once

#include <vector>

#include "layout/MultupledupTask.h"
#include "zelgame/dup/view/traceView/DupTraceBase.h"

struct DupMonsterState;
struct DupMultiHurt;

namespace Event {
struct UpdateMultiDupDamage;
}

class DupMultiTraceView : public ::DupTraceBase<layout::MultupledupTask> {
public:
    using DupTraceBase::DupTraceBase;

    void active();
    void onShow() override;
    void onHide() override;

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void refreshData();
    void refreshView();
    void updateDupInfo();
    void showTitleAndAwards();
    void refreshDamageData(const Event::UpdateMultiDupDamage& damage);
    void updateDamageRank();
    void initDamageRank();
    void startTimer();
    void stopTimer();
    void tick();
    void setDpuTraceVisible(bool tracePage);
    void onExit();
    void onShowArrow();
    void leave();
    std::string lastBossName() const;

    std::int64_t _endTime = 0;  // seconds left at the last pull
    bool _firstShow = true;
    std::vector<DupTraceMonster> _bosses;
    std::int64_t _maxHp = 0;
    std::optional<std::vector<DupMultiHurt>> _damage;
    TimerId _timer = 0;
};
