// What each five rings of a loop pay, and which of them the player has reached.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/DailytaskAwardlist.h"

class SectionAwardView : public View<layout::DailytaskAwardlist> {
public:
    using View::View;

    /// Closes when the task is not held.
    void active(int taskId);

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onItemAdd(const zel::ItemEvent& event);

    int _taskId = 0;
};

class GuildTaskAwardView : public SectionAwardView {
public:
    using SectionAwardView::SectionAwardView;

    void active(int taskId) { SectionAwardView::active(taskId); }
};

class TeamTaskAwardView : public SectionAwardView {
public:
    using SectionAwardView::SectionAwardView;

    void active(int taskId) { SectionAwardView::active(taskId); }
};
