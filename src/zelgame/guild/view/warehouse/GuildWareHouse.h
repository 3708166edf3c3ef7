// The guild warehouse: its items page by page, the chosen one described beside them, and the one way out that the
// member's rank allows: the officer's allocation, or the member's application.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "layout/GuildWarehouse.h"
#include "zelgame/bag/view/BagDetailPanel.h"
#include "zelgame/common/NextPageTrigger.h"
#include "zelgame/common/frames/FramedView.h"
#include "zelgame/guild/model/topics/GuildWarehouse.h"
#include "zelgame/guild/view/warehouse/WarehouseAllocationPanel.h"

namespace zel {
struct ItemEvent;
}

class GuildWareHouse : public UnFullScreenViewMaster<layout::GuildWarehouse> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();
    void deactive() override;
    /// The line of applications left today.
    void refreshApplyTimes();

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void bindGroupButtons(const layout::GuildWarehouse::Manager& group);

    void rebuildList();
    void onCellAdd(const zel::ItemEvent& event);
    void chooseEntry(int index);
    void showUseButtons();
    void refreshApplyDot();
    bool isOfficer() const;

    void onUse();
    void openLog();
    void openApplications();
    void followGetWay(int button);
    /// What the detail pane says of a plain item: a box's draws as the bag says them, a counted template's count as
    /// the entry holds it, else the template's description.
    static std::string describe(const PropsVo& item);

    std::vector<GuildWarehouseEntry> _entries;
    std::optional<std::int64_t> _chosenId;
    int _chosenIndex = 0;
    NextPageTrigger _nextPage;
    BagDetailPanel _pane{_ui.detail, describe};
    WarehouseAllocationPanel _allocation{*this, _ui.distribution, [this](bool) { showUseButtons(); }};
};
