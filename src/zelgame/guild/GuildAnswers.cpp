/*
 * Looks up the floating text for a result code, checking its signed range before it indexes.
 */
#include "zelgame/guild/GuildAnswers.h"

#include "core/utils/Lang.h"
#include "zelgame/tip/TipController.h"

void GuildAnswers::show(std::span<const int> texts, int code) {
    if (code < 0 || code >= static_cast<int>(texts.size())) return;
    TipController::get().showMsgOnNode(lang(texts[static_cast<std::size_t>(code)]));
}
