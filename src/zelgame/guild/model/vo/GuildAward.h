// The item record that shows a guild award: the warehouse's items, its applications and its log.
#pragma once

#include "zelgame/props/model/vo/PropsVo.h"

struct GuildAwardRecord;

/// Of the award's template, quality, count, bound flag and expiry, with its random attributes.
Item makeGuildAwardItem(const GuildAwardRecord& award);
