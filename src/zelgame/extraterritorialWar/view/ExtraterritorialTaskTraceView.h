// The field's panel in the HUD's trace slot, the player's control on the field map: the page of the boss and the
// dungeons, the page of the hunt and the field tasks (or the hunting spots), their two clocks, today's drops, the way
// out, and the arrows that slide it aside and back.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/ExtraterritorialWarTask.h"
#include "protocol/ProtocolType.h"
#include "zelgame/common/TraceSlide.h"
#include "zelgame/extraterritorialWar/view/FieldDupPage.h"

struct SceneRow;
struct SceneMonsterPoint;
struct TaskRecord;
namespace Event {
struct BagRefresh;
struct TaskUpdate;
struct SelectTask;
struct ExtraterritorialDropAward;
}  // namespace Event

class ExtraterritorialTaskTraceView : public View<layout::ExtraterritorialWarTask> {
public:
    static constexpr int GLOW_EFFECT = FieldDupPage::GLOW_EFFECT;
    static constexpr int FIRE_EFFECT = FieldDupPage::FIRE_EFFECT;
    static constexpr int ROW_AVATAR = FieldDupPage::ROW_AVATAR;
    /// The task tab's red dot goes once so many drops have been picked up today.
    static constexpr int DROPS_ENOUGH = 10;

    using View::View;

    /// No page is the dungeon page.
    void active(std::optional<int> showType = {});
    void deactive() override;
    int getShowType() const { return _showType; }
    bool isExpanded() const { return _isExpanded; }

private:
    using Pages = layout::ExtraterritorialWarTask::Panel::Body::Pages;
    using MonsterRow = Pages::MonsterRow;
    using TaskRow = Pages::TaskRow;
    using SpotRow = Pages::SpotRow;

    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    // The task page.
    void buildTaskPage();
    void drawMonsterRow();
    void drawTaskRow(const TaskRow& row, const TaskRecord& task);
    void drawSpotRow(const SpotRow& row, const SceneMonsterPoint& spot);
    void onTaskUpdate(const Event::TaskUpdate& event);
    void onSelectTask(const Event::SelectTask& event);
    void goToTask(int taskId);
    void goToSpot(const SceneMonsterPoint& spot);
    void monsterTick();

    void buildDupPage();
    void bossTick();

    void showPage(int showType);
    void refreshTaskTabRedDot();
    void refreshDupTabRedDot();
    void onBagRefresh(const Event::BagRefresh& change);
    void onDrops(const Event::ExtraterritorialDropAward& event);
    /// Walks to the hunting spot nearest the player and hunts there; nothing without a spot.
    void goToNearestSpot();
    void toggle();
    void askToLeave();
    void clearSpotHighlights();
    std::string dropCountKey() const;
    int dropCount() const;

    int _showType = 1;
    bool _isExpanded = true;
    bool _monsterGlow = false;
    std::set<int> _ticketItems;
    Ptr<const SceneRow> _scene;
    std::optional<MonsterRow> _monsterRow;
    std::vector<std::pair<int, TaskRow>> _taskRows;
    std::vector<SpotRow> _spotRows;
    FieldDupPage _dupPage{_ui.panel.body.pages};
    std::optional<TraceSlide> _slide;
    TimerId _bossClock = 0;
    TimerId _monsterClock = 0;
};
