// The mall's turning showcase of outfits and appearances: each item's model stands in a holder of its own in the model
// area, and every 3 s the shown one slides 200 to the left and fades while the next comes in from 200 to the right.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Owner.h"
#include "platform/ui/Widget.h"
#include "zelgame/common/ShowcaseCarousel.h"
#include "zelgame/newYearActivity/model/FestivalShowcase.h"

class FestivalShowcaseTurner : public Owner {
public:
    static constexpr double WAIT_SECONDS = 3;
    static constexpr double TURN_SECONDS = 1;

    /// `onShown` hears the position, from 1, of each item that has arrived.
    FestivalShowcaseTurner(Ptr<zel::Widget> area, std::function<void(int)> onShown);

    /// Models of the items in place of the earlier ones, the first shown; turning with more than one.
    void start(const std::vector<FestivalShowcaseItem>& items);
    /// The pending turn cancelled and every model removed.
    void stop();
    int position() const { return _carousel.position(); }

private:
    void makeModel(Ptr<zel::Widget> holder, const FestivalShowcaseItem& item);
    void waitAndTurn();

    Weak<zel::Widget> _area;
    std::function<void(int)> _onShown;
    ShowcaseCarousel _carousel;
    std::vector<Weak<zel::Widget>> _holders;
    /// Replaced to drop a pending turn.
    std::unique_ptr<Owner> _turns = std::make_unique<Owner>();
};
