/*
 * Remembers the last text told, so that it can be withdrawn by that same text when it stops
 * holding.
 */
#include "zelgame/tip/topics/ToldMessage.h"

#include <utility>

#include "zelgame/tip/TipController.h"

void ToldMessage::tell(const std::string& text) {
    keepOnlyIf(text);
    _told = text;
    TipController::get().showMsgOnNode(text);
}

void ToldMessage::keepOnlyIf(const std::string& holding) {
    if (_told.empty() || _told == holding) return;
    // Emptied in the same step, so one message is not withdrawn twice.
    TipController::get().withdrawMsg(std::exchange(_told, {}));
}
