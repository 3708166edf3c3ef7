// The bond box board's showcase of the two pets that the box can give: the first stays on stage for a while, then the
// two take turns, each showing its name written top to bottom and its stars.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "layout/LottryBox.h"
#include "platform/base/Owner.h"
#include "zelgame/common/ShowcaseCarousel.h"

class BondShowcase {
public:
    /// How long the first pet stands alone, and how often the two change places after.
    static constexpr double START_SECONDS = 2;
    static constexpr double PERIOD_SECONDS = 6;
    /// How long after a pet starts sliding in its name and stars show.
    static constexpr double NAME_DELAY = 2;

    BondShowcase(layout::LottryBox::WtModel stages, zel::Handle<zel::StarBar> stars) : _stages(stages), _stars(stars) {}

    /// Puts the pets of these pet cards on stage; a card without a pet is left out. One pet stays, none leaves the
    /// stage empty.
    void start(const std::vector<int>& cardTids);
    /// Stops every move and timer and puts both stages back where the layout has them.
    void stop();
    /// The card of the pet whose slide-in started last; the first before any.
    std::optional<int> shownCard() const;

private:
    struct Pet {
        int cardTid = 0;
        int model = 0;
        int quality = 0;
        std::string name;
    };

    void turn();
    void showNameOf(int stage);

    layout::LottryBox::WtModel _stages;
    zel::Handle<zel::StarBar> _stars;
    std::vector<Pet> _pets;
    std::unique_ptr<ShowcaseCarousel> _carousel;
    Owner _steps;
};
