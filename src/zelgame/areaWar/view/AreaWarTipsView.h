// The warning overlay over the war map: a banner that flies into the enemy flag's bar when an enemy tower falls,
// and a recurring hint about who holds the totem.
#pragma once

#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/AreaWarfareWarning.h"

namespace Event {
struct DestroyAreaWarTower;
}  // namespace Event

class AreaWarTipsView : public View<layout::AreaWarfareWarning> {
public:
    using View::View;

    void active();
    void deactive() override;

private:
    void addAllGlobalEventHandler() override;
    void onTick();
    void onTowerDown(const Event::DestroyAreaWarTower& event);
    /// Where the banner flies, in the overlay's coordinates.
    zel::Vec2 bannerGoal() const;

    std::optional<TimerId> _timer;
    int _ticks = 0;
    std::optional<zel::Vec2> _bannerHome;
};
