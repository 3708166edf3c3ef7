#include "zelgame/sevenDaysCelebrate/view/SevenDaysCelebrateLinkWayView.h"

#include "core/utils/Utility.h"
#include "platform/base/Numbers.h"
#include "zelgame/sevenDaysCelebrate/CelebrationActions.h"

namespace {

/// The list's place, from the screen's bottom left in design units: right of the middle, clear of the lists it
/// opens from.
constexpr engine::Vec2 PANEL_PLACE{860, 380};

}  // namespace

void SevenDaysCelebrateLinkWayView::active(const CelebrationLinkRow& row) {
    const auto names = utility::split(row.getdes, ",");
    _links.clear();
    for (const auto& piece : utility::split(row.connect, ",")) {
        _links.push_back(static_cast<int>(parseInteger(piece).value_or(0)));
    }
    _ui.wt1.labBottom->setVisible(false);
    _ui.wt1.pgv1->clearItems();
    for (int index = 0; index < countOf(_links); ++index) {
        const auto button = _ui.wt1.pgv1->addItem<layout::QtsdLinkTips::Wt1::BtnWaytoGetBtn>();
        button.lab1->setText(index < countOf(names) ? names.at(index) : std::string{});
        bindEvent(button, [this, link = _links.at(index)] {
            if (CelebrationActions::followLink(link)) close();
        });
    }
}

void SevenDaysCelebrateLinkWayView::refreshPosition() {
    _ui.wt1->setPosition(PANEL_PLACE);
}
