/*
 * Fills a guild from its server record, substituting defaults where the record has no usable
 * avatar or bulletin; `contribution` is left untouched.
 */
#include "zelgame/guild/model/vo/GuildVo.h"

#include "core/utils/Lang.h"
#include "protocol/GuildProtocol.h"
#include "texts/guild.h"

GuildVo& GuildVo::parseServerData(const GuildRecord& record) {
    id = record.id;
    name = record.name;
    level = record.level;
    memberNum = record.member_num;
    fight = record.fight;
    masterId = record.master_id;
    masterName = record.master_name;
    masterVipLv = record.master_vip_lv;
    masterPfLv = record.master_pf_lv;
    // Zero or less keeps the avatar already held, which is "1001" on a new object.
    if (record.master_avatar > 0) masterAvatar = std::to_string(record.master_avatar);
    masterLv = record.master_level;
    fund = record.fund;
    rank = record.rank;
    setBulletin(record.bulletin);
    return *this;
}

void GuildVo::setBulletin(const std::string& text) {
    bulletin = text.empty() ? lang(text::GuildDefaultBulletin) : text;
}
