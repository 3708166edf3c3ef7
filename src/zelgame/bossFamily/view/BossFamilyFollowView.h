// The bosses that the player follows: each with its floor, its return time and the way to it. A boss that has just
// come back flashes its row.
#pragma once

#include <cstdint>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/BossFamilyAttentionList.h"

namespace Event {
struct UpdateBossFamilyBoss;
}

class BossFamilyFollowView : public View<layout::BossFamilyAttentionList> {
public:
    using View::View;

    static constexpr double FLASH_SECONDS = 3;

    void active(int reliveBossID = 0);
    void deactive() override;

    /// The tid whose row flashes; 0 for none.
    int flashingBoss() const { return _flashing; }

private:
    using Row = layout::BossFamilyAttentionList::Wt1::FollowRow;

    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onUpdate(double dt) override;
    void rebuild();
    void drawRow(const Row& row, int tid);
    void drawState(const Row& row, int tid) const;
    void redrawTimes() const;
    void onUpdateBoss(const Event::UpdateBossFamilyBoss& update);
    void flash(int tid);
    void endFlash();

    std::vector<int> _followBossList;
    std::vector<Row> _rows;
    std::int64_t _serverTime = 0;
    int _flashing = 0;
    TimerId _flashTimer = 0;
};
