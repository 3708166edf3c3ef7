// A bond box's board: its twelve slots, the paid or free draw with its count, the running light that stops on the
// server's slot (or the skip straight to it), the wish bar and its flight, the bond material and the pet exchange,
// the showcase of the box's two pets, the box's time left, the next box in the bag and the ways to get one.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/LottryBox.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/lotteryBox/view/BondDrawLight.h"
#include "zelgame/lotteryBox/view/BondShowcase.h"
#include "zelgame/lotteryBox/view/BondWishBar.h"

namespace Event {
struct LotteryBoxDrawBack;
}  // namespace Event
namespace zel {
struct ItemEvent;
}  // namespace zel

class LotteryBoxView : public View<layout::LottryBox> {
public:
    using View::View;

    void active();
    void deactive() override;
    /// A later board of the same window: slots, wish-gain line, counters, buttons and expiry.
    void refreshDrawView();
    bool isDrawing() const { return _draw.isDrawing(); }
    bool isSkipping() const { return _isSkipping; }
    const std::vector<int>& ring() const { return _draw.ring(); }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onUpdate(double seconds) override;
    void refreshDrawState();
    void onSlotAdd(const zel::ItemEvent& event);
    void refreshWish();
    void refreshMaterial();
    void onPaidDraw();
    void drawWithCurrency();
    void onFreeDraw();
    void onDrawBack(const Event::LotteryBoxDrawBack& event);
    void finishPresent(int slot);
    void onSkip();
    void onNextBox();
    void toggleWays();
    void startExpiry();
    void resume();

    std::unique_ptr<BondWishBar> _wish;
    BondShowcase _showcase{_ui.wtModel, _ui.petStar};
    BondDrawLight _draw{_ui.pgvList, [this](int slot) { finishPresent(slot); }};
    int _drawsDone = 0;
    int _drawsPerBox = 0;
    bool _isSkipping = false;
    bool _isTimedOut = false;
    int _bagPosition = 0;
    int _nextBoxPlace = 0;
    std::int64_t _boxEndTime = 0;
    CountedCountdown _expiry{*this};
    std::vector<Weak<zel::Widget>> _wayRows;
};
