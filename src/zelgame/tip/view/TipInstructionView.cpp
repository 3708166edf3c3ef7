/*
 * Fills the help bubble, scrolls it to its top and places it by the touched point.
 */
#include "zelgame/tip/view/TipInstructionView.h"

#include "zelgame/tip/view/TipPlacement.h"

void TipInstructionView::setContentAndPosition(const std::string& text, engine::Vec2 point) {
    _ui.panel.scroll.content->setText(text);
    _ui.panel.scroll->jumpToTop();
    placeAtPoint(*_ui.panel, point);
}
