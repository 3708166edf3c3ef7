// The warehouse log: who received which items, day by day, for the whole guild or for the player alone, drawn in
// batches as the list scrolls.
#pragma once

#include <map>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/GuildWarehouseDailyrecord.h"
#include "zelgame/common/NextPageTrigger.h"
#include "zelgame/guild/model/vo/GuildLogVo.h"
#include "zelgame/guild/model/warehouse/WarehouseLog.h"

namespace zel {
struct ElementEvent;
}

class GuildWareHouseLogView : public View<layout::GuildWarehouseDailyrecord> {
public:
    using View::View;

    void active();

private:
    enum Tab { ALL = 1, OWN = 2 };
    using DayBlock = layout::GuildWarehouseDailyrecord::DayBlock;

    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void chooseTab(Tab tab);
    void drawFromStart();
    void drawBatch();
    DayBlock blockOf(std::size_t day);
    void addLine(const DayBlock& block, const GuildLogEntry& entry);
    void onLinkClicked(const zel::ElementEvent& link);

    Tab _tab = ALL;
    std::vector<GuildLogVo> _days;
    WarehouseLog::Batches _batches;
    std::map<std::size_t, DayBlock> _blocks;
    NextPageTrigger _nextBatch;
};
