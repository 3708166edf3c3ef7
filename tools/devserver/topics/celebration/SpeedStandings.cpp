// The speed ranks' lists: the players and bots by the race's measure, the pet boss's own ranking, and the guilds by
// the goddess defence's best stage; each race's list and the figures of those in it.

#include <algorithm>
#include <functional>
#include <map>

#include <fmt/format.h>

#include "core/utils/Time.h"
#include "devserver/topics/celebration/Counters.h"
#include "devserver/topics/celebration/SpeedRanks.h"
#include "devserver/topics/defendGoddess/GoddessDefence.h"
#include "devserver/topics/dup/StagePanels.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/petDungeon/PetBosses.h"
#include "devserver/topics/rank/Ranks.h"
#include "devserver/topics/schedule/Cycles.h"

namespace dev {
namespace {

// Applied after sorting, so whoever stands 51st or lower has no standing at all, and a search of
// the list for him finds nothing.
constexpr std::size_t SPEED_LIST_LENGTH = 50;
/// The guild list shows its first ten places, vacant ones too.
constexpr int GUILD_PLACES = 10;

// Mixing the race type into the hashed text gives one id unrelated numbers in different races. The
// standard promises equal hashes only within one run of the program, so nothing made from this may
// be stored and compared after a restart.
std::size_t seedOf(const std::string& id, int type) {
    return std::hash<std::string>{}(fmt::format("{}/speed/{}", id, type));
}

/// Seconds a bot or player took for its best run: steady from one request to the next.
std::int64_t timeTaken(const std::string& id, int type) {
    // The result runs from 240 to 839 seconds: a remainder of 0 gives 240, one of 599 gives 839.
    constexpr std::int64_t SHORTEST = 240;
    constexpr std::size_t SPREAD = 600;
    return SHORTEST + static_cast<std::int64_t>(seedOf(id, type) % SPREAD);
}

// The rank entry's value goes into the fight figure, not into the race's value. The place, both
// values and the target keep their defaults until the caller fills them in.
SpeedRankEntry entryOf(const RankEntry& who) {
    return {.player_id = who.player_id,
            .vip = who.player_vip,
            .player_name = who.player_name,
            .suffix_id = who.suffix_title_id,
            .fight = who.rank_value,
            .dress = who.model_id,
            .player_level = who.player_level,
            .guild_name = who.guild_name,
            .player_avatar = who.player_avatar};
}

}  // namespace

std::vector<SpeedRanks::Standing> SpeedRanks::standings(const Race& race) {
    std::vector<Standing> list = race.measure == "guildWave" ? guildStandings() : playerStandings(race);
    // The pet boss list arrives in its final order. Its value is the top stage, which need not
    // fall from place to place, so sorting by it could move holders off the places they hold.
    if (race.measure != "petBossStage") {
        // The higher value comes first, and between equal values the shorter time: 30 in 400
        // seconds stands before 30 in 500, and both before 29 in 250. Full ties keep the order in
        // which the list was built.
        std::ranges::stable_sort(list, [](const Standing& a, const Standing& b) {
            if (a.entry.value1 != b.entry.value1) return a.entry.value1 > b.entry.value1;
            return a.entry.value2 < b.entry.value2;
        });
    }
    if (list.size() > SPEED_LIST_LENGTH) list.resize(SPEED_LIST_LENGTH);
    // Places are numbered from 1 only once the order is final, and are never shared: two entries
    // with equal figures still get different ranks.
    for (std::size_t at = 0; at < list.size(); ++at) list.at(at).entry.rank = static_cast<int>(at) + 1;
    return list;
}

// The bots climb with each day of the cycle until the race's calc time, from which its standings stand still.
int SpeedRanks::botDaysOf(const Race& race) const {
    const auto running = _server.topic<Cycles>().running();
    if (!running) return 1 + _botDays;
    const std::int64_t calc = calcTime(race.type);
    // A calc time of 0 sets no limit, so the present counts. Otherwise the earlier of the two
    // does, which holds the day number still once the calc time has passed.
    const std::int64_t at = calc == 0 ? _server.wholeNow() : std::min(_server.wholeNow(), calc);
    // The added days come on top of the limited day number, so they lift the bots even after the
    // calc time.
    return Time::dayNumberSince(running->startTime, at) + _botDays;
}

std::vector<SpeedRanks::Standing> SpeedRanks::playerStandings(const Race& race) {
    const int days = botDaysOf(race);
    std::map<std::string, Ranks::Contender> byId;
    // Keyed by id for the pet boss lookup below. It also makes the other races build their lists
    // in id order, which is what decides full ties. Of two contenders with one id the first stays.
    for (auto& contender : _server.topic<Ranks>().contenders()) byId.emplace(contender.entry.player_id, contender);
    std::vector<Standing> list;
    if (race.measure == "petBossStage") {
        // The pet boss's own ranking: its order stands, and a challenge swaps real places.
        for (const PetBosses::Standing& boss : _server.topic<PetBosses>().standings()) {
            const auto found = byId.find(boss.playerId);
            Standing standing{.entry = {.player_id = boss.playerId, .player_name = boss.name}};
            // A boss holder who is not among the contenders keeps just the id and name set above,
            // and no character.
            if (found != byId.end()) {
                standing.entry = entryOf(found->second.entry);
                standing.character = found->second.character;
            }
            // Level and stage must be set after the contender's entry is copied in, since that
            // copy replaces the whole entry.
            standing.entry.player_level = boss.level;
            standing.entry.value1 = boss.topStage;
            list.push_back(std::move(standing));
        }
        return list;
    }
    for (auto& [id, contender] : byId) {
        Standing standing{.entry = entryOf(contender.entry), .character = contender.character};
        if (race.measure == "limitStage") {
            standing.entry.value1 = _server.topic<StagePanels>().limitStageOf(contender);
            standing.entry.value2 = timeTaken(id, race.type);
            // Whoever has no limit stage is left out of this race, while the races below list even
            // a value of 0.
            if (standing.entry.value1 == 0) continue;
        } else if (contender.character) {
            standing.entry.fight = _server.topic<Counters>().value(*contender.character, CounterKind::FightPower);
            standing.entry.value1 = ownValue(*contender.character, race);
        } else {
            // Each bot has a fixed daily step of 0 to 899, multiplied by the days: a step of 500
            // makes 1500 on day 3.
            standing.entry.value1 = static_cast<std::int64_t>(seedOf(id, race.type) % 900) * days;
        }
        standing.entry.target_value = race.target.value;
        list.push_back(std::move(standing));
    }
    return list;
}

std::vector<SpeedRanks::Standing> SpeedRanks::guildStandings() {
    std::map<std::string, Character*> characters;
    // The loop must bind by reference, because the addresses kept here have to be those of the
    // server's own characters and not of copies. Guild members are named by character id, hence
    // that key instead of the account.
    for (auto& [account, character] : _server.characters().byAccount()) characters[character.id()] = &character;
    std::vector<Standing> list;
    for (const Ptr<Guild>& guild : _server.topic<Guilds>().store().ranked()) {
        std::int64_t best = _server.topic<GoddessDefence>().bestStageOf(guild->record.id);
        Character* leader = nullptr;
        bool hasPlayers = false;
        for (const GuildMemberRecord& member : guild->members) {
            const auto found = characters.find(member.player_id);
            // Members without a character on the server are passed over; a guild with no other
            // kind counts as one of bots.
            if (found == characters.end()) continue;
            hasPlayers = true;
            if (member.player_id == guild->record.master_id) leader = found->second;
        }
        // A guild of bots alone never defends; it stands in the list with a stage of its own that grows by the day.
        if (best == 0 && !hasPlayers) best = static_cast<std::int64_t>(seedOf(guild->record.id, 7) % 8) + _botDays;
        // Each row is one player, the guild's master, as the player's own line below the list is the player.
        const GuildRecord& record = guild->record;
        // The time is seeded by the guild's id, so a new master does not change it. The character
        // stays null when the master is not found among the server's characters, and the row is
        // listed all the same.
        list.push_back({.entry = {.player_id = record.master_id,
                                  .vip = record.master_vip_lv,
                                  .player_name = record.master_name,
                                  .value1 = best,
                                  .value2 = timeTaken(record.id, 7),
                                  .fight = record.fight,
                                  .player_level = record.master_level,
                                  .guild_name = record.name,
                                  .player_avatar = record.master_avatar},
                        .character = leader,
                        .guildId = record.id});
    }
    return list;
}

bool SpeedRanks::isOwn(const Standing& standing, const Character& character) const {
    // Without a guild the match is by address, so a bot's null character never equals a player.
    if (standing.guildId.empty()) return standing.character == &character;
    const auto guild = _server.topic<Guilds>().store().guildOf(character.id());
    // Every member matches his guild's row, not just the master whose name it carries.
    return guild && guild->record.id == standing.guildId;
}

void SpeedRanks::onRank(Session& session, const CS_SPEED_RANK& request) {
    SC_SPEED_RANK reply{.rank_type = request.rank_type, .page = request.page};
    const Race* race = raceOf(request.rank_type);
    // An unknown race type is still answered, with an empty list.
    if (!race) return session.send(reply);
    Character& character = *session.character;
    for (const Standing& standing : standings(*race)) {
        if (isOwn(standing, character)) {
            reply.self_rank = standing.entry.rank;
            reply.self_value1 = standing.entry.value1;
            reply.self_value2 = standing.entry.value2;
        }
        reply.list.push_back(standing.entry);
    }
    // A player outside the list keeps rank 0 but still sees his own value; his second value stays
    // at its default.
    if (reply.self_rank == 0) reply.self_value1 = ownValue(character, *race);
    if (race->measure == "guildWave") {
        for (auto& entry : reply.list) {
            // Both ends of a bracket count, and high is the smaller number: high 2 and low 3 cover
            // places 2 and 3. A place outside all brackets keeps the target it had.
            const auto bracket = std::ranges::find_if(
                race->brackets, [&](const Bracket& b) { return entry.rank >= b.high && entry.rank <= b.low; });
            if (bracket != race->brackets.end()) entry.target_value = bracket->need;
        }
        // With 7 guilds listed, this adds vacant rows for places 8, 9 and 10. They come after the
        // targets are filled in, so they carry none.
        for (int place = static_cast<int>(reply.list.size()) + 1; place <= GUILD_PLACES; ++place) {
            reply.list.push_back({.player_id = "0", .rank = place});
        }
    }
    session.send(reply);
}

void SpeedRanks::onModel(Session& session, const CS_SPEED_RANK_MODEL& request) {
    const auto contender = _server.topic<Ranks>().contenderOf(request.player_id);
    // An id that is no contender's, such as the "0" of a vacant guild place, gets no reply.
    if (!contender) return;
    const RankFigureRecord& figure = contender->figure;
    session.send(SC_SPEED_RANK_MODEL{.player_id = request.player_id,
                                     .player_model = {.cloth = figure.cloth,
                                                      .ride = figure.ride,
                                                      .weapon = figure.weapon,
                                                      .wing = figure.wing,
                                                      .title = figure.title}});
}

}  // namespace dev
