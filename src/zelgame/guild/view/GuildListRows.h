// What the two lists of guilds draw alike in a row: the rank, the columns, and the master's menu.
#pragma once

#include <fmt/format.h>

#include "platform/engine/math/Color.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/model/vo/GuildVo.h"

namespace GuildListRows {

/// Ranks up to this show a medal in place of the number.
constexpr int MEDAL_RANKS = 3;

template <class Row>
void drawColumns(const Row& row, const GuildVo& guild) {
    row.Label_ranknum->setText(guild.rank);
    row.Label_guildname->setText(guild.name);
    row.Label_level->setText(guild.level);
    row.Label_population->setText(fmt::format("{}/{}", guild.memberNum, GuildModel::getGuildMaxMemberNum(guild.level)));
    row.Label_playername->setText(guild.masterName);
    const bool hasMedal = guild.rank >= 1 && guild.rank <= MEDAL_RANKS;
    row.StatePicturebox_rank->setVisible(hasMedal);
    if (hasMedal) row.StatePicturebox_rank->setState(guild.rank);
    row.Label_ranknum->setVisible(!hasMedal);
    row.itemBg->setVisible(guild.rank % 2 == 0);
}

template <class Row>
void colorColumns(const Row& row, const engine::Color& color) {
    for (const auto& label : {row.Label_ranknum, row.Label_guildname, row.Label_level, row.Label_population,
                              row.Label_fight, row.Label_playername}) {
        label->setTextColor(color);
    }
}

/// The menu of the guild's master: see info, chat, team, and the friend button.
void openMasterMenu(const GuildVo& guild);

}  // namespace GuildListRows
