// The extraterritorial field's packets, handed to its records.
#pragma once

#include "core/mvc/BaseController.h"
#include "protocol/ExtraterritorialWarProtocol.h"

// The model is just a template argument here; the source file that calls it includes the full
// type.
class ExtraterritorialWarModel;

// The class has no fields of its own: what has to outlast a packet is written through getModel(),
// whose type is the second argument of Topic.
class ExtraterritorialWarPackets : public Topic<ExtraterritorialWarPackets, ExtraterritorialWarModel> {
public:
    void onSCRegionPanel(const SC_REGION_PANEL& packet);
    void onSCNextBossTime(const SC_NEXT_BOSS_TIME& packet);
    void onSCRefreshBoss(const SC_REFRESH_BOSS& packet);
    void onSCRefreshMonster(const SC_REFRESH_MONSTER& packet);
    void onSCUpdateActiveInfo(const SC_UPDATE_ACTIVE_INFO& packet);
    void onSCBroadcastMonPos(const SC_BROADCAST_MON_POS& packet);
    void onSCDailyDrops(const SC_DAILY_DROPS& packet);
    void onSCRegionFireArea(const SC_REGION_FIRE_AREA& packet);
    void onSCRemoveRegionFireArea(const SC_REMOVE_REGION_FIRE_AREA& packet);
};
