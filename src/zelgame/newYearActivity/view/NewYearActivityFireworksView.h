// The fireworks panel over the HUD: the two festival fireworks to choose from, and the button that sets off the
// chosen one. It opens collapsed, folds away when the player walks, and closes once neither firework is held.
#pragma once

#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/HudFireworks.h"

namespace Event {
struct BagRefresh;
}  // namespace Event

class NewYearActivityFireworksView : public View<layout::HudFireworks> {
public:
    using View::View;

    void active();
    bool isExpanded() const { return _show; }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onBagRefresh(const Event::BagRefresh& event);
    void onClickMap();

    void select(int fireType);
    void pressSelector(int fireType);
    void fire();
    void toggle();
    void drawSelectors();
    void drawUseButton();
    void showFoldedParts(bool isShown);

    /// 1 for the first firework, 2 for the second.
    int fireType = 1;
    bool _show = true;
    std::optional<engine::Vec2> _expandedPosition;
};
