/*
 * Fills the window's popup with one button a way and has the window show and hide it as a prop
 * panel. A click closes the popup, then follows the link.
 */
#include "zelgame/common/PetWaysPopup.h"

#include "core/managers/ConfigManager.h"
#include "core/mvc/BaseView.h"
#include "platform/ui/Button.h"
#include "platform/ui/scroll/ListView.h"
#include "schema/pet_cfg.h"
#include "zelgame/common/PetWays.h"
#include "zelgame/props/PropsController.h"

namespace {

constexpr float POPUP_WIDTH = 260;
/// The popup opens to the left of the finger, so that the finger does not hide it.
constexpr float LEFT_OF_TOUCH = 266;

}  // namespace

PetWaysPopup::PetWaysPopup(BaseView& view, const layout::PetWaysPopup& ui) : _view(view), _ui(ui) {
    _ui->setVisible(false);
}

void PetWaysPopup::show(int petTid, engine::Vec2 touch) {
    // An unknown pet and a pet without ways both give an empty list, so the row is checked apart:
    // the latter still opens a popup, 20 high.
    if (!ConfigManager::getPetCfg(petTid)) return;
    const auto ways = PetWays::of(petTid);
    _ui.lvWays->clearItems();
    for (const PetWay& way : ways) {
        const auto button = _ui.lvWays->addItem<layout::PetWaysPopup::Way>();
        button->setText(way.name);
        // The link is copied, as `ways` is gone by the time of a click.
        button->subscribeEvent(zel::Clicked, {this, [this, link = way.linkId] { follow(link); }});
    }
    _ui->setSize({POPUP_WIDTH, PetWays::popupHeight(ways.size())});
    // A touch at x 600 puts the popup at 334.
    _view.showPropPanel(_ui, {.pos = engine::Vec2{touch.x - LEFT_OF_TOUCH, touch.y}});
}

void PetWaysPopup::hide() {
    if (isShown()) _view.hidePropPanel(_ui);
}

bool PetWaysPopup::isShown() const {
    return _ui->isVisible();
}

void PetWaysPopup::follow(int linkId) {
    hide();
    PropsController::get().openGetWayLink({.id = linkId, .frontView = _view.getName()});
}
