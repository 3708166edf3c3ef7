#include "zelgame/tip/view/TipInstructionView.h"

#include "platform/ui/WidgetManager.h"
#include "zelgame/tip/view/TipPlacement.h"

void TipInstructionView::setContentAndPosition(const std::string& text, engine::Vec2 point) {
    _ui.panel.scroll.content->setText(text);
    _ui.panel.scroll->jumpToTop();
    const engine::Size screen = zel::WidgetManager::get().getScreenSize();
    const engine::Size size = _ui.panel->getSize();
    placeOnScreen(*_ui.panel, {point.x + size.width > screen.width ? point.x - size.width : point.x,
                               point.y + size.height > screen.height ? point.y - size.height : point.y});
}
