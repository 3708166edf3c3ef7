// The prize showcase of the speed-rank window: the race's companions taking turns every 4 s, each with its vertical
// name and stars, or else a title worn by the player's own figure.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Timer.h"
#include "core/ui/WidgetFigure.h"
#include "layout/FourDayRank.h"
#include "zelgame/common/ShowcaseCarousel.h"

class BaseView;

class SpeedRankShowcase {
public:
    static constexpr double TURN_SECONDS = 4;

    SpeedRankShowcase(BaseView& owner, const layout::FourDayRank& ui);

    /// Companions when there are any, else the first title; with neither the showcase stays as it was.
    void show(const std::vector<std::string>& petIds, const std::vector<std::string>& titleIds);
    /// Removes the holders and the figure, stops the turns and starts again at the first companion.
    void clear();
    /// The position (from 1) of the companion shown now.
    int modelIndex() const { return _carousel.position(); }
    int holderCount() const { return static_cast<int>(_petModelUIList.size()); }
    /// The single companion, when exactly one is shown.
    std::optional<int> onlyPet() const;
    /// The item that the first showcase title comes from, when it names one.
    std::optional<int> titleItem() const;

private:
    void showPets(const std::vector<std::string>& petIds);
    void showTitle(const std::string& titleId);
    void removeHolders();
    void stopTurns();
    void turn();
    void showNameAndStars();

    BaseView& _owner;
    const layout::FourDayRank& _ui;
    ShowcaseCarousel _carousel;
    std::vector<int> _petIds;
    /// The holders by position in the showcase list.
    std::vector<Weak<zel::Widget>> _petModelUIList;
    std::vector<std::string> _titleIds;
    WidgetFigure _figure;
    TimerId _loopPalyTimer = 0;
};
