// The girl box window: the board's fourteen slots, one draw or ten with their costs, the gathering of the slots and the
// burst before the result window, their return after it, and the super box gauge.
#pragma once

#include <optional>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/BeautyLotteryView.h"
#include "zelgame/beautyLottery/view/GatherFlight.h"
#include "zelgame/beautyLottery/view/SuperBoxGauge.h"

namespace Event {
struct BagRefresh;
struct CloseBeautyLotteryDrawView;
struct UpdateSuperLotteryActivate;
}  // namespace Event

class BeautyLotteryView : public View<layout::BeautyLotteryView> {
public:
    static constexpr int SLOT_EFFECT = 70179;
    /// The fragments whose chips lead to their compose recipes: the nine-day treasure's and the pet fragment.
    static constexpr int NINE_DAY_FRAGMENT = 2181005;
    static constexpr int PET_FRAGMENT = 2181002;
    static constexpr int COMPOSE_CLASS = 3;
    /// Slots whose bag counts follow the bag.
    static constexpr int COUNTED_SLOTS = 6;

    using View::View;

    void active();
    void deactive() override;
    /// A draw kind is waiting for the slots to return, its request already reserved.
    bool isDrawAgainWaiting() const { return _drawAgain.has_value(); }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void refreshAll();
    void showSlots();
    void showSlot(int slot);
    void showCosts();
    void refreshRedDots();
    void onDraw(int drawKind);
    void onResult();
    void onResultClosed(const Event::CloseBeautyLotteryDrawView& event);
    void onActivated(const Event::UpdateSuperLotteryActivate& event);
    void onActivateState();
    void onBagRefresh(const Event::BagRefresh& event);
    void onChip(int slot, int tid);
    void leaveTo(const std::function<void()>& open);
    std::vector<std::pair<int, Ptr<zel::Widget>>> slotWidgets() const;

    GatherFlight _flight;
    SuperBoxGauge _gauge{*this, _ui};
    std::optional<int> _drawAgain;
};
