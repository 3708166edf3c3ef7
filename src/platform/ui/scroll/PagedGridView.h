// A list or grid of any length over one template. Only the cells in view exist, and they are used again.
#pragma once

#include <map>

#include "platform/ui/scroll/TemplateList.h"

namespace zel {

/// "ItemAdd" asks for a cell to be filled and "ItemRemove" tells that it leaves use. A cell comes without
/// subscriptions but otherwise as it was left, so the handler sets all that it ever changes. Indexes count from 0.
class PagedGridView : public TemplateList {
public:
    static constexpr std::string_view TYPE = "PagedGridView";

    void setItemTemplate(Ptr<const Widget> pattern) override;

    /// The cells in view are filled anew before the next frame. The scroll offset stays.
    void setItemCount(int count);
    /// Columns of a grid that scrolls up and down, rows of one that scrolls sideways.
    void setLanes(int lanes);
    int getItemCount() const { return _itemCount; }
    /// These fill the cells in view anew, at once.
    void reset();
    void reset(int count);
    void updateVisitItems() { reset(); }
    void resetItem(int index);
    /// The items after it move up.
    void notifyItemRemove(int index);

    /// Empty when the item is not in view.
    Ptr<Widget> getVisitItem(int index);
    Ptr<Widget> getItem(int index) { return getVisitItem(index); }
    /// By index.
    std::map<int, Ptr<Widget>> getVisitItems();
    /// The first and last item of which something is in view; -1 when there is none.
    int getBeginIndex();
    int getEndIndex();
    Size getItemSize();
    /// From the start of one line of cells to the start of the next: a cell and the gap after it.
    float getLinePitch() { return getItemPitch(); }

    /// Brings the item to the start of the view, as far as the content allows.
    void jumpToChildByIndex(int index);
    /// Moves no further than it takes to show the item.
    void scrollToChildByIndex(int index, double seconds);
    /// Brings the item to the start of the view over a time, as far as the content allows.
    void scrollChildToStart(int index, double seconds);

protected:
    void applyAttributes(const Attributes& attributes) override;
    Size measureInner(float width) override;
    Size measureInnerBesideBar(float breadth) override;
    Across rowsAcrossAt(float breadth) override;
    float getItemPitch() override { return shownGrid().pitch(); }
    /// Its cells are all of one size.
    bool rowsAreAlike(float /*breadth*/) override { return true; }
    std::optional<float> endOfWholeItemsWithin(float length, float breadth, float from) override;
    void onViewportChanged() override;
    void onDestroy() override;

private:
    /// Lanes lie side by side across the direction of scrolling; a line is one cell of each lane.
    struct Grid {
        Size cell;
        int lanes = 1;
        float laneBreadth = 0;
        float laneGap = 0;
        float lineLength = 0;
        float lineGap = 0;

        float pitch() const { return lineLength + lineGap; }
        float startOf(int index) const { return static_cast<float>(index / lanes) * pitch(); }
    };

    struct IndexRange {
        int begin = 0;
        int end = 0;
    };

    struct Cell {
        Shared<Widget> widget;
        bool isStale = false;
    };

    /// So many lanes, or as many as fit.
    Grid gridFor(Size view, std::optional<int> lanes = std::nullopt) const;
    Size measureGrid(const Grid& grid) const;
    /// The grid as it is laid out: across the breadth its cells were given, which leaves a shown bar its room.
    Grid shownGrid() const;
    Size cellSizeIn(float laneBreadth, Size view) const;
    IndexRange indexesBetween(const Grid& grid, float from, float to) const;
    IndexRange indexesInView();
    void markAllStale();
    void syncCells();
    void destroyCells();
    void releaseCell(int index);
    void fillCell(int index, const Grid& grid);
    void placeCell(Widget& cell, int index, const Grid& grid) const;

    int _itemCount = 0;
    std::optional<int> _lanes;
    std::optional<Size> _cellSize;
    std::map<int, Cell> _cells;
    std::vector<Shared<Widget>> _spareCells;
    bool _isSyncing = false;
    bool _wasInterrupted = false;
};

}  // namespace zel
