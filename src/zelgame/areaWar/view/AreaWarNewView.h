// The territory war's entry window: each war of the cycle as a pair of territories, the ownerless territory, the
// player's guild, the cycle's countdowns, and the ways to the war's other windows.
#pragma once

#include <cstdint>
#include <optional>

#include "layout/AreaWarfareNew2.h"
#include "protocol/AreaWarProtocol.h"
#include "zelgame/areaWar/model/AreaWarItemLooks.h"
#include "zelgame/areaWar/view/AreaWarTick.h"
#include "zelgame/common/frames/FramedView.h"

namespace Event {
struct UpdateActivityNotice;
}  // namespace Event

class AreaWarNewView : public UnFullScreenViewMaster<layout::AreaWarfareNew2> {
public:
    /// The territories that have an auction preview.
    static constexpr int AUCTION_TERRITORIES = 3;

    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();
    void deactive() override;

private:
    using NormalItem = layout::AreaWarfareNew2::NormalItem;
    using SpecialItem = layout::AreaWarfareNew2::SpecialItem;

    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onUpdate(double seconds) override;
    void onAreaChange();
    void onActivityNotice(const Event::UpdateActivityNotice& event);

    /// The wars whose two territories the table has, in order.
    int shownPairs() const;
    void buildItems();
    void fillPair(const NormalItem& item, int pair);
    void fillSide(const NormalItem& item, int side, int territoryId);
    void showLook(Ptr<zel::Widget> fightMark, Ptr<zel::StatePicture> look, Ptr<zel::TextWidget> label,
                  const AreaWarItemLooks::ItemLook& shown);
    void fillMyGuild();
    void refreshEnterButton();
    void refreshRedDots();
    void onEnterClicked();
    void showAreaTip(int territoryId);
    void showNoMasterTip();
    void openAuctionPreview(int territoryId);
    static bool showsAuction(int territoryId);
    std::int64_t targetTime(AreaWarItemLooks::Target target) const;
    bool isMyGuild(const std::optional<TerritoryRecord>& area) const;

    AreaWarTick _tick;
    bool _anyFocus = false;
};
