/*
 * Remembers when each channel last accepted a send, and the time before that, so that a send can
 * be refused as too early or taken back.
 */
#include "zelgame/sociality/model/SendCooldowns.h"

#include <algorithm>

#include "core/utils/Lang.h"
#include "texts/sociality.h"
#include "zelgame/global/GameData.h"
#include "zelgame/tip/TipController.h"

bool SendCooldowns::checkSendMsgCD(ChannelType channel) {
    const std::int64_t now = GameData::getDeviceTime();
    const auto known = _stamps.find(channel);
    if (known == _stamps.end()) {
        _stamps[channel] = {.last = now};
        return true;
    }
    const std::int64_t elapsed = now - known->second.last;
    if (elapsed < SocialityDefine::SEND_CD) {
        const std::int64_t left = std::max<std::int64_t>(1, SocialityDefine::SEND_CD - elapsed);
        TipController::get().showMsgOnNode(lang(text::SendTooFast, left));
        return false;
    }
    // With a last stamp of 100, a send at 104 is refused with 2 seconds left and changes no stamp;
    // one at 106 passes and keeps 100 for the undo.
    known->second = {.last = now, .before = known->second.last};
    return true;
}

void SendCooldowns::undoSendMsgCD(ChannelType channel) {
    const auto known = _stamps.find(channel);
    if (known == _stamps.end()) return;
    if (known->second.before) {
        // Only one step back is kept, so a second undo in a row erases the entry.
        known->second = {.last = *known->second.before};
    } else {
        _stamps.erase(known);
    }
}

void SendCooldowns::reset() {
    _stamps.clear();
}
