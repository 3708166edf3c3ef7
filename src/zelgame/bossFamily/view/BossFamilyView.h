// The boss family's page of the boss window: the floors, the chosen floor's bosses with their return times, the
// chosen boss's picture and drops, the award stamina with its purchase, following a boss, and the way in.
#pragma once

#include <optional>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/BossFamily.h"

struct FloorBoss;
struct BossFamilyBossRecord;

namespace zel {
struct ItemEvent;
}

class BossFamilyView : public View<layout::BossFamily> {
public:
    using View::View;

    void active();
    void deactive() override;
    /// Draws the page anew: the stamina, the floors and the chosen floor's bosses.
    void initBossFamily();

    int getSelectedMapId() const { return _selectMapId; }
    /// The chosen boss: n above 0 is the floor's n-th common boss, -1 and -2 its super bosses' places.
    std::optional<int> getSelectedBoss() const { return _index; }

private:
    using Cards = layout::BossFamily::Wt::WtLeft;

    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onUpdate(double dt) override;

    void showStamina();
    void onUpdateBoss();
    void scrollToSelection();
    void selectFloor(int floor);
    void selectBoss(int selection);
    void onTabAdd(const zel::ItemEvent& event);
    void onBossAdd(const zel::ItemEvent& event);
    void drawSuperBosses();
    void redrawHighlights();
    void refreshFollowMarks();
    void refreshTimes();
    void setInActivityDownTime();
    void showDrops(const FloorBoss& boss);
    void onFollowClicked();

    const std::vector<FloorBoss>& commonBosses() const;
    const std::vector<FloorBoss>& superBosses() const;
    /// The boss of a selection number; empty when there is none.
    const FloorBoss* bossAt(int selection) const;

    int _selectMapId = 0;
    std::optional<int> _tabIndex;
    std::optional<int> _index;
    int _selectBossIndex = 1;
    std::vector<int> _awardInfos;
    double _sinceTick = 0;
    bool _isCounting = false;
};
