// The trace at the left edge of the HUD: a row for each task, which a tap goes and does, and the team's page.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/Hudmiddleleft.h"
#include "zelgame/funcOpen/view/FuncOpenTargets.h"
#include "zelgame/task/trace/HudTaskGuides.h"

struct TaskRecord;

class HudTaskView : public View<layout::Hudmiddleleft>, public FuncTaskPanel {
public:
    enum Page { TASK_PAGE, TEAM_PAGE };

    using View::View;

    void active();
    void deactive() override;
    void refresh();
    /// Empty for a task without a row in the list.
    Ptr<zel::Widget> getTaskNode(int taskId) const;
    void changePanel(Page page);
    /// Slides it out to its handle, or back.
    void toggle();
    /// Has the first main or branch task's row pulse.
    void showRecommendTaskEffect(int type);
    void removeRecommendEffect(int taskId);
    /// Empties every boot button of the arrows on it.
    void clearBootButtons();
    /// The fly-shoes hint for the row of that task, if it has one.
    void checkFlyGuideOf(const TaskRecord& record);

    /// The team task's boot button, after the team changed.
    void refreshTeamTask();

    Ptr<zel::Widget> getReinTaskBtn() override { return _ui.panel.wtReinTask; }
    Ptr<zel::Widget> getGodPetBtn() override { return _ui.panel.godPetTask.btnGodPetTask; }

private:
    using TaskRowUi = layout::Hudmiddleleft::Panel::TaskPage::TaskInfo;

    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    Ptr<zel::Widget> getChildHolder(const BaseView& child) const override;
    void addRow();
    void refreshRow(int taskId);
    void checkPetTask();
    void refreshChainButtons();
    void setExpanded(bool isExpanded, double seconds);
    void flyIconTo(Ptr<zel::Widget> button, engine::Vec2 from, const Callback<>& onLanded);

    void onTaskClicked(int taskId);
    void onBootClicked(int taskId);
    void updateBtnSelect(Page page);
    void onTeamTabClicked();
    void onSelectTask(int taskId);

    std::vector<TaskRowUi> _rows;
    TimerId _refreshExploreTimer = 0;
    Page _curPanel = TASK_PAGE;
    int _recommendType = 0;
    int _selectedTaskId = 0;
    bool _show = true;
    bool _canUseFly = true;
    /// The next selection comes from a boot tap: the player is already on his way with the boots.
    bool _useFlyShoes = false;
    HudTaskGuides _guides{*this, _ui};
};
