#include "zelgame/sevenDaysCelebrate/view/SevenDaysCelebrateLinkWayView.h"

#include "zelgame/common/WayLinks.h"
#include "zelgame/sevenDaysCelebrate/CelebrationActions.h"

namespace {

/// The list's place, from the screen's bottom left in design units: right of the middle, clear of the lists it
/// opens from.
constexpr engine::Vec2 PANEL_PLACE{860, 380};

}  // namespace

void SevenDaysCelebrateLinkWayView::active(const CelebrationLinkRow& row) {
    _links.clear();
    _ui.wt1.labBottom->setVisible(false);
    _ui.wt1.pgv1->clearItems();
    for (const WayLink& way : WayLinks::pair(row.getdes, row.connect)) {
        _links.push_back(way.linkId);
        const auto button = _ui.wt1.pgv1->addItem<layout::QtsdLinkTips::Wt1::BtnWaytoGetBtn>();
        button.lab1->setText(way.name);
        bindEvent(button, [this, link = way.linkId] {
            if (CelebrationActions::followLink(link)) close();
        });
    }
}

void SevenDaysCelebrateLinkWayView::refreshPosition() {
    _ui.wt1->setPosition(PANEL_PLACE);
}
