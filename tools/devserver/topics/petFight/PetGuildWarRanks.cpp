// The guild pet war's standings: every fighter by score with his pets' health, the guilds by their members' scores,
// a player's own places, and the awards of the places at the war's end. The lists go out last place first, the order
// in which the client reads them from the end, so that its first row is the first place.

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "devserver/server/Ranking.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/mail/Mail.h"
#include "devserver/topics/petFight/PetGuildWar.h"
#include "devserver/topics/session/Players.h"
#include "schema/pet_pvp.h"

namespace dev {

namespace {

// Places must be numbered before this call: it turns the rows around and leaves each row's rank as
// it was, so ranks 1, 2, 3 go out as 3, 2, 1.
template <class Rank>
std::vector<Rank> lastPlaceFirst(std::vector<Rank> ranks) {
    std::ranges::reverse(ranks);
    return ranks;
}

/// The awards of the band that holds the place; a band's first place is its highest.
template <class Rows>
std::vector<RewardRecord> bandAwards(const Rows& bands, int rank) {
    using Row = std::remove_cvref_t<decltype(*std::begin(bands))>;
    const auto band = bandOfRank(bands, rank, &Row::ranking_max, &Row::ranking_min);
    // A place outside all bands gives an empty list, which mailTo takes as no mail at all.
    return band ? band->ranking_award : std::vector<RewardRecord>{};
}

}  // namespace

// The list holds pointers into _fighters, so nothing may add or remove fighters while it is in
// use. The health is the sum of hp_max over a camp built afresh for the fighter, so it is full
// health and not what a bout left; one who is out shows 0.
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
        // The size is read before the row is added, so the first row gets 0 + 1 = 1. Equal scores
        // still get different, consecutive places.
        ranks.push_back({.rank = static_cast<int>(ranks.size()) + 1,
                         .player_name = fighter->name,
                         .guild_name = fighter->guildName,
                         .score = fighter->score,
                         .vip_level = fighter->vip,
                         .all_pet_cur_hp = health});
    }
    return ranks;
}

// Guilds are told apart by name here, not by id. A guild whose fighters are all out stays in the
// list with its score and live_member 0.
std::vector<GuildWarGuildRank> PetGuildWar::guildRanks() const {
    std::vector<GuildWarGuildRank> ranks;
    for (const Fighter& fighter : _fighters) {
        auto found = std::ranges::find(ranks, fighter.guildName, &GuildWarGuildRank::guild_name);
        // The insertion may move the rows in memory, so the iterator it returns has to replace the
        // old one before the sums below use it.
        if (found == ranks.end()) found = ranks.insert(ranks.end(), {.guild_name = fighter.guildName});
        found->score += fighter.score;
        found->live_member += fighter.isOut ? 0 : 1;
    }
    rankHighestFirst(ranks, &GuildWarGuildRank::score);
    for (std::size_t i = 0; i < ranks.size(); ++i) ranks.at(i).rank = static_cast<int>(i) + 1;
    return ranks;
}

// Mailing needs each fighter's id, so the fighters themselves are sorted here by the same rule as
// in personalRanks, which keeps the paid place equal to the shown one.
void PetGuildWar::payRankAwards() {
    std::map<std::string, int> guildPlaces;
    for (const GuildWarGuildRank& rank : guildRanks()) guildPlaces[rank.guild_name] = rank.rank;
    std::vector<const Fighter*> sorted;
    for (const Fighter& fighter : _fighters) sorted.push_back(&fighter);
    rankHighestFirst(sorted, &Fighter::score);
    for (std::size_t place = 0; place < sorted.size(); ++place) {
        const Fighter& fighter = *sorted.at(place);
        const int own = static_cast<int>(place) + 1;
        // The lookup cannot fail, because guildRanks makes a row for the guild name of every
        // fighter.
        const int guild = guildPlaces.at(fighter.guildName);
        mailTo(fighter.playerId, "帮派美人战个人排名奖励", fmt::format("你在帮派美人战中名列第{}名，奖励请查收。", own),
               bandAwards(conf(table::pet_war_person_award), own));
        mailTo(fighter.playerId, "帮派美人战帮派排名奖励",
               fmt::format("你的帮派在帮派美人战中名列第{}名，奖励请查收。", guild),
               bandAwards(conf(table::pet_war_guild_award), guild));
    }
}

void PetGuildWar::mailTo(const std::string& playerId, const std::string& title, const std::string& text,
                         const std::vector<RewardRecord>& awards) {
    const auto character = _server.characters().find(playerId);
    if (!character || awards.empty()) return;  // a generated member has no mailbox
    _server.topic<Mail>().send(*character, title, text, Mail::attachmentsOf(awards));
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
    // The player is found by name. If he has not signed up, no row matches and he gets a default
    // row with just his name filled in below.
    for (const GuildWarPersonalRank& rank : personalRanks()) {
        if (rank.player_name == name) own.personal = rank;
    }
    if (own.personal.player_name.empty()) own.personal.player_name = name;
    const auto guild = _server.topic<Guilds>().store().guildOf(session.character->id());
    if (guild) {
        // The name is set first so that a guild without fighters in the war is still named; a
        // matching row then replaces the whole record.
        own.guild.guild_name = guild->record.name;
        for (const GuildWarGuildRank& rank : guildRanks()) {
            if (rank.guild_name == guild->record.name) own.guild = rank;
        }
    }
    session.send(own);
}

// Places count within the guild alone: its best fighter is 1 even if he is 7th in the whole war.
void PetGuildWar::onMemberRanks(Session& session, const CS_SELF_GUILD_MEMBER_RANK&) {
    const std::string guildId = guildIdOf(session);
    std::vector<const Fighter*> sorted;
    for (const Fighter& fighter : _fighters) {
        // An empty guild id matches nobody, so a player without a guild is sent an empty list.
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
