/*
 * Runs the fold-out fireworks panel, its two selectors and its use button. Counts are read from
 * the bag whenever something is drawn or pressed, so the view itself stores just the chosen type,
 * whether the panel is expanded, and the expanded position. Using a firework sends a request; the
 * cells change later, when the bag refresh event arrives. The selectors, a click on the map and
 * the arrow all go through toggle, which flips _show and starts the matching slide.
 */
#include "zelgame/newYearActivity/view/NewYearActivityFireworksView.h"

#include "platform/engine/action/Action.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/newYearActivity/model/constData/NewYearActivityDefine.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/scene/SceneControlEvents.h"

namespace {

using namespace NewYearActivityDefine;

constexpr double SLIDE_SECONDS = 0.2;
// Half of the slide time, so the inner parts vanish midway through folding.
constexpr double HIDE_AFTER = 0.1;
/// What stays in sight of the folded panel.
constexpr float FOLDED_STRIP = 20;
constexpr float CELL_SCALE = 0.7F;
constexpr float CELL_SIDE = 64;
/// The cells' lower left corners in their holders.
constexpr engine::Vec2 SELECTOR_ICON_CORNER{0, 0};
constexpr engine::Vec2 USE_ICON_CORNER{25, 30};
constexpr float ARROW_UP = 180;
constexpr float ARROW_DOWN = 0;

/// A cell is placed by its centre.
engine::Vec2 centreOf(engine::Vec2 corner) {
    // Half the scaled side is 64 * 0.7 / 2 = 22.4, so the corner (25, 30) gives the centre (47.4,
    // 52.4).
    constexpr float HALF = CELL_SIDE * CELL_SCALE / 2;
    return corner + engine::Vec2{HALF, HALF};
}

int tidOf(int fireType) {
    // Any type other than 1 counts as the second firework.
    return fireType == 1 ? fireTid_one : fireTid_two;
}

std::int64_t held(int tid) {
    return BagController::getModel().getCntByItemTId(tid);
}

PropItem showCell(Ptr<zel::Widget> holder, int tid, std::int64_t count, const PropItemOptions& options) {
    // The holder is emptied first, since each redraw creates a new cell in it.
    PropItem::clear(holder);
    const PropItem cell =
        PropItem::createItem(holder, PropsController::createPropsVo({.itemTid = tid, .cnt = count}), options);
    cell.setGrayEnabled(count == 0);
    return cell;
}

}  // namespace

void NewYearActivityFireworksView::bindAllEvents() {
    bindEvent(_ui.panel.wtIcon2, [this] { pressSelector(1); });
    bindEvent(_ui.panel.wtIcon3, [this] { pressSelector(2); });
    bindEvent(_ui.wt1.fireClick, &NewYearActivityFireworksView::fire);
    bindEvent(_ui.panel.btnArrow, &NewYearActivityFireworksView::toggle);
}

void NewYearActivityFireworksView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::ClickMap>(&NewYearActivityFireworksView::onClickMap);
    addGlobalEventHandler(&NewYearActivityFireworksView::onBagRefresh);
}

void NewYearActivityFireworksView::active() {
    fireType = 1;
    _show = true;
    drawSelectors();
    const bool holdsFirst = held(fireTid_one) > 0;
    // The second type is chosen only when the first is absent and the second is held: counts of 0
    // and 3 choose 2, while 0 and 0 choose 1.
    select(holdsFirst || held(fireTid_two) == 0 ? 1 : 2);
    // Opened collapsed.
    toggle();
}

void NewYearActivityFireworksView::select(int type) {
    fireType = type;
    _ui.panel.wtIcon2.imgSelect->setVisible(type == 1);
    _ui.panel.wtIcon3.imgSelect->setVisible(type == 2);
    drawUseButton();
}

void NewYearActivityFireworksView::pressSelector(int type) {
    // A firework that is not held can't be chosen, and the press leaves the panel as it is.
    if (held(tidOf(type)) <= 0) return;
    select(type);
    toggle();
}

