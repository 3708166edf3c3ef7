// The difficulty carousel of the field's entrance windows: a horizontal list of the difficulties between two hidden
// spacer cells, so that the first and the last can stand in the middle; centring on a cell, the arrows that show on
// the sides where a neighbour exists, and the snap to the nearest cell after a drag.
#pragma once

#include <functional>
#include <optional>

#include "platform/base/Ptr.h"

namespace zel {
class ListView;
class Widget;
}  // namespace zel

class DifficultyCarousel {
public:
    /// Fills the cell of a difficulty, counted from 1.
    using FillCell = std::function<void(int difficulty, Ptr<zel::Widget> cell)>;

    DifficultyCarousel(Ptr<zel::ListView> list, Ptr<zel::Widget> leftArrow, Ptr<zel::Widget> rightArrow);

    /// The window passes on its list's "Scrolling".
    void noteScrolling();
    /// The window passes on its list's touch end or leave: the difficulty nearest the middle (which may lie beyond
    /// the ends) after a drag that moved the list since the last snap.
    std::optional<int> takeSnap();
    /// Holds `count` difficulties and the two spacers; true when the number of cells had to change.
    bool reset(int count, const FillCell& fill);
    int getCount() const { return _count; }
    /// The cell of a difficulty; empty beyond the ends.
    Ptr<zel::Widget> cellOf(int difficulty) const;
    /// Scrolls so that the difficulty stands in the middle and shows the arrows that have a neighbour.
    void centreOn(int difficulty);
    bool isDragged() const { return _isDragged; }
    /// The difficulty nearest the middle: ⌊offset / (width + spacing + 1) + 0.5⌋ + 1.
    static int snapIndex(float offset, float cellWidth, float spacing);

private:
    float pitchSpacing() const;
    float cellWidth() const;

    Ptr<zel::ListView> _list;
    Ptr<zel::Widget> _left;
    Ptr<zel::Widget> _right;
    int _count = 0;
    bool _isDragged = false;
    float _snappedAt = -1;
};
