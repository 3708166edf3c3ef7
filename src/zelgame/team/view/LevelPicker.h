// A scrolling column of level values that shows five entries and chooses the one in the middle, as the team target
// window has it twice, for the upper and the lower bound.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/base/Ptr.h"

namespace zel {
class PagedGridView;
class TextWidget;
struct ItemEvent;
}  // namespace zel

class LevelPicker {
public:
    static constexpr int SHOWN = 5;
    /// Blank entries before the values, so that the first value can stand in the middle; three follow them.
    static constexpr int LEADING_BLANKS = 2;
    static constexpr int TRAILING_BLANKS = 3;

    using Entries = std::vector<std::optional<int>>;

    /// The owning window binds the list's events to the handlers below.
    LevelPicker(Ptr<zel::PagedGridView> list, Ptr<zel::TextWidget> label, std::function<void(int value)> onChosen);

    /// The values, with their blank entries around them.
    static Entries entriesOf(const std::vector<int>& values);
    /// The first visible entry while the list is dragged `offset` from its top, kept to the entries there are.
    static int firstIndexAt(float offset, float pitch, int entryCount);

    void setEntries(Entries entries);
    /// Shows the value at that position of the values in the middle, and chooses it.
    void jumpTo(int valuePosition);
    /// Nothing when there is no value at that position.
    std::optional<int> valueAt(int valuePosition) const;
    int getTopIndex() const { return _topIndex; }

    // The list's events.
    void onItemAdd(const zel::ItemEvent& event);
    void onScrolling();
    /// A touch that ends or leaves: the list stands at the entry last chosen.
    void settle();
    void onAutoScrollEnded();

private:
    void choose(int firstIndex);
    float pitch() const;

    Ptr<zel::PagedGridView> _list;
    Ptr<zel::TextWidget> _label;
    std::function<void(int)> _onChosen;
    Entries _entries;
    int _topIndex = 0;
};
