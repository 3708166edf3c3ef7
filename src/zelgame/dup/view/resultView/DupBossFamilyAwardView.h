// What the boss family's guide boss has dropped for the player, in the boss family's window of awards won. The
// dungeon's result steps aside while it shows. Closing it at the guide's award step moves the guide on to the way out.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/BossFamilyTotalGift.h"
#include "protocol/ProtocolType.h"

namespace zel {
struct ItemEvent;
}

class DupBossFamilyAwardView : public View<layout::BossFamilyTotalGift> {
public:
    using View::View;

    void active();
    void deactive() override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void rebuild();
    void onRowAdd(const zel::ItemEvent& event);
    std::vector<RewardRecord> awards() const;

    /// Whether the dungeon's result was hidden while this window shows.
    bool _resultSteppedAside = false;
};
