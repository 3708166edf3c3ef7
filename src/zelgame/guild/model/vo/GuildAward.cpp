/*
 * Turns an award record into an item, passing its `color` as the item's `step` and its `deadline`
 * as `expTime`.
 */
#include "zelgame/guild/model/vo/GuildAward.h"

#include "protocol/GuildProtocol.h"
#include "zelgame/props/PropsController.h"

Item makeGuildAwardItem(const GuildAwardRecord& award) {
    return PropsController::createPropsVo(
        {.itemTid = award.tid, .cnt = award.num, .isBind = award.bind, .expTime = award.deadline, .step = award.color},
        award.attr_list);
}
