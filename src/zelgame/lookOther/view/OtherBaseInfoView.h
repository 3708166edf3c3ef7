// The lookup's first page: the player's figure, name, level, fight power, attributes and worn equipment, with adding
// a friend, switching to the whole figure and the weapon show.
#pragma once

#include <optional>

#include "core/mvc/BaseView.h"
#include "core/ui/WidgetFigure.h"
#include "layout/CheckOthers.h"

class WindowModel;

class OtherBaseInfoView : public View<layout::CheckOthers> {
public:
    enum ShowType { DressOnly = 1, Whole = 2 };
    enum ElementShowType { Special = 0, Element = 1 };
    /// The viewer's own level from which the block, skill-hit and holy-attack rows show.
    static constexpr int HIGH_ATTRIBUTES_LEVEL = 120;

    using View::View;

    void active(int tabId = 1, const ViewArgs& extra = {});
    void deactive() override;

    void refreshBaseData();
    void refreshElementShow(ElementShowType kind);
    void refreshEquipmentView();
    void showPlayerSingleEffects();
    void showPlayerWholeEffects();
    ShowType getShowType() const { return showType; }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onSlotClicked(int pos);
    void onAddFriend();
    void removeFigures();

    ShowType showType = DressOnly;
    ElementShowType elementShowType = Special;
    WidgetFigure _figure;
    Weak<WindowModel> _whole;
    std::optional<int> _selectedSlot;
};
