// The field tasks: the activity score with its bar and five boxes, and the accepted field tasks with their rewards,
// their state and the way to do them.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/ExtraterritorialTaskMainView.h"
#include "protocol/TaskProtocol.h"
#include "zelgame/extraterritorialWar/view/FieldReturnFlag.h"

namespace zel {
struct ItemEvent;
}
namespace Event {
struct TaskUpdate;
}  // namespace Event

class ExtraterritorialTaskMainView : public View<layout::ExtraterritorialTaskMainView> {
public:
    /// A box's look: not reached, ready to claim (shaking), claimed (greyed).
    enum BoxState : int { Locked = 0, Ready = 1, Claimed = 2 };

    using View::View;

    void active(bool returnsToMain = false);

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void drawScoreBar();
    void drawBox(int box, int target, int score);
    void onBoxClicked(int box);
    void buildTaskList();
    void onTaskItemAdd(const zel::ItemEvent& event);
    void drawTask(const layout::ExtraterritorialTaskMainView::ConTaskItem& cell, int position, const TaskRecord& task);
    void onTaskUpdate(const Event::TaskUpdate& event);
    void onGo(int taskId);

    FieldReturnFlag _return;
    std::vector<TaskRecord> _tasks;
    std::vector<int> _boxStates;
};
