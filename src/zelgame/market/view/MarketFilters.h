// The market window's filter pair, colour and level, with the drop-down of the values not in force.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "layout/Market.h"
#include "platform/base/Owner.h"
#include "platform/base/Signal.h"

class MarketFilters : public Owner {
public:
    MarketFilters(const layout::Market& ui, std::function<int()> markedCategory);

    void build();
    /// Both selectors grey and untouchable, with their captions.
    void switchOff();
    /// Both showing the values in force for the category (0 for a new sub-category); the colour stays grey in the
    /// reincarnation category.
    void switchOn(int categoryId, int color = 0, int level = 0);
    void hideDropDown();

private:
    void onSelectorClicked(int kind);
    void fillDropDown(int kind);
    void fitDropDown(int options);
    void onOptionChosen(int kind, int value);
    /// `_refreshSelectedOption`: the labels of the given kinds, both closed.
    void refreshSelected(std::optional<int> color, std::optional<int> level);
    void setOpen(int kind, bool open);
    bool isOpen(int kind) const;
    struct Selector {
        Ptr<zel::Widget> widget;
        Ptr<zel::StateContainer> state;
        Ptr<zel::Widget> arrow;
        std::array<Ptr<zel::RichLabel>, 2> labels;
    };

    Selector selectorOf(int kind) const;
    void setLabel(int kind, const std::string& text);

    layout::Market _ui;
    /// The options are bound anew at each opening of the drop-down.
    std::vector<Connection> _optionClicks;
    std::function<int()> _markedCategory;
};
