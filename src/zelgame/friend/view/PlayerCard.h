// What the add-friend and the applications windows show of a player on a card: name, guild, level, sex, VIP badge
// and portrait.
#pragma once

#include <string>

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "texts/common.h"
#include "texts/friend.h"
#include "zelgame/vip/VipDefine.h"

struct PlayerCardLook {
    std::string name;
    std::string guildName;
    int level = 0;
    int sex = 0;
    int vip = 0;
    int avatar = 0;
};

/// A card of either window's layout: both have `name`, `guild`, `level`, `sex`, `vip` and `portrait.avatar`.
template <class Card>
void showPlayerCard(const Card& card, const PlayerCardLook& look) {
    constexpr int WOMAN = 2;
    card.name->setText(look.name);
    card.guild->setText(lang(text::GuildOfPlayer, look.guildName));
    card.level->setText(lang(text::LevelN, look.level));
    card.sex->setState(look.sex == WOMAN ? 1 : 0);
    card.vip->setVisible(look.vip > 0);
    if (look.vip > 0) card.vip->setPictureName(VipDefine::VipIcons(look.vip));
    UIUtil::setAvatar(card.portrait.avatar, look.avatar);
}
