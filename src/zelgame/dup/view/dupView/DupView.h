// The dungeon lobby: a small tab frame whose pages are the exp, tower and VIP dungeons' entry panels. It closes when
// the player is carried into a dungeon.
#pragma once

#include <optional>

#include "zelgame/common/frames/TabFrame.h"

namespace Event {
struct StartChangeFlyMap;
}

class DupView : public FrameSmallTabView {
public:
    explicit DupView(const ViewContext& context) : FrameSmallTabView(context) {}

    /// Opens on the first tab of the kind; on the first open tab without one or for a kind that has none.
    void active(std::optional<int> dupType = {});

private:
    void onCreate() override;
    TabList getTabList() override;
    int getDefaultPosition() const override;
    std::string getViewTitle() override;
    void addAllGlobalEventHandler() override;
    void onStartChangeFlyMap(const Event::StartChangeFlyMap& change);

    // Under the advance page the lobby opens no locked tab, which would tell the player of a level not asked about.
    bool _isUnderAdvancePage = false;
};
