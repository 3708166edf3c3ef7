// The pages of the list of all guilds, as far as they have been asked for.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"
#include "zelgame/guild/model/vo/GuildVo.h"

struct GuildRecord;

class GuildListPages {
public:
    /// The guilds of the pages held, by rank.
    std::vector<GuildVo> guildList;
    std::set<int> guildPageDic;
    int curGuildListPage = 0;
    int maxGuildListPage = 0;

    const std::vector<GuildVo>& getGuildList() const { return guildList; }
    Ptr<const GuildVo> getGuildById(const std::string& guildId) const;
    bool hasGuildListPage(int page) const { return guildPageDic.contains(page); }
    /// Whether a page follows the last one held.
    bool hasNextGuildListPage() const { return curGuildListPage < maxGuildListPage; }

protected:
    /// A page below 1 counts as page 1. A page that arrives before those in front of it follows what is held.
    void placeGuildListPage(int page, int maxPage, const std::vector<GuildRecord>& records);
    /// The list itself stays while the player changes guilds.
    void resetListPages();
    void clearListPages() { *this = GuildListPages(); }
};
