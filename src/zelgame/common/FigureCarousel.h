// Figures shown one at a time in an area: each slides in from the right while it fades in, and after a while slides
// on to the left and fades as the next one comes. Its window holds it and stops it when it closes.
#pragma once

#include <functional>
#include <vector>

#include "platform/base/Owner.h"
#include "platform/ui/SpriteWidget.h"

class FigureCarousel : public Owner {
public:
    /// Distances are in the area's own units, from its left edge.
    struct Motion {
        float enterX = 340;
        float enterBy = -170;
        float leaveBy = -340;
        double every = 4;
        double slideSeconds = 2;
        double leaveFadeSeconds = 2.5;
        float scale = 0.8F;
    };

    FigureCarousel() = default;
    FigureCarousel(const FigureCarousel&) = delete;
    FigureCarousel& operator=(const FigureCarousel&) = delete;
    ~FigureCarousel() { clear(); }

    /// Replaces the figures shown before; `onShow` hears the position, from 1, of each that comes in.
    void start(Ptr<zel::Widget> area, const std::vector<int>& effectIds, const Motion& motion,
               std::function<void(int)> onShow = {});
    /// The figures go, the turning stops and the next start begins at the first again.
    void clear();
    int getIndex() const { return _index; }
    int count() const { return static_cast<int>(_figures.size()); }

private:
    void showCurrent();
    void turn();

    std::vector<Weak<zel::SpriteWidget>> _figures;
    Motion _motion;
    std::function<void(int)> _onShow;
    std::uint64_t _timer = 0;
    int _index = 1;
};
