// A scrolling row or column of real widgets, each of its own size. For long lists of like rows see PagedGridView.
#pragma once

#include "platform/ui/scroll/TemplateList.h"

namespace zel {

/// Items count from 0. A hidden one takes no room.
class ListView : public TemplateList {
public:
    static constexpr std::string_view TYPE = "ListView";

    /// Appends a copy of a template: `const auto row = list->addItem<layout::Mail::Row>()`.
    template <class Cell>
    Cell addItem() {
        return Cell{addItem(cloneTemplate(templateNameOf<Cell>()))};
    }
    Ptr<Widget> addItem(Ptr<Widget> item) { return insertItem(item, getItemCount()); }
    /// An item that the list holds already is moved.
    Ptr<Widget> insertItem(Ptr<Widget> item, int index);
    /// Appends copies of the first template, or destroys the last items, until there are so many.
    void setItemCount(int count);

    int getItemCount() const;
    /// Empty when there is none.
    Ptr<Widget> getItem(int index) const;
    std::vector<Ptr<Widget>> getItems() const { return getInnerContainer()->getWidgets(); }
    /// -1 for a widget that is no item.
    int getIndexOf(Ptr<const Widget> item) const;

    /// These destroy the items, after "ItemRemove".
    void removeItem(int index);
    void removeItem(Ptr<Widget> item) { removeItem(getIndexOf(item)); }
    void clearItems();

    /// Lays the items out now, which otherwise happens before the next frame.
    void adjustLayout() { updateLayout(); }
    /// Brings the item to the start of the view, as far as the content allows.
    void jumpToChildByIndex(int index);
    /// Moves no further than it takes to show the item.
    void scrollToChildByIndex(int index, double seconds);
    /// The same at once, laid out before it returns.
    void jumpToShowChildByIndex(int index);
    /// Brings the item to the start of the view in that time, as far as the content allows.
    void scrollToChildAtStartByIndex(int index, double seconds);
    /// How many items of the first item's length the view holds whole.
    int getWholeItemsInView();

private:
    float startOf(Widget& item);
};

}  // namespace zel
