// The officer's allocation panel of the warehouse window: the eligible members, each with a count of the chosen item,
// and the assignments sent on confirming.
#pragma once

#include <functional>
#include <vector>

#include "layout/GuildWarehouse.h"
#include "platform/base/Owner.h"
#include "zelgame/common/HoldRepeater.h"
#include "zelgame/guild/model/vo/GuildMemberVo.h"
#include "zelgame/guild/model/warehouse/WarehouseRules.h"

class BaseView;
namespace zel {
struct ItemEvent;
}

class WarehouseAllocationPanel : public Owner {
public:
    using Panel = layout::GuildWarehouse::Distribution;

    WarehouseAllocationPanel(BaseView& window, const Panel& ui, std::function<void(bool isOpen)> onOpenChange);

    /// Keeps the entry it opened for, its id and count, until it closes: a page may arrive meanwhile.
    void open(const GuildWarehouseEntry& entry);
    void close();
    bool isOpen() const { return _isOpen; }
    /// Ends a held button's repeat, as when the window closes.
    void stopRepeat() { _repeater.stop(); }
    const WarehouseAllocation& allocation() const { return _allocation; }

private:
    using Step = WarehouseAllocation::Step;
    using Row = Panel::MemberItem;

    void onRowAdd(const zel::ItemEvent& event);
    void drawRow(const Row& row, std::size_t index);
    void redrawRows();
    bool apply(Step step);
    void openPad(std::size_t index, Ptr<zel::Label> field);
    void confirm();

    BaseView& _window;
    Panel _ui;
    std::function<void(bool)> _onOpenChange;
    bool _isOpen = false;
    GuildWarehouseEntry _entry;
    std::vector<GuildMemberVo> _members;
    WarehouseAllocation _allocation;
    HoldRepeater _repeater;
};
