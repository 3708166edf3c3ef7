// The guild pet war's standings: every fighter by score with his pets' health, the guilds by their members' scores,
// and a player's own places. The lists go out last place first, the order in which the client reads them from the
// end, so that its first row is the first place.

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "devserver/server/Ranking.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/petFight/PetGuildWar.h"
#include "devserver/topics/session/Players.h"

namespace dev {

namespace {

template <class Rank>
std::vector<Rank> lastPlaceFirst(std::vector<Rank> ranks) {
    std::ranges::reverse(ranks);
    return ranks;
}

}  // namespace

std::vector<GuildWarPersonalRank> PetGuildWar::personalRanks() const {
    std::vector<const Fighter*> sorted;
    for (const Fighter& fighter : _fighters) sorted.push_back(&fighter);
    rankHighestFirst(sorted, &Fighter::score);
    std::vector<GuildWarPersonalRank> ranks;
    for (const Fighter* fighter : sorted) {
        std::int64_t health = 0;
        if (!fighter->isOut) {
            for (const SimFighter& pet : campOf(*fighter).members) health += pet.member.hp_max;
        }
        ranks.push_back({.rank = static_cast<int>(ranks.size()) + 1,
                         .player_name = fighter->name,
                         .guild_name = fighter->guildName,
                         .score = fighter->score,
                         .vip_level = fighter->vip,
                         .all_pet_cur_hp = health});
    }
    return ranks;
}

std::vector<GuildWarGuildRank> PetGuildWar::guildRanks() const {
    std::vector<GuildWarGuildRank> ranks;
    for (const Fighter& fighter : _fighters) {
        auto found = std::ranges::find(ranks, fighter.guildName, &GuildWarGuildRank::guild_name);
        if (found == ranks.end()) found = ranks.insert(ranks.end(), {.guild_name = fighter.guildName});
        found->score += fighter.score;
        found->live_member += fighter.isOut ? 0 : 1;
    }
    rankHighestFirst(ranks, &GuildWarGuildRank::score);
    for (std::size_t i = 0; i < ranks.size(); ++i) ranks.at(i).rank = static_cast<int>(i) + 1;
    return ranks;
}

void PetGuildWar::onPersonalRanks(Session& session, const CS_PERSON_RANK_LIST&) {
    session.send(SC_PERSON_RANK_LIST{lastPlaceFirst(personalRanks())});
}

void PetGuildWar::onGuildRanks(Session& session, const CS_GUILD_RANK_LIST&) {
    session.send(SC_GUILD_RANK_LIST{lastPlaceFirst(guildRanks())});
}

void PetGuildWar::onOwnRanks(Session& session, const CS_MY_RANK_INFO&) {
    SC_MY_RANK_INFO own;
    const std::string& name = baseData(session).name;
    for (const GuildWarPersonalRank& rank : personalRanks()) {
        if (rank.player_name == name) own.personal = rank;
    }
    if (own.personal.player_name.empty()) own.personal.player_name = name;
    const auto guild = _server.topic<Guilds>().store().guildOf(session.character->id());
    if (guild) {
        own.guild.guild_name = guild->record.name;
        for (const GuildWarGuildRank& rank : guildRanks()) {
            if (rank.guild_name == guild->record.name) own.guild = rank;
        }
    }
    session.send(own);
}

void PetGuildWar::onMemberRanks(Session& session, const CS_SELF_GUILD_MEMBER_RANK&) {
    const std::string guildId = guildIdOf(session);
    std::vector<const Fighter*> sorted;
    for (const Fighter& fighter : _fighters) {
        if (!guildId.empty() && fighter.guildId == guildId) sorted.push_back(&fighter);
    }
    rankHighestFirst(sorted, &Fighter::score);
    SC_SELF_GUILD_MEMBER_RANK ranks;
    for (const Fighter* fighter : sorted) {
        ranks.ranks.push_back({.rank = static_cast<int>(ranks.ranks.size()) + 1,
                               .player_name = fighter->name,
                               .score = fighter->score,
                               .vip_level = fighter->vip,
                               .guild_job = fighter->guildJob});
    }
    ranks.ranks = lastPlaceFirst(std::move(ranks.ranks));
    session.send(ranks);
}

}  // namespace dev
