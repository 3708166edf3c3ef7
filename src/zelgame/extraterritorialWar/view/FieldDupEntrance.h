// What the field dungeons' two entrance windows share: the group's difficulties in the carousel, the current dungeon
// (the first of the chosen difficulty), the title picture, and the refresh that a new choice schedules.
#pragma once

#include <functional>
#include <optional>

#include "core/Timer.h"
#include "platform/base/Owner.h"
#include "zelgame/extraterritorialWar/model/vo/ExtraterritorialDupEntranceVo.h"
#include "zelgame/extraterritorialWar/view/DifficultyCarousel.h"

namespace zel {
class Widget;
class Picturebox;
class Label;
}  // namespace zel

class FieldDupEntrance {
public:
    /// The refresh after a choice waits this long; a newer one replaces it.
    static constexpr double REFRESH_DELAY = 0.05;

    FieldDupEntrance(Ptr<zel::ListView> list, Ptr<zel::Widget> left, Ptr<zel::Widget> right);

    /// The recommended dungeon of the id's group becomes current; fills the carousel. Answers the dungeon's difficulty.
    int open(int dupId, const DifficultyCarousel::FillCell& fill);
    int getCurrentDupId() const { return _current; }
    int getCurrentDifficulty() const;
    int getDifficultyCount() const { return static_cast<int>(_difficulties.size()); }
    /// The first dungeon of a difficulty; 0 for none.
    int firstOf(int difficulty) const;
    /// The dungeons of a difficulty by rising id.
    std::vector<Ptr<const RegionPointRow>> dungeonsOf(int difficulty) const;
    /// A given difficulty makes its first dungeon current; none re-centres on the current one. Empty when ignored,
    /// else the difficulty now centred.
    std::optional<int> choose(std::optional<int> difficulty);
    DifficultyCarousel& carousel() { return _carousel; }
    /// The title picture, greyed with its background while the forerunner is not passed.
    void drawTitle(Ptr<zel::Picturebox> title, Ptr<zel::Widget> background) const;
    /// The discount of the current dungeon's next purchase on a badge; hidden when none is left.
    void drawDiscount(Ptr<zel::Widget> badge, Ptr<zel::Label> label) const;
    /// A difficulty's cell: the difficulty and its first dungeon carried, its icon, greyed while that dungeon's
    /// forerunner is not passed, and its lowest level.
    void drawCell(Ptr<zel::Widget> cell, Ptr<zel::Picturebox> icon, Ptr<zel::Label> level, int difficulty) const;
    /// Replaces a pending refresh with one after the delay, for as long as the owner lives.
    void scheduleRefresh(Owner& owner, std::function<void()> refresh);
    void cancelRefresh();

private:
    DifficultyCarousel _carousel;
    ExtraterritorialDupEntranceVo::Difficulties _difficulties;
    int _current = 0;
    TimerId _pendingRefresh = 0;
};
