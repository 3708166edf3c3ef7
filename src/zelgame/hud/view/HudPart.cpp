/*
 * Ties a HUD piece's callbacks to the life of its widget and offers the pieces a timed highlight
 * and a message.
 */
#include "zelgame/hud/view/HudPart.h"

#include "platform/engine/action/Action.h"
#include "zelgame/tip/TipController.h"

HudPart::HudPart(Ptr<zel::Widget> widget) {
    // Handlers of the derived pieces capture them, so none may be called once the widget is gone.
    bindEvent(widget, zel::Destroy, [this] { dropCallbacks(); });
}

void HudPart::highlight(Ptr<zel::Widget> widget, double seconds) {
    using namespace engine::action;
    widget->setEffect(engine::Effect::Highlight);
    widget->runAction(
        sequence({delay(seconds), call({*widget, [widget] { widget->setEffect(engine::Effect::None); }})}));
}

void HudPart::showMessage(const std::string& text) {
    TipController::get().showMsgOnNode(text);
}
