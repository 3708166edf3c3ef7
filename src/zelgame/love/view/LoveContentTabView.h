// One activity's love tasks, with their claims and the way to the activity; one page serves the four activities.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/PetLuckDup.h"
#include "zelgame/love/model/LoveModel.h"

namespace zel {
struct ItemEvent;
}

class LoveContentTabView : public View<layout::PetLuckDup> {
public:
    using View::View;

    /// The pet arena's tasks without a type.
    void active(int type = 1);
    int pageType() const { return _type; }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void refreshTop();
    void refreshTasks();
    void refreshLoveValue();
    void onTaskAdd(const zel::ItemEvent& event);

    int _type = 1;
    std::vector<LoveTaskRow> _tasks;
};
