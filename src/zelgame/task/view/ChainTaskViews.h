// The two chains of tasks that have a window of their own: pet rebirth, and the god pet.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/PetGodTask.h"
#include "layout/RebornTask.h"

struct TaskRecord;

class TaskReBornView : public View<layout::RebornTask> {
public:
    using View::View;

    /// With `isHandIn` its button hands the step in, and otherwise goes and does it.
    void active(int taskId, bool isHandIn = false);

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    /// Closes when the task is not held.
    void redraw();
    void onAction();

    int _taskId = 0;
    bool _isHandIn = false;
};

class GodPetTaskView : public View<layout::PetGodTask> {
public:
    using View::View;

    void active(bool isHandIn = false);

private:
    enum Page { OFFER, PROGRESS, AWARD };

    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onCreate() override;
    /// Closes when there is no such task.
    void redraw();
    void onAction();
    static void goAndDo(const TaskRecord& record);

    bool _isHandIn = false;
};
