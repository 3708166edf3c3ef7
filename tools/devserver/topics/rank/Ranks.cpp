/*
 * Ranks every stored character, bot and generated character by building their entries anew on each
 * request, so no sorted board is kept that could go stale. Each of them becomes one Ranked with an
 * entry per board, and a board picks its entry from each and sorts by rank_value. The list and
 * figure requests, and other rankings through the contenders, all start from the same gathering. A
 * periodic check condenses the ranked values into a text and, when it differs from the last, tells
 * players to ask again. The generated characters live in memory and come from a game master
 * command.
 */
#include "devserver/topics/rank/Ranks.h"

#include <algorithm>

#include <fmt/format.h>

#include "devserver/server/Ranking.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/mount/Mounts.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/shop/Recharge.h"
#include "devserver/topics/world/BotStanding.h"
#include "devserver/topics/world/FolkNames.h"
#include "devserver/topics/world/World.h"
#include "schema/mount_step.h"
#include "schema/pet_cfg.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/mount/model/constData/MountDefine.h"
#include "zelgame/rank/model/RankDefine.h"

namespace dev {
namespace {

using RankDefine::Board;

// Bots are gathered from these maps alone; one that stands elsewhere is not ranked.
constexpr int BOT_MAPS[] = {World::HOME_MAP, 102};
// The limit is on all generated characters together, not on those of one command.
constexpr int GENERATED_MOST = 10'000;

RankEntry entryOf(const std::string& id, const std::string& name, int level, int vip, int avatar,
                  const std::string& guild, int title) {
    return {.player_id = id,
            .player_name = name,
            .player_level = level,
            .player_vip = vip,
            .player_avatar = avatar,
            .guild_name = guild,
            .suffix_title_id = title};
}

// The entry is taken by value, so one base can serve for all boards of a character without a
// board's value leaking into another.
RankEntry with(RankEntry entry, std::int64_t value, int modelId = 0) {
    entry.rank_value = value;
    entry.model_id = modelId;
    return entry;
}

/// The entry of the pet board for the companion of the most fight power, none without companions.
std::optional<RankEntry> bestPetOf(const RankEntry& base, const std::vector<PetRecord>& pets) {
    // Of several pets with equal fight power the first in the list is taken.
    const auto best = std::ranges::max_element(
        pets, {}, [](const PetRecord& pet) { return PetStore::attributeOf(pet, AttributeConsts::PET_FIGHT); });
    if (best == pets.end()) return std::nullopt;
    RankEntry pet = with(base, PetStore::attributeOf(*best, AttributeConsts::PET_FIGHT), best->tid);
    pet.pet_id = best->id;
    pet.pet_name = best->name;
    pet.pet_color = best->star;
    pet.pet_reincarnation = best->reincarnation_count;
    return pet;
}

// The row count stands for the highest step. It is used as a divisor for generated characters, so
// the table must have rows.
int lastStep(const Table<MountStepRow>& steps) {
    return static_cast<int>(steps.rows().size());
}

}  // namespace

Ranks::Ranks(Server& server) : Topic(server) {
    server.on(this, &Ranks::onList);
    server.on(this, &Ranks::onFigure);
    addGmCommands();
}

// The fight and level entries carry the dress as their model, while the mount and wing entries
// keep model 0. The result points to the character rather than copying it, so it must not outlive
// the stored character.
Ranks::Ranked Ranks::rankedOf(Character& character) {
    const PlayerBaseData& data = baseData(character);
    const auto guild = _server.topic<Guilds>().store().guildOf(character.id());
    const RankEntry base = entryOf(character.id(), data.name, data.level, _server.topic<Recharge>().vipLevel(character),
                                   data.avatar, guild ? guild->record.name : "", data.suffix_title_id);
    Ranked ranked{
        .character = &character,
        .fight = with(base, data.fight, data.dress),
        .level = with(base, data.level, data.dress),
        .mount = with(base, Mounts::stepOf(character, MountDefine::MOUNT_TYPE::TYPE_ZQ)),
        .wing = with(base, Mounts::stepOf(character, MountDefine::MOUNT_TYPE::TYPE_XY)),
        .figure = {
            .cloth = data.dress, .ride = data.ride, .weapon = data.weapon, .wing = data.wing, .title = data.title_id}};
    // The flyup figures go only with the level entry and do not affect its place, since the board
    // sorts by rank_value, which is the level alone.
    ranked.level.flyup_times = data.flyup_times;
    ranked.level.flyup_level = data.flyup_level;
    ranked.pet = bestPetOf(base, PetStore::petsOf(character));
    return ranked;
}

// The actor must hold a MapPlayerRecord, which the caller checks first. The character pointer
// stays null, and that is how users of a Contender can tell that no stored character is behind it.
Ranks::Ranked Ranks::rankedOf(Actor& bot) {
    const MapPlayerRecord& looks = *bot.as<MapPlayerRecord>();
    const RankEntry base = entryOf(bot.id, looks.name.value_or(""), looks.level, looks.vip, looks.avatar,
                                   looks.guild_name, looks.suffix_title_id);
    Ranked ranked{.fight = with(base, looks.fight, looks.dress),
                  .level = with(base, looks.level, looks.dress),
                  .mount = with(base, BotStanding::mountStep(bot.id)),
                  .wing = with(base, BotStanding::wingStep(bot.id)),
                  .figure = {.cloth = looks.dress,
                             .ride = looks.ride,
                             .weapon = looks.weapon,
                             .wing = looks.wing,
                             .title = looks.title_id}};
    ranked.pet = bestPetOf(base, BotStanding::petsOf(bot.id, looks));
    return ranked;
}

// Everything follows from the number, so the same number gives the same character. Number 200 has
// level 1 + 200 % 150 = 51, sex 1, dress 11000, vip 200 % 7 = 4 and fight 51 * 900 + 200 % 97 =
// 45906.
Ranks::Ranked Ranks::generated(int number) {
    const std::string id = fmt::format("rank{}", number);
    const int level = 1 + number % 150;
    const int sex = 1 + number % 2;
    const int dress = 10'000 + 1000 * sex;
    const RankEntry base =
        entryOf(id, folkName(Folk::RANKED, number, sex), level, number % 7, sex == 2 ? 2001 : 1001, "", 0);
    const auto& petRows = conf(table::pet_cfg).rows();
    Ranked ranked{.fight = with(base, std::int64_t{level} * 900 + number % 97, dress),
                  .level = with(base, level, dress),
                  .mount = with(base, 1 + number % lastStep(conf(table::horse))),
                  .wing = with(base, 1 + number % lastStep(conf(table::wing_data))),
                  .figure = {.cloth = dress}};
    // Without pet rows the remainder below would divide by zero; the character then has no pet and
    // is missing from the pet board.
    if (!petRows.empty()) {
        const PetCfgRow& row = petRows[static_cast<std::size_t>(number) % petRows.size()];
        RankEntry pet = with(base, std::int64_t{level} * 500 + number % 89, row.id);
        pet.pet_id = id + "01";
        pet.pet_name = row.name;
        ranked.pet = pet;
    }
    return ranked;
}

std::vector<Ranks::Ranked> Ranks::everyone() {
    std::vector<Ranked> all = _generated;
    for (auto& [account, character] : _server.characters().byAccount()) all.push_back(rankedOf(character));
    for (const int mapId : BOT_MAPS) {
        for (const auto& actor : _server.topic<World>().actorsOn(mapId)) {
            // An actor with a session is a player, whose stored character was already added above;
            // taking him here would rank him twice.
            if (actor->as<MapPlayerRecord>() && !actor->session) all.push_back(rankedOf(*actor));
        }
    }
    return all;
}

std::vector<Ranks::Contender> Ranks::contenders() {
    std::vector<Contender> all;
    for (Ranked& ranked : everyone()) all.push_back({ranked.fight, ranked.figure, ranked.character});
    // The fight entry is the one handed on, so a contender's rank_value is his fight power.
    return all;
}

std::optional<Ranks::Contender> Ranks::contenderOf(const std::string& playerId) {
    for (Contender& contender : contenders()) {
        if (contender.entry.player_id == playerId) return std::move(contender);
    }
    return std::nullopt;
}

// An unknown board gives an empty list. Characters without a pet, a mount step or a wing step are
// left off that board instead of being listed with 0.
std::vector<RankEntry> Ranks::board(int boardId) {
    std::vector<RankEntry> entries;
    for (const Ranked& ranked : everyone()) {
        switch (boardId) {
            case Board::Fight: entries.push_back(ranked.fight); break;
            case Board::Level: entries.push_back(ranked.level); break;
            case Board::Girl:
                if (ranked.pet) entries.push_back(*ranked.pet);
                break;
            case Board::Mount:
                if (ranked.mount.rank_value > 0) entries.push_back(ranked.mount);
                break;
            case Board::Wing:
                if (ranked.wing.rank_value > 0) entries.push_back(ranked.wing);
                break;
            default: break;
        }
    }
    rankHighestFirst(entries, &RankEntry::rank_value);
    return entries;
}

void Ranks::onList(Session& session, const CS_RANK_LIST& request) {
    if (Progress::refusesClosed(session, FuncId::Rank, CS_RANK_LIST::ID)) return;
    if (!RankDefine::isBoard(request.rank_type)) return;
    std::vector<RankEntry> entries = board(request.rank_type);
    // The cut to 100 is lifted once at least 100 characters were generated: 150 entries with 20
    // generated ones go out as 100, but after "rankfill 200" the whole board is sent.
    if (entries.size() > LONGEST_LIST && _generated.size() < LONGEST_LIST) entries.resize(LONGEST_LIST);
    session.send(SC_RANK_LIST{.rank_type = request.rank_type, .list = std::move(entries)});
}

// An id that nobody ranked has gets no answer.
void Ranks::onFigure(Session& session, const CS_RANK_PLAYER_MODEL_DATA& request) {
    if (Progress::refusesClosed(session, FuncId::Rank, CS_RANK_PLAYER_MODEL_DATA::ID)) return;
    for (const Ranked& ranked : everyone()) {
        if (ranked.fight.player_id == request.player_id)
            return session.send(SC_RANK_PLAYER_MODEL_DATA{.player_id = request.player_id, .figure = ranked.figure});
    }
}

// The text holds only ids and ranked values, so a new name, guild or dress alone tells nobody. A
// missing pet counts as 0.
void Ranks::update(double) {
    if (_server.now() < _nextCheck) return;
    _nextCheck = _server.now() + TELL_AT_MOST_EVERY;
    std::string signature;
    for (const Ranked& ranked : everyone()) {
        signature +=
            fmt::format("{}:{}:{}:{}:{}:{};", ranked.fight.player_id, ranked.fight.rank_value, ranked.level.rank_value,
                        ranked.pet ? ranked.pet->rank_value : 0, ranked.mount.rank_value, ranked.wing.rank_value);
    }
    if (signature == _lastSignature) return;
    // The first text after the start is only remembered, as there is nothing earlier to compare it
    // with.
    const bool isFirst = _lastSignature.empty();
    _lastSignature = std::move(signature);
    if (isFirst) return;
    // Only those whose boards are open ask for them again.
    for (const auto& session : _server.players()) {
        if (Progress::isOpen(*session->character, FuncId::Rank)) session->send(SC_RANK_UPDATE{});
    }
}

void Ranks::addGmCommands() {
    _server.topic<Gm>().add(
        "排行榜", "添加上榜角色", "rankfill 200", [this](Session& session, const Gm::Arguments& arguments) {
            // With 9,900 generated already, a request for 200 adds 100. The total never passes the
            // limit, so the upper bound cannot fall below 0, which clamp requires.
            const int count =
                std::clamp(arguments.get(0, 200), 0, GENERATED_MOST - static_cast<int>(_generated.size()));
            // Numbering goes on from the current size, so ids do not repeat across commands.
            for (int index = 0; index < count; ++index)
                _generated.push_back(generated(static_cast<int>(_generated.size()) + 1));
            // Only the one who gave the command is told at once; others hear of it at the next
            // periodic check.
            session.send(SC_RANK_UPDATE{});
        });
}

}  // namespace dev
