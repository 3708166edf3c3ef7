// The girl box's entrance: the girl box with its showcase, its free draw or the time to the next, and its way in; the
// super box with its three featured cards and the one button that activates it or leads into it, with its progress
// toward activation or its time left.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/BeautyLottertyEnterView.h"
#include "zelgame/common/CountedCountdown.h"

namespace Event {
struct UpdateSuperLotteryActivate;
}  // namespace Event
namespace zel {
struct ItemEvent;
}  // namespace zel

class BeautyLotteryEnterView : public View<layout::BeautyLottertyEnterView> {
public:
    static constexpr int ACTIVATION_EFFECT = 70034;
    static constexpr int FEATURED_CELLS = 3;
    static constexpr double HALO_TURN_SECONDS = 3;

    using View::View;

    void active();
    void deactive() override;

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void refreshFeaturedCells();
    void refreshFeaturedMarks();
    void refreshSuperPart();
    void refreshProgress();
    void refreshShowcase();
    void refreshGirlPart();
    void onShowcaseAdd(const zel::ItemEvent& event);
    void onActivateState();
    void onActivated(const Event::UpdateSuperLotteryActivate& event);
    void onSuperButton();
    void enterGirlBox();
    void removeActivationEffect();

    CountedCountdown _girlCountdown{*this};
    CountedCountdown _superCountdown{*this};
};
