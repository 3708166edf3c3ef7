/*
 * Shows one player what another has: his figures, gear, mount, wings and pets, and the short card
 * of his menu. recordsOf looks for the id among the characters first and the world's bots second,
 * and fills the same Records from either, so the handlers need not know which it was. A
 * character's records are read from his kept data; a bot's are made up from its looks, its level
 * and a seed of its id. Nothing is cached: each request builds the records anew and sends the part
 * it asked for.
 */
#include "devserver/topics/lookup/Lookups.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/forging/Strengthening.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/mount/Mounts.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/shop/Recharge.h"
#include "devserver/topics/world/BotStanding.h"
#include "devserver/topics/world/World.h"
#include "protocol/MountProtocol.h"
#include "protocol/PropsProtocol.h"
#include "schema/gemstone.h"
#include "schema/item_data.h"
#include "texts/lookOther.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/mount/model/constData/MountDefine.h"

namespace dev {
namespace {

using namespace AttributeConsts;
using MountDefine::MOUNT_TYPE::TYPE_XY;
using MountDefine::MOUNT_TYPE::TYPE_ZQ;

// Worn positions run from 1 to this number, and the item table's subtype is compared with them
// directly.
constexpr int WORN_POSITIONS = 8;
// Used as a divisor for bots, so their levels run from 0 to 14 and do not reach 15.
constexpr int MAX_STRENGTHENING = 15;
constexpr int LEVELS_PER_GEM_LEVEL = 20;
// A divisor too: a bot's pets show 0 to 5 used.
constexpr int PET_DANS = 6;

/// The kept strengthening levels above 0, by worn position.
std::vector<OfflineIntensifyRecord> intensifyOf(Character& character) {
    std::vector<OfflineIntensifyRecord> levels;
    for (const StrengthRecord& slot : character.kept<SC_EQUIP_STRENGTH>().list) {
        if (slot.str > 0) levels.push_back({.pos = slot.pos, .str = slot.str});
    }
    return levels;
}

// Positions without a stone are left out, so the list names only those that hold something.
std::vector<OfflineStoneRecord> stonesOf(Character& character) {
    std::vector<OfflineStoneRecord> stones;
    for (const GemPositionRecord& position : character.kept<SC_GEM_STONE_INFO>().list) {
        if (!position.stone_list.empty()) stones.push_back({.pos = position.pos, .stone_list = position.stone_list});
    }
    return stones;
}

/// For each worn position the player's equipment of the highest level the bot may wear.
std::vector<ItemRecord> botEquipment(const std::string& botId, int level) {
    // Item ids for a bot's gear, which no store holds. The factor of 10 leaves room for the
    // positions 1 to 8: a remainder of 123 gives 1230 and the ids 1231 to 1238, clear of those
    // that the next remainder gives. The same bot gets the same ids at every lookup of a run. More
    // than 9 positions would make neighbours overlap.
    const auto firstId = static_cast<std::int64_t>(std::hash<std::string>{}(botId) % 100'000) * 10;
    std::vector<ItemRecord> worn;
    for (int pos = 1; pos <= WORN_POSITIONS; ++pos) {
        Ptr<const ItemDataRow> best;
        for (const ItemDataRow& row : conf(table::item_data).rows()) {
            // Keeps player equipment made for this position whose least level the bot has reached.
            if (row.type != BagDefine::ItemType::PlayerEquip || row.subtype != pos || row.minlv > level) continue;
            // Only a strictly higher level replaces the choice, so among equals the first row of
            // the table wins, and a bot's gear does not change from one lookup to the next. A
            // position with no fitting row stays out of the list.
            if (!best || row.minlv > best->minlv) best = &row;
        }
        if (best) worn.push_back({.id = firstId + pos, .tid = best->id, .pos = pos});
    }
    return worn;
}

/// One gem on the weapon, of a level that grows with the bot's.
std::vector<OfflineStoneRecord> botStones(int level) {
    // Whole division, with 1 as the least: level 19 gives 0 and so 1, level 45 gives 2. Without
    // the floor a bot below level 20 would ask for a gem of level 0.
    const int gemLevel = std::max(1, level / LEVELS_PER_GEM_LEVEL);
    for (const GemstoneRow& row : conf(table::gemstone).rows()) {
        // The first row of that level is taken, whatever its kind. If the table has none, the bot
        // shows no gem at all.
        if (row.level == gemLevel) return {{.pos = 1, .stone_list = {row.id}}};
    }
    return {};
}

/// The figures the player's own character window shows, as the server holds them.
std::vector<AttrEntry> attributesOf(const PlayerBaseData& data) {
    // Pair the codes and fields by this table and not by their names: holy_ack goes out as
    // GOD_SUPPRESS, while HOLY_ATTACK carries sacred_attack. shield_max is sent under two codes,
    // and an absent shield_reduce_scale as 0.
    const std::pair<int, std::int64_t> figures[] = {{UPDATE_ATTACK, data.attack},
                                                    {UPDATE_DEFENSE, data.defense},
                                                    {UPDATE_MAX_HP, data.max_hp},
                                                    {UPDATE_HIT, data.hit},
                                                    {UPDATE_EVADE, data.evade},
                                                    {UPDATE_CRITICAL, data.critical},
                                                    {UPDATE_TENACITY, data.tenacity},
                                                    {UPDATE_CRITICAL_DAMAGE, data.critical_damage},
                                                    {UPDATE_DEEPEN_DAMAGE, data.deepen_damage},
                                                    {UPDATE_REDUCE_DAMAGE, data.reduce_damage},
                                                    {UPDATE_CRITICAL_REDUCE, data.critical_reduce},
                                                    {ICE_ACK, data.ice_ack},
                                                    {ICE_DEF, data.ice_def},
                                                    {FIRE_ACK, data.fire_ack},
                                                    {FIRE_DEF, data.fire_def},
                                                    {POISON_ACK, data.poison_ack},
                                                    {POISON_DEF, data.poison_def},
                                                    {THUNDER_ACK, data.thunder_ack},
                                                    {THUNDER_DEF, data.thunder_def},
                                                    {GOD_SUPPRESS, data.holy_ack},
                                                    {GOD_DEFENSE, data.holy_def},
                                                    {HOLY_ATTACK, data.sacred_attack},
                                                    {BLOCK_PROMT, data.resist_advance},
                                                    {SKILL_HIT, data.skill_hit},
                                                    {UPDATE_FIGHT_LEVEL, data.battle_lv},
                                                    {PLAYER_SHIELD, data.shield_max},
                                                    {UPDATE_MAX_SHIELD, data.shield_max},
                                                    {SHIELD_DEFEND_RATE, data.shield_reduce},
                                                    {SHIELD_REDUCE_SCALE, data.shield_reduce_scale.value_or(0)},
                                                    {SHIELD_RECOVERY_FIX, data.shield_recover_base},
                                                    {SHIELD_RECOVERY_RATE, data.shield_recover_pro}};
    std::vector<AttrEntry> entries;
    for (const auto& [type, value] : figures) entries.push_back({.type = type, .value = value});
    return entries;
}

}  // namespace

Lookups::Lookups(Server& server) : Topic(server) {
    server.on(this, &Lookups::onRequest);
    server.on(this, &Lookups::onAwakenLevel);
    server.on(this, &Lookups::onMenuCard);
}

// Characters come first, and they are found also when off line. Only an id that is no character's
// is looked for on the maps, and nullopt tells the caller that nobody has it.
std::optional<Lookups::Records> Lookups::recordsOf(const std::string& playerId) {
    if (const auto character = _server.characters().find(playerId)) return ofCharacter(*character);
    if (const auto bot = botOf(playerId)) return ofBot(*bot);
    return std::nullopt;
}

Ptr<Actor> Lookups::botOf(const std::string& playerId) const {
    const auto actor = _server.topic<World>().find(playerId);
    // The world's actors are not all players: one without a player record is no bot, and one with
    // a session is a real player. Both give nullptr, so a caller may read the player record of
    // what it gets without asking again.
    return actor && actor->as<MapPlayerRecord>() && !actor->session ? actor : nullptr;
}

// Everything is read from the looked-at character, on line or not; no session is needed. Mount and
// wings come through the same rideOf, told apart by the type and by the code under which their
// power is sent.
Lookups::Records Lookups::ofCharacter(Character& character) {
    const PlayerBaseData& data = baseData(character);
    Records records{.base = {.id = character.id(),
                             .name = data.name,
                             .level = data.level,
                             .flyup_times = data.flyup_times,
                             .flyup_level = data.flyup_level,
                             .fight = data.fight,
                             .vip = _server.topic<Recharge>().vipLevel(character),
                             .suffix = data.suffix_title_id,
                             .dress_id = data.dress,
                             .weapon = data.weapon,
                             .title = data.title_id,
                             .eq_str = Strengthening::suitLevel(character),
                             .intensify = intensifyOf(character),
                             .attr_list = attributesOf(data),
                             .stone_info = stonesOf(character),
                             .eq_item = Bag::items(character, Bag::WORN)},
                    .ride = rideOf(character, TYPE_ZQ, RIDE_FIGHT),
                    .wings = rideOf(character, TYPE_XY, WINGS_FIGHT),
                    .pets = PetStore::petsOf(character)};
    // Asked of the pets' owner, not of the one who looks: the viewer's own progress must not
    // change what he is shown of another.
    const int isReincarnationOpen = Progress::isOpen(character, FuncId::Pet_Reincarnation) ? 1 : 0;
    for (PetRecord& pet : records.pets) pet.is_open_reincarnation = isReincarnationOpen;
    return records;
}

// As the player's own mount or wing page shows it: the server's attributes of the kind, its power and pill caps.
RideInfoRecord Lookups::rideOf(Character& character, int type, int fightAttribute) {
    const Mounts& mounts = _server.topic<Mounts>();
    // Mount and wings are kept in the same record type, one for each kind, so the type has to be
    // given here as well as to the calls below.
    const SC_CONSUME_INFO& kept = character.kept<SC_CONSUME_INFO>(type);
    const SC_CONSUME_ATTR attributes = mounts.attributesOf(character, type);
    const auto [extraGrowth, extraAptitude] = mounts.extraPillCaps(character, type);
    RideInfoRecord ride{.step = kept.step,
                        .type = type,
                        .inner_num = kept.innerNum.value_or(0),
                        .apti_num = kept.aptiNum.value_or(0),
                        .add_inner_num = extraGrowth,
                        .add_apti_num = extraAptitude};
    for (const MountAttrRecord& attr : attributes.cur_attr)
        ride.attr_list.push_back({.type = attr.type, .value = attr.value});
    // The power has no field of its own in the record; it travels as one more attribute, under the
    // code for mount or wings that the caller passed in.
    ride.attr_list.push_back({.type = fightAttribute, .value = attributes.power});
    return ride;
}

// Needs an actor with a player record, which botOf has made sure of, as the record is read here
// without a check.
Lookups::Records Lookups::ofBot(Actor& bot) {
    const MapPlayerRecord& looks = *bot.as<MapPlayerRecord>();
    // The variety comes from the bot's id and not from fresh random numbers. Each of the separate
    // requests of one lookup builds all records again, and they have to agree on the same bot.
    const int seed = BotStanding::seedOf(bot.id);
    // Widened to 64 bits before the products below, to match the attribute values. A bot of level
    // 50 shows 50 * 40 = 2000 attack, 1250 defense and 20000 health.
    const std::int64_t level = looks.level;
    Records records{.base = {.id = bot.id,
                             .name = looks.name.value_or(""),
                             .level = looks.level,
                             .fight = looks.fight,
                             .vip = looks.vip,
                             .suffix = looks.suffix_title_id,
                             .dress_id = looks.dress,
                             .weapon = looks.weapon,
                             .title = looks.title_id,
                             .eq_str = seed % MAX_STRENGTHENING,
                             .attr_list = {{.type = UPDATE_ATTACK, .value = level * 40},
                                           {.type = UPDATE_DEFENSE, .value = level * 25},
                                           {.type = UPDATE_MAX_HP, .value = level * 400},
                                           {.type = UPDATE_CRITICAL_DAMAGE, .value = 5000}},
                             .stone_info = botStones(looks.level),
                             .eq_item = botEquipment(bot.id, looks.level)},
                    .ride = {.step = BotStanding::mountStep(bot.id),
                             .type = TYPE_ZQ,
                             .inner_num = seed % 5,
                             .apti_num = seed % 7,
                             .add_apti_num = 4,
                             .attr_list = {{.type = UPDATE_ATTACK, .value = 300}, {.type = RIDE_FIGHT, .value = 4000}}},
                    .wings = {.step = BotStanding::wingStep(bot.id),
                              .type = TYPE_XY,
                              .inner_num = seed % 4,
                              .attr_list = {{.type = UPDATE_CRITICAL_DAMAGE, .value = 1500},
                                            {.type = WINGS_FIGHT, .value = 3000}}}};
    records.pets = BotStanding::petsOf(bot.id, looks);
    // These two are set over what petsOf gave: all pets of one bot show the same number used, and
    // reincarnation counts as open whatever the bot's level.
    for (PetRecord& pet : records.pets) {
        pet.dan_used_num = seed % PET_DANS;
        pet.is_open_reincarnation = 1;
    }
    // Runs after the records are built, because it needs the equipment chosen there: only
    // positions with a piece get a level. Adding the position makes the pieces differ: a seed of
    // 20 gives position 3 the level 23 % 15 = 8 and position 4 the level 9.
    for (const ItemRecord& piece : records.base.eq_item)
        records.base.intensify.push_back({.pos = piece.pos, .str = (seed + piece.pos) % MAX_STRENGTHENING});
    return records;
}

void Lookups::onRequest(Session& session, const CS_REQUEST_OTHERS_INFO& request) {
    // A lookup asks four times; one closed to the player is refused once, at its first request.
    if (!Progress::isOpen(*session.character, FuncId::LookOther)) {
        if (request.kind == BASE) Progress::refusesClosed(session, FuncId::LookOther, CS_REQUEST_OTHERS_INFO::ID);
        return;
    }
    const auto records = recordsOf(request.player_id);
    if (!records) {
        // As with a closed lookup, only the first of the requests is refused, so the player reads
        // the message once and the others end in silence.
        if (request.kind == BASE) session.refuse(CS_REQUEST_OTHERS_INFO::ID, text::LookedPlayerUnknown);
        return;
    }
    switch (request.kind) {
        case BASE: return session.send(SC_RESPONSE_OFFLINE_INFO{.info = records->base});
        case RIDE: return session.send(SC_PLAYER_RIDE_INFO{.info = records->ride});
        case WINGS: return session.send(SC_PLAYER_WINGS_INFO{.info = records->wings});
        case PETS: return session.send(SC_PLAYER_PET_INFO{.list = records->pets});
        // A kind outside the four gets no answer.
        default: return;
    }
}

void Lookups::onAwakenLevel(Session& session, const CS_PET_AWAKEN_LV& request) {
    const auto records = recordsOf(request.player_id);
    // An unknown player ends the request without a word, while a known player without that pet is
    // answered with level 0.
    if (!records) return;
    const auto pet = std::ranges::find(records->pets, request.pet_id, &PetRecord::id);
    // The found pet points into records, which therefore has to live until the answer is built.
    session.send(SC_PET_AWAKEN_LV{.player_id = request.player_id,
                                  .pet_id = request.pet_id,
                                  .awaken_lv = pet == records->pets.end() ? 0 : pet->awaken_lv});
}

// From the character, or the bot of the world, or else from the guild's roll, which holds members that no map shows;
// the guild is the one the player belongs to now, with his rank in it.
std::optional<SC_PLAYER_PARTI_INFO> Lookups::menuCardOf(const std::string& playerId) {
    SC_PLAYER_PARTI_INFO card{.player_id = playerId};
    const auto show = [&card](const std::string& name, int avatar, int level) {
        card.name = name;
        card.head_icon = avatar;
        card.level = level;
    };
    // Looked up before the source is chosen, because the member serves twice: as the last source
    // of name, icon and level, and for the guild lines of a card from any source.
    const auto guild = _server.topic<Guilds>().store().guildOf(playerId);
    const auto member = guild ? guild->member(playerId) : nullptr;
    // Tried before the guild's roll, as the character holds the present values and the roll only a
    // copy of them.
    if (const auto character = _server.characters().find(playerId)) {
        const PlayerBaseData& data = baseData(*character);
        show(data.name, data.avatar, data.level);
    } else if (const auto bot = botOf(playerId)) {
        const MapPlayerRecord& looks = *bot->as<MapPlayerRecord>();
        show(looks.name.value_or(""), looks.avatar, looks.level);
    } else if (member) {
        show(member->player_name, member->player_avatar, member->player_level);
    } else {
        return std::nullopt;
    }
    // Without a membership the guild fields keep their defaults, and the card is sent all the
    // same.
    if (member) {
        card.guild_name = guild->record.name;
        card.guild_job = member->guild_job;
    }
    return card;
}

void Lookups::onMenuCard(Session& session, const CS_APPLY_PLAYER_PARTI_INFO& request) {
    // A request for one's own card is dropped without an answer.
    if (request.player_id == session.character->id()) return;
    const auto card = menuCardOf(request.player_id);
    if (!card) return session.refuse(CS_APPLY_PLAYER_PARTI_INFO::ID, text::LookedPlayerUnknown);
    session.send(*card);
}

}  // namespace dev
