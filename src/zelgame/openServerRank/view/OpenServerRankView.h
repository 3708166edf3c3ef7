// The running speed rank's window: its name, the prize showcase, the rank brackets and the player's own target with
// their claims, the player's own rank, the ways to climb and the time left until the race is counted.
#pragma once

#include <vector>

#include "core/Timer.h"
#include "layout/FourDayRank.h"
#include "zelgame/common/ServerCountdown.h"
#include "zelgame/common/frames/FramedView.h"
#include "zelgame/openServerRank/view/SpeedRankShowcase.h"

namespace Event {
struct MapChange;
}

class OpenServerRankView : public UnFullScreenViewMaster<layout::FourDayRank> {
public:
    explicit OpenServerRankView(const ViewContext& context);

    void active();
    void deactive() override;

    int modelIndex() const { return _showcase.modelIndex(); }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void refresh();
    void drawBrackets();
    void drawSelfRow();
    void drawNames();
    void startCountdown();
    /// False once the race is being counted.
    void showCountdown(std::int64_t secondsLeft);
    void drawOwnPanel();
    void drawLinks();
    void onLinkClicked(int linkId);
    void openDetails();
    void onShowcaseClicked(bool isButton);
    void openAwardTip(int position);

    SpeedRankShowcase _showcase;
    ServerCountdown _countdown{*this};
    float _lvItemListWidth = 0;
    int _selfRank = 0;
};
