// The boss window: a small tab frame over the boss challenges, the boss family, the multi-player dungeons and the
// world boss. The boss family's tab carries a rampage tag while its activity runs; the window closes when the player
// is carried into a dungeon.
#pragma once

#include <optional>

#include "zelgame/common/frames/TabFrame.h"

namespace Event {
struct StartChangeFlyMap;
}

class BossFamilyMainView : public FrameSmallTabView {
public:
    explicit BossFamilyMainView(const ViewContext& context) : FrameSmallTabView(context) {}

    /// At a tab number of `BossFamilyConst::ViewIndex`.
    void active(std::optional<int> page = {});
    void onShow() override;

    void updateBossFamilyActivityTag();

private:
    TabList getTabList() override;
    std::string getViewTitle() override;
    void addAllGlobalEventHandler() override;
    void onStartChangeFlyMap(const Event::StartChangeFlyMap& change);
    void onDailyActivityUpdate();
};