void NewYearActivityFireworksView::fire() {
    const int tid = tidOf(fireType);
    if (held(tid) > 0) BagController::get().reqBagUseByTid(tid, 1);
}

void NewYearActivityFireworksView::toggle() {
    using namespace engine::action;
    const Ptr<zel::Widget> panel = _ui.panel;
    // Stored once, on the first toggle, while the panel still stands where the layout put it.
    // Reading it again later could take a folded or half-slid position for the expanded one.
    if (!_expandedPosition) _expandedPosition = panel->getPosition();
    _show = !_show;
    // Stops a slide still under way, along with its pending callbacks, which would otherwise hide
    // or show parts against the new direction.
    panel->stopAllActions();
    if (_show) {
        panel->runAction(sequence({moveTo(SLIDE_SECONDS, *_expandedPosition), call({*this, [this] {
                                                                                        showFoldedParts(true);
                                                                                        _ui.panel.btnArrow->setRotation(
                                                                                            ARROW_UP);
                                                                                    }})}));
        return;
    }
    // The folded place is reckoned from the stored position, so repeated folding does not drift. A
    // panel 220 high moves by 200 and leaves 20 in sight.
    const float distance = panel->getHeight() - FOLDED_STRIP;
    const engine::Vec2 folded{_expandedPosition->x, _expandedPosition->y - distance};
    // The three actions run side by side: the slide takes 0.2 seconds, the parts hide at 0.1 and
    // the arrow turns at 0.2. When expanding, the parts appear only after the slide has ended.
    panel->runAction(spawn(
        {moveTo(SLIDE_SECONDS, folded),
         sequence({delay(HIDE_AFTER), call({*this, [this] { showFoldedParts(false); }})}),
         sequence({delay(SLIDE_SECONDS), call({*this, [this] { _ui.panel.btnArrow->setRotation(ARROW_DOWN); }})})}));
}

void NewYearActivityFireworksView::showFoldedParts(bool isShown) {
    _ui.panel.wtIcon2->setVisible(isShown);
    _ui.panel.wtIcon3->setVisible(isShown);
    _ui.panel.imgBg->setVisible(isShown);
}

// At 0 a selector's cell shows its tip, since a press no longer selects it.
void NewYearActivityFireworksView::drawSelectors() {
    for (const auto& [type, holder] :
         {std::pair{1, _ui.panel.wtIcon2.wtItem}, std::pair{2, _ui.panel.wtIcon3.wtItem}}) {
        const std::int64_t count = held(tidOf(type));
        const PropItem cell =
            showCell(holder, tidOf(type), count,
                     {.notTips = count > 0, .pos = centreOf(SELECTOR_ICON_CORNER), .scale = CELL_SCALE});
        if (count == 0) cell.destroyEffectAnimation();
    }
}

void NewYearActivityFireworksView::drawUseButton() {
    const int tid = tidOf(fireType);
    showCell(_ui.wt1.wtFire, tid, held(tid), {.notTips = true, .pos = centreOf(USE_ICON_CORNER), .scale = CELL_SCALE});
}

void NewYearActivityFireworksView::onClickMap() {
    if (_show) toggle();
}

void NewYearActivityFireworksView::onBagRefresh(const Event::BagRefresh& event) {
    // With neither firework left the view closes, before any cell is redrawn.
    if (held(fireTid_one) == 0 && held(fireTid_two) == 0)
        return NewYearActivityController::get().closeFireworksUseView();
    const bool isChanged =
        BagModel::isItemCountChangedInBag(event, fireTid_one) || BagModel::isItemCountChangedInBag(event, fireTid_two);
    if (!isChanged) return;
    // The chosen type is kept even if its count fell to 0; its use cell then turns grey and fire
    // sends nothing until another type is selected.
    drawSelectors();
    drawUseButton();
}
