/*
 * Fills a popup with the items of one award and places it beside a given point of the screen.
 * active loads the list by award id and deactive empties it; setTitle and setTipPosition are left
 * to the opener.
 */
#include "zelgame/dup/view/dupView/DupPressurePreView.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "platform/base/Log.h"
#include "schema/award.h"
#include "zelgame/common/AwardCells.h"

namespace {
constexpr float TOP_ROOM = 40;
constexpr float BOTTOM_ROOM = 10;
constexpr float ARROW_GAP = 15;
constexpr float PREVIEW_CELL = 54;
}  // namespace

void DupPressurePreView::onCreate() {
    _arrowHome = _ui.panel.imgArrow->getPosition();
}

void DupPressurePreView::active(int awardId) {
    const auto award = ConfigManager::getAwardInfo(awardId);
    if (!award) log_warn("no award {} to preview", awardId);
    // An award without a row gives an empty list, so items of an earlier showing do not stay.
    AwardCells::show(_ui.panel.lvItems, award ? award->index : std::vector<RewardRecord>{}, {.size = PREVIEW_CELL});
}

void DupPressurePreView::deactive() {
    AwardCells::show(_ui.panel.lvItems, std::vector<RewardRecord>{});
}

void DupPressurePreView::setTitle(const std::string& text) {
    _ui.panel.labTitle->setText(text);
}

engine::Size DupPressurePreView::getUISize() {
    return _ui.panel->getSize();
}

void DupPressurePreView::setTipPosition(float x, float y) {
    const engine::Size screen = game().getWinSize();
    const engine::Size size = getUISize();
    auto& arrow = _ui.panel.imgArrow;
    // The panel stands by its centre.
    float centreX = x + size.width / 2;
    // The test is on the panel's would-be centre. On a screen 1200 wide, a panel of 200 at x 750
    // would centre on 850, past 800, so it moves to 550.
    const bool onTheLeft = centreX > screen.width * 2 / 3;
    if (onTheLeft) centreX -= size.width * 3 / 2;
    arrow->setFlippedX(onTheLeft);
    arrow->setPosition(onTheLeft ? engine::Vec2{_arrowHome.x + size.width + ARROW_GAP, _arrowHome.y} : _arrowHome);
    float bottom = std::max(y, BOTTOM_ROOM);
    // This comes after the lower bound, so the top margin wins for a panel too tall for both.
    if (bottom + size.height > screen.height - TOP_ROOM) bottom = screen.height - TOP_ROOM - size.height;
    _ui.panel->setDerivedPosition({centreX, bottom + size.height / 2});
}
