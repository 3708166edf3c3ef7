// The lucky wheel tab: sixteen prizes, a single roll (for a free roll, gold or bound gold) and a ten-roll, the marker
// that runs to the drawn prize or jumps there when skipping, the awards for rolls in a day along a bar, and the
// player's own and the whole server's draws, asked for again every ten seconds.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/SpringSpin.h"
#include "protocol/OperateActivityProtocol.h"
#include "zelgame/newYearActivity/model/HappyRollSpin.h"
#include "zelgame/newYearActivity/model/constData/NewYearActivityDefine.h"
#include "zelgame/newYearActivity/view/FestivalAwardMarkers.h"

namespace Event {
struct HappyRollAwardUpdate;
}  // namespace Event
namespace zel {
struct ItemEvent;
}  // namespace zel

class FestivalHappyRollView : public View<layout::SpringSpin> {
public:
    static constexpr int OWN_LOG = 1;
    static constexpr int SERVER_LOG = 2;

    using View::View;

    void active(const FestivalPageData& data = {});
    void deactive() override;

    bool isSpinning() const { return _spin.isRunning(); }
    const HappyRollSpin& spin() const { return _spin; }
    bool isSkipping() const { return _isSkipping; }
    int getLogPage() const { return _logPage; }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void showCells();
    void showCostColours();
    void showPlayer();
    void showBar();
    void showMarker(int position);
    void chooseLog(int page);
    void switchLog(int page);
    void showLog();
    void onLogAdd(const zel::ItemEvent& event);

    void roll(int count);
    void toggleSkip();
    void closeFrame();
    void onAwardUpdate(const Event::HappyRollAwardUpdate& event);
    void step();
    void finish();
    Ptr<zel::Widget> cellAt(int cell) const;
    /// A pause, a swing to each side that dies down, a longer pause, and again.
    static MarkerShake markerShake();

    HappyRollSpin _spin;
    bool _isSkipping = false;
    int _logPage = OWN_LOG;
    TimerId _logTimer = 0;
    /// The items of the spin under way, which its end shows.
    std::vector<RewardRecord> _drawn;
    FestivalAwardMarkers _markers{_ui.wtBar, _ui.wtAccAward, markerShake()};
};
