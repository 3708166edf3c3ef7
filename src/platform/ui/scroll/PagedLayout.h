// A scrolling plane of areas of any size. It tells which are in view, and its user supplies their widgets.
#pragma once

#include "platform/ui/scroll/TemplateList.h"

namespace zel {

/// "ItemEnter" and "ItemLeave" report the areas; the widgets belong in the inner container, whose origin is its bottom
/// left corner. Content that is shorter than the view is moved to its top, and the events give the moved places.
class PagedLayout : public TemplateList {
public:
    static constexpr std::string_view TYPE = "PagedLayout";

    /// The position is that of the area's bottom left corner.
    void addItem(int id, Vec2 position, Size size);
    /// Stacks areas of the view's width from the top down, in place of all others.
    void setItems(const std::vector<std::pair<int, float>>& idsAndHeights);
    /// Raises "ItemLeave" for those in view.
    void clearAllItems();
    /// Takes in the added areas now, which otherwise happens before the next frame.
    void updateInnerSize() { updateLayout(); }

    bool isItemInView(int id);
    /// The distance from the top of the content to the top of the area; 0 for an unknown id.
    float getItemOffset(int id) const;
    /// Puts a widget into the inner container, over the area of an "ItemEnter".
    void placeItem(Ptr<Widget> widget, const AreaEvent& area);

protected:
    Size measureInner(float) override { return _extent; }
    void onViewportChanged() override;

private:
    struct Area {
        int id;
        Rect frame;
        /// Where it was reported to be, while it is in view.
        std::optional<Rect> shownAt{};
    };

    void leave(std::size_t index);

    std::vector<Area> _areas;
    Size _extent;
};

}  // namespace zel
