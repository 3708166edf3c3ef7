// The revelry page's bottom bar: the revelry value, the bar of accumulated-value awards with their markers, and the
// flight of icons from a granted row to the bar's fill, after which the bar glows and shows what it gained.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/ui/Label.h"
#include "platform/ui/bars/ProgressBar.h"
#include "zelgame/common/BarFlight.h"
#include "zelgame/newYearActivity/model/FestivalRevelryRecord.h"
#include "zelgame/newYearActivity/view/FestivalAwardMarkers.h"

struct FestivalRevelryBarParts {
    Ptr<zel::Widget> bar;
    Ptr<zel::ProgressBar> progress;
    Ptr<zel::Label> total;
    Ptr<zel::Widget> markerPattern;
};

class FestivalRevelryBar {
public:
    static constexpr float GAIN_FONT = 20;
    static constexpr float GAIN_RISE = 30;
    static constexpr double GAIN_SECONDS = 0.5;

    /// `onClaim` hears the index of a claimable award that was pressed.
    FestivalRevelryBar(const FestivalRevelryBarParts& parts, std::function<void(int)> onClaim);

    void draw(const RevelryBar& bar);
    /// Icons fly from `from`, in derived units, to the fill as last drawn; on their arrival the bar glows, shows the
    /// rise of `bar`'s value over the drawn one and is drawn again.
    void flyIn(Ptr<zel::Widget> container, engine::Vec2 from, std::function<RevelryBar()> current);
    /// Ends the flight and the shaking.
    void stop();
    /// The bar's value as drawn, at most its maximum.
    std::int64_t shownValue() const { return _shownValue; }
    int flyingCount() const { return _flight.flyingCount(); }

    /// The share of the bar that the value fills: an empty bar without awards, a full one when the last need is 0.
    static double fillShare(const RevelryBar& bar);

private:
    void showGain(std::int64_t gain);

    FestivalRevelryBarParts _parts;
    std::function<void(int)> _onClaim;
    FestivalAwardMarkers _markers;
    BarFlight _flight;
    std::int64_t _shownValue = 0;
};
