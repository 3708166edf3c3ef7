/*
 * Builds the rank-ordered guild list from pages that may arrive again or out of order.
 */
#include "zelgame/guild/model/topics/GuildListPages.h"

#include <algorithm>

#include "protocol/GuildProtocol.h"
#include "zelgame/guild/model/constData/GuildDefine.h"

// The result points into `guildList`, so placing another page can invalidate it.
Ptr<const GuildVo> GuildListPages::getGuildById(const std::string& guildId) const {
    const auto found = std::ranges::find(guildList, guildId, &GuildVo::id);
    return found == guildList.end() ? nullptr : &*found;
}

void GuildListPages::placeGuildListPage(int page, int maxPage, const std::vector<GuildRecord>& records) {
    page = std::max(page, 1);
    if (page == 1) guildList.clear();
    guildPageDic.insert(page);
    curGuildListPage = page;
    maxGuildListPage = maxPage;

    // Placing page 2 keeps the rows of one page and drops the rest before refilling. The clamp
    // covers page 3 arriving with only page 1 held: nothing is cut and the rows are appended.
    const auto start =
        std::min<std::size_t>(static_cast<std::size_t>(page - 1) * GuildDefine::GUILD_LIST_PAGENUM, guildList.size());
    guildList.erase(guildList.begin() + static_cast<std::ptrdiff_t>(start), guildList.end());
    for (const GuildRecord& record : records) {
        // A guild that moved between pages keeps only its latest record.
        std::erase_if(guildList, [&record](const GuildVo& held) { return held.id == record.id; });
        guildList.push_back(GuildVo().parseServerData(record));
    }
    std::ranges::stable_sort(guildList, {}, &GuildVo::rank);
}

void GuildListPages::resetListPages() {
    // Rows stay on show until the next page 1 clears them.
    guildPageDic.clear();
    curGuildListPage = 0;
    maxGuildListPage = 0;
}
