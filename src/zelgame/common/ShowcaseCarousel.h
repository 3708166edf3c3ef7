// Holders that take turns in a showcase: the shown one slides out to the left and fades, the next slides in from the
// right edge and fades in. Distances are shares of the showcase's width; the timings are the caller's.
#pragma once

#include <vector>

#include "platform/base/Owner.h"
#include "platform/ui/Widget.h"

struct CarouselTimings {
    float outShare = 1;
    double outMove = 4;
    double outPause = 1;
    double outFade = 2.5;
    float inShare = 0.5F;
    double inMove = 4;
    double inFade = 1.5;
    /// The opacity at which the next one comes in, 0 to 1.
    float inAlpha = 0.1F;
    /// The opacity to which the shown one fades as it leaves; it is hidden once both its moves end.
    float outAlpha = 0;
};

class ShowcaseCarousel {
public:
    ShowcaseCarousel(Ptr<zel::Widget> area, CarouselTimings timings) : _area(area), _timings(timings) {}

    /// Hides every holder and shows the one at `position` (from 1; one past the list starts at 1) at its place.
    void reset(std::vector<Ptr<zel::Widget>> holders, int position);
    /// Slides the shown one out and the next in; gives the new position.
    int turn();
    /// Slides the one at the current position in from the right edge.
    void slideIn();
    int position() const { return _position; }

private:
    Weak<zel::Widget> _area;
    CarouselTimings _timings;
    std::vector<Weak<zel::Widget>> _holders;
    int _position = 1;
};
