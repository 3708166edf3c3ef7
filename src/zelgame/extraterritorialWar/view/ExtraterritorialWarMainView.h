// The extraterritorial field's entry: four items leading to the hunt, dungeon, task and boss windows, the field's
// awards, and the button that takes the player into the field.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/ExtraterritorialWarMainView.h"

namespace Event {
struct BagRefresh;
}  // namespace Event

class ExtraterritorialWarMainView : public View<layout::ExtraterritorialWarMainView> {
public:
    static constexpr int ITEMS = 4;
    static constexpr int GO_EFFECT = 70244;
    /// The circle behind the way in keeps within the bottom bar, clear of the screen's edge.
    static constexpr float GO_EFFECT_SCALE = 0.7F;
    static constexpr int BEHIND_THE_BUTTON = -1;
    static constexpr int AWARDS = 330003;

    using View::View;

    void active();
    void deactive() override;

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onItemClicked(int item);
    void onGoto();
    void refreshDupRedDot();
    void refreshTaskRedDot();
    void onBagRefresh(const Event::BagRefresh& change);
};
