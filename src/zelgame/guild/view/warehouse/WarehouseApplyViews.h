// The warehouse's applications: the member's application for an item, the officers' list of those waiting, and the
// member's own list with their outcome.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/GuildWarehouseApply.h"
#include "layout/GuildWarehouseApplylist.h"
#include "layout/GuildWarehouseMyapply.h"
#include "zelgame/common/HoldRepeater.h"
#include "zelgame/guild/model/topics/GuildWarehouse.h"
#include "zelgame/guild/model/warehouse/WarehouseApplyRules.h"

namespace zel {
struct ItemEvent;
}

// The form for one entry at a time. What is sent comes from the members below, never from the
// widgets.
class GuildWareHouseApply : public View<layout::GuildWarehouseApply> {
public:
    using View::View;

    // Starts over for this entry: the count and reason of an earlier opening are dropped.
    void active(const GuildWarehouseEntry& entry);
    // Ends the repeat of a stepper still held, which could otherwise go on changing the count.
    void deactive() override { _repeater.stop(); }

private:
    void bindAllEvents() override;
    // Shows the step's refusal and the current count; returns whether the step was accepted.
    bool apply(WarehouseApplyCount::Step step);
    void openPad();
    void onReasonChanged();
    void drawReasonLeft(int left);
    void confirm();

    GuildWarehouseEntry _entry;
    WarehouseApplyCount _count;
    // The text editReason last accepted; a refused edit puts it back into the field.
    std::string _reason;
    HoldRepeater _repeater;
};

class GuildWareHouseApplyList : public View<layout::GuildWarehouseApplylist> {
public:
    using View::View;

    void active();

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void redraw();
    void onRowAdd(const zel::ItemEvent& event);
    void answerAll(bool agree);

    // The records as last drawn; row i of the grid shows element i.
    std::vector<GuildWarehouseApplyRecord> _applies;
};

class GuildMyWareHouseApply : public View<layout::GuildWarehouseMyapply> {
public:
    using View::View;

    void active();

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void redraw();
    void onRowAdd(const zel::ItemEvent& event);

    // Replaced as a whole by redraw(), so a row's index is good only until then.
    std::vector<GuildWarehouseMyApplyRecord> _applies;
};
