/*
 * Keeps the button's text, the arrow and the floating list in step with the open state. The page
 * sets the number of areas, draws each row through drawRow and calls setOpen for the button and
 * for a chosen row.
 */
#include "zelgame/peakCompetition/view/rank/PeakAreaPicker.h"

#include "core/mvc/BaseView.h"
#include "core/utils/Lang.h"
#include "platform/ui/Label.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "texts/peakCompetition.h"

namespace {

constexpr float UPSIDE_DOWN = 180;
/// The open list hangs this far under its button.
constexpr float LIST_GAP = 4;

}  // namespace

void PeakAreaPicker::setAreas(int count, int ownArea) {
    // Stored before the rows are refreshed, since drawRow compares each area with it.
    _ownArea = ownArea;
    _parts.rows->setItemCount(count);
    _parts.rows->updateVisitItems();
}

void PeakAreaPicker::showArea(int area) {
    _parts.buttonName->setText(lang(text::PeakAreaName, area));
}

void PeakAreaPicker::setOpen(bool open) {
    _isOpen = open;
    _parts.arrow->setRotation(open ? UPSIDE_DOWN : 0);
    if (!open) return _view.hidePropPanel(_parts.list);
    _parts.list->setVisible(true);
    // The list can also close without setOpen(false), so onClose resets the flag and the arrow
    // too. Otherwise the next press of the button would try to close a closed list.
    _view.showPropPanel(_parts.list, {.onClose = {_view,
                                                  [this] {
                                                      _isOpen = false;
                                                      _parts.arrow->setRotation(0);
                                                  }},
                                      .pos = underTheButton()});
}

engine::Vec2 PeakAreaPicker::underTheButton() const {
    // From the button's centre and laid-out size: a pressed button is drawn larger for a moment.
    const engine::Vec2 centre = _parts.button->getDerivedRect().center();
    // With the centre at y 300 and a height of 40, the list's top goes to 300 - 20 - 4 = 276.
    return {centre.x, centre.y - _parts.button->getHeight() / 2 - LIST_GAP};
}

// Areas count from 1; the page passes the row's index plus 1.
void PeakAreaPicker::drawRow(Ptr<zel::Widget> cell, int area) const {
    cell->getChildByPath("lblArea").as<zel::Label>()->setText(lang(text::PeakAreaName, area));
    cell->getChildByPath("lblDesc")->setVisible(area == _ownArea);
}
