// Cheering for one guild that takes part in the cycle's wars: the wars as pairs of guilds, the two awards, and the
// time left to cheer.
#pragma once

#include <cstdint>
#include <string>

#include "layout/AreaWarfareCheer.h"
#include "zelgame/areaWar/view/AreaWarTick.h"
#include "zelgame/common/frames/FramedView.h"

class AreaWarCheerView : public UnFullScreenViewMaster<layout::AreaWarfareCheer> {
public:
    /// Each award shows no more rewards than these.
    static constexpr int AWARDS_SHOWN = 3;

    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    void active();
    void deactive() override;

private:
    using Side = layout::AreaWarfareCheer::Pair::Side;

    void addAllGlobalEventHandler() override;
    void onUpdate(double seconds) override;
    void drawPairs();
    void fillSide(const Side& side, int territoryId, bool isLeft);
    void refreshCheerState();
    void askCheer(int territoryId, const std::string& guildId, const std::string& guildName);

    AreaWarTick _tick;
};
