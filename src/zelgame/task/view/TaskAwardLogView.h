// All that a loop of tasks has paid.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/Otherresult.h"
#include "protocol/ProtocolType.h"

class TaskAwardLogView : public View<layout::Otherresult> {
public:
    using View::View;

    void active(int taskId);

private:
    void bindAllEvents() override;
    void onItemAdd(const zel::ItemEvent& event);

    std::vector<RewardRecord> _rewards;
};
