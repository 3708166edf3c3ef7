/*
 * Stores flag values and announces real changes; a reset empties the flags without an event but
 * carries the impeachment counters over.
 */
#include "zelgame/guild/model/topics/GuildFlags.h"

#include "core/base/EventBus.h"
#include "zelgame/guild/GuildEvents.h"

int GuildFlags::getFlagValue(int flag) const {
    const auto found = guildFlagDic.find(flag);
    return found == guildFlagDic.end() ? 0 : found->second;
}

void GuildFlags::setFlagValue(int flag, int value) {
    // Setting a never-set flag to 0 stops here too, since it already reads as 0.
    if (getFlagValue(flag) == value) return;
    guildFlagDic[flag] = value;
    fireGlobalEvent(Event::GuildFlagValueChange{.flagType = flag});
}

void GuildFlags::resetFlags() {
    const GuildFlags kept = *this;
    *this = GuildFlags();
    responceCount = kept.responceCount;
    needCount = kept.needCount;
    impeachEndTime = kept.impeachEndTime;
    MASK_BUTTON_CLICK = kept.MASK_BUTTON_CLICK;
}
