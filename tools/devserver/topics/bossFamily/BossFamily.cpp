/*
 * Runs bosses that stand on floors, change owners as they are fought over, and pay the owner when
 * they fall. Each boss is alive with an actor or waiting behind a grave: the constructor and
 * update() call spawn(), and Combat's monsterGone leads through onGone() to die(), which pays,
 * resets the fight and sets the time of return. Wounds feed chooseOwner(), and update() repeats
 * that choice as players come, go and die. The boss table is shared by all players, while counts,
 * purchases, followed bosses and awards are kept with each character and reached through infoOf(),
 * which also starts his new day.
 */
#include "devserver/topics/bossFamily/BossFamily.h"

#include <algorithm>

#include "core/GameConsts.h"
#include "core/managers/ConfigManager.h"
#include "core/managers/SystemParam.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/growth/Treasure.h"
#include "devserver/topics/schedule/Hall.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/session/Purse.h"
#include "devserver/topics/shop/Recharge.h"
#include "devserver/topics/world/Bots.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/Monsters.h"
#include "devserver/topics/world/ReturnPoint.h"
#include "devserver/topics/world/WaysIn.h"
#include "params/bossFamily.h"
#include "schema/boss_family_buy_config.h"
#include "schema/boss_family_config.h"
#include "schema/function_open.h"
#include "schema/monster.h"
#include "schema/scene.h"
#include "texts/common.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/scene/model/consts/BattleConsts.h"

namespace dev {
namespace {

constexpr int FUNCTION = 64;
constexpr SystemParam<int> DAILY_TIMES{67};
constexpr int NO_PURCHASE_LEFT = 20006;
constexpr int LEVEL_TOO_LOW = 20000;
// How the messages write a boss without an owner. Inside Boss the owner is then an empty string,
// and the conversion is made where a record is filled.
constexpr std::string_view NOBODY = "0";
/// A kill pays a few of the boss's drops, and now and then one of its rare ones.
constexpr int DROPS_A_KILL = 2;
// Rolled once per paid kill, so a kill gives two common drops and, in about one of three, a rare
// one as a third.
constexpr double RARE_CHANCE = 0.35;
constexpr const char* DAY = "bossfamily.day";
const ReturnPoint FLOOR_RETURN{"bossfamily"};

/// The floors' maps in floor order: each run of rows on one map is a floor.
std::vector<int> floorMaps() {
    std::vector<int> maps;
    for (const BossFamilyConfigRow& row : ConfigManager::getBossFamilyConfig()) {
        // Only the previous row is compared, so a map's rows must stand together: rows on maps 7,
        // 7, 8 give floors 7 and 8, but 7, 8, 7 would give three floors.
        if (maps.empty() || maps.back() != row.map_id) maps.push_back(row.map_id);
    }
    return maps;
}

// Super bosses pay at any level. For the others the gap itself already counts as far: with a gap
// of 50, a level 100 boss stops paying at player level 150 and still pays at 149. A boss missing
// from the monster table is not held to be far below.
bool isFarBelow(const BossFamilyConfigRow& boss, int playerLevel) {
    if (boss.super_boss == 1) return false;
    const auto monster = conf(table::monster).find(boss.tid);
    return monster && playerLevel - monster->level >= ConfigManager::getSystemParam(param::BossLootLevelGap);
}

int openLevel() {
    const auto row = ConfigManager::getFunctionOpenCfg(FUNCTION);
    return row ? row->open_level : 0;
}

}  // namespace

BossFamily::BossFamily(Server& server) : Topic(server), _world(server.topic<World>()) {
    for (const BossFamilyConfigRow& row : ConfigManager::getBossFamilyConfig()) {
        // One boss per template id: the first row places it, and later rows with the same id are
        // passed over.
        if (_bosses.contains(row.tid)) continue;
        Boss& boss = _bosses[row.tid];
        boss.tid = row.tid;
        boss.mapId = row.map_id;
        boss.graveTid = row.gravestone_tid;
        // The map, the template and the home must be filled in before spawn(), which reads them to
        // place the actor.
        boss.home = _world.fromTable(row.map_id, row.pos_x, row.pos_y);
        spawn(boss);
    }
    Combat& combat = server.topic<Combat>();
    combat.wounded.connect({this, &BossFamily::onWounded});
    combat.monsterGone.connect({this, &BossFamily::onGone});
    combat.playerDying.connect({this, &BossFamily::onDying});
    _world.mapEntered.connect({this, &BossFamily::onMapEntered});
    server.topic<Days>().newDay.connect({this, [this](std::int64_t) { onNewDay(); }});
    server.on(this, &BossFamily::onEnter);
    server.on(this, &BossFamily::onLeaveFloor);
    server.on(this, &BossFamily::onBuy);
    server.on(this, &BossFamily::onFollow);
    addGmCommands();
    // Other players hunt on every floor, so bosses fall and change owners.
    if (server.options().bots > 0) {
        for (const int mapId : floorMaps()) server.topic<Bots>().addHunter(mapId);
    }
}

void BossFamily::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    // Goes through the client's own handler, so the level, escort and death checks apply to the
    // command as well.
    gm.add("首领之家", "进入首领之家第N层", "bossfloor 1",
           [this](Session& session, const Gm::Arguments& args) { onEnter(session, {.floor = args.get(0, 1)}); });
    gm.add("首领之家", "设置归属次数", "bosstimes 5", [this](Session& session, const Gm::Arguments& args) {
        infoOf(*session.character).times = args.get(0, 5);
        session.send(infoOf(*session.character));
    });
    gm.add("首领之家", "设置今日购买次数", "bossbuys 0", [this](Session& session, const Gm::Arguments& args) {
        // Kept from going below 0, because onBuy() takes this number plus one as the row of the
        // next purchase.
        infoOf(*session.character).buy_times = std::max(args.get(0, 0), 0);
        session.send(infoOf(*session.character));
    });
    gm.add("首领之家", "为自己击杀首领（模板编号，缺省为本层第一个）", "bosskill 540110",
           [this](Session& session, const Gm::Arguments& args) {
               const auto player = _world.actorOf(session);
               for (auto& [tid, boss] : _bosses) {
                   // Without an argument the first living boss on the player's map is taken; with
                   // one, the map does not matter. The return after the kill keeps it to a single
                   // boss.
                   const bool isAsked =
                       args.values.empty() ? player && boss.mapId == player->mapId : tid == args.get(0, 0);
                   if (isAsked && boss.isAlive()) return killFor(session, tid);
               }
           });
}

// Floors count from 1: with maps {7, 8}, floor 2 gives 8, while 0 and 3 both give 0, which stands
// for no floor.
int BossFamily::floorMap(int floor) {
    const auto maps = floorMaps();
    return floor >= 1 && floor <= std::ssize(maps) ? maps.at(static_cast<std::size_t>(floor - 1)) : 0;
}

bool BossFamily::isFloor(int mapId) {
    const auto maps = floorMaps();
    return std::ranges::find(maps, mapId) != maps.end();
}

void BossFamily::onCreate(Character& character) {
    infoOf(character);
}

// The daily reset happens on reading, so a player who was away at the change of day gets his when
// his record is next needed. Reading the kept record directly could show yesterday's counts. The
// followed bosses are not reset.
SC_BOSS_FAMILY_PLAYER_INFO& BossFamily::infoOf(Character& character) {
    auto& info = character.kept<SC_BOSS_FAMILY_PLAYER_INFO>();
    if (_server.topic<Days>().isNewDay(character, DAY)) {
        info.times = ConfigManager::getSystemParam(DAILY_TIMES);
        info.buy_times = 0;
        info.die_count = 0;
        info.award_list.clear();
    }
    return info;
}

void BossFamily::onEntry(Session& session) {
    session.send(bossList());
    session.send(infoOf(*session.character));
}

void BossFamily::onResume(Session& session) {
    // What the gap may have changed: the bosses fell or came back, and owners came and went on his floor.
    session.send(bossList());
    // Only the count is sent here, not the full record that onEntry() sends.
    session.send(SC_BOSS_FAMILY_PHYSICAL_UPDATE{.times = infoOf(*session.character).times});
    const auto player = _world.actorOf(session);
    if (!player || !isFloor(player->mapId)) return;
    SC_BOSS_AWARD_OWNER owners;
    for (const auto& [tid, boss] : _bosses) {
        // Bosses without an owner are listed as well, so that an ownership lost during the gap is
        // cleared on the client.
        if (boss.mapId == player->mapId) owners.list.push_back(ownerRecordOf(boss));
    }
    session.send(owners);
}

void BossFamily::onMapEntered(Session& session) {
    const auto player = _world.actorOf(session);
    if (!player) return;
    if (isFloor(player->mapId)) return onEntry(session);
    // On entering any other map, ownership ends at once. A move from one floor to another takes
    // the branch above, and update() finds a new owner for the boss left behind.
    giveUpOwnership(session);
}

// The floors count each player's deaths of the day, and the more he has died the longer he waits to revive.
void BossFamily::onDying(Actor& /*killer*/, Actor& dead, SC_PLAYER_DEAD& report) {
    if (!dead.session || !isFloor(dead.mapId)) return;
    SC_BOSS_FAMILY_PLAYER_INFO& info = infoOf(*dead.session->character);
    ++info.die_count;
    // The count already includes this death, so the first death of the day waits by a count of 1.
    report.relive_time = _server.wholeNow() + Combat::reviveWaitAfter(info.die_count);
    // Before the report of the death, so that the revival's window shows the new count.
    dead.session->send(info);
}

// Relies on the player's actor being on the new map already: isOnFloor() then fails for him and
// chooseOwner() passes him over. His damage and first strike stay with the boss, so he can own it
// again if he returns before it falls.
void BossFamily::giveUpOwnership(Session& session) {
    const std::string& self = session.character->id();
    bool owned = false;
    for (auto& [tid, boss] : _bosses) {
        if (boss.owner != self) continue;
        owned = true;
        chooseOwner(boss);
    }
    // The floor hears who owns its bosses now; the one who left is told on his own map, where his mark goes.
    if (owned) session.send(SC_BOSS_FAMILY_AWARD_OWNER_UPDATE{.player_id = self});
}

void BossFamily::onEnter(Session& session, const CS_ENTER_BOSS_FAMILY& request) {
    const int mapId = floorMap(request.floor);
    const auto scene = ConfigManager::getScene().find(mapId);
    if (!scene) return;
    // An escort goes its road on foot: a floor's way in would carry him off it, as a flight would.
    if (const auto refusal = wayInRefusal(_server, session, text::NotWhileEscorting))
        return session.refuse(CS_ENTER_BOSS_FAMILY::ID, *refusal);
    if (liesDead(_server, session)) return;
    const int level = baseData(session).level;
    // The stricter of the two levels decides and is the one named in the refusal: with the
    // function open at 30 and a floor from 50, a player of level 40 is refused and told 50.
    if (level < openLevel() || level < scene->min_level) {
        return session.refuse(CS_ENTER_BOSS_FAMILY::ID, LEVEL_TOO_LOW,
                              {std::to_string(std::max(openLevel(), scene->min_level))});
    }
    const auto player = _world.actorOf(session);
    // Remembered only when he comes from outside. Going from floor 1 to floor 2 keeps the earlier
    // place, or leaving would lead back to floor 1. It has to happen before the map changes, while
    // his actor still stands there.
    if (player && !isFloor(player->mapId)) FLOOR_RETURN.remember(_world, session, *player);
    _world.changeMap(session, mapId, _world.entranceOf(mapId));
}

void BossFamily::onLeaveFloor(Session& session, const CS_LEAVE_BOSS_FAMILY&) {
    // Only a floor's way out leads back; from elsewhere the request would carry the player off for nothing. The dead
    // take it once they have revived.
    if (isFloor(baseData(session).map_id) && !liesDead(_server, session)) FLOOR_RETURN.sendBack(_world, session);
}

void BossFamily::onBuy(Session& session, const CS_BUY_AWARD_PHYSICAL&) {
    if (Progress::refusesClosed(session, FUNCTION, CS_BUY_AWARD_PHYSICAL::ID)) return;
    auto& info = infoOf(*session.character);
    const auto& rows = ConfigManager::getBossFamilyBuyConfig();
    const int vip = _server.topic<Recharge>().vipLevel(*session.character);
    // The number of rows open to his VIP level is the day's limit, and the row numbered one past
    // his purchases gives the price. With rows asking for VIP 0, 0 and 3, a VIP 1 player may buy
    // twice; his third try is refused although a third row exists.
    const auto allowed = std::ranges::count_if(rows, [vip](const BossFamilyBuyRow& row) { return row.vip_lv <= vip; });
    const auto next = rows.find(info.buy_times + 1);
    const auto refuse = [&session] { session.refuse(CS_BUY_AWARD_PHYSICAL::ID, NO_PURCHASE_LEFT); };
    if (!next || info.buy_times >= allowed) return refuse();
    const Purse::Price price{AttributeConsts::UPDATE_GOLD, next->gold};
    // Payment comes before the counts, so a player short of gold loses neither a purchase nor
    // gains a kill.
    if (!_server.topic<Purse>().pay(session, {price}, {}, BagDefine::SourceType::GM))
        return session.refuse(CS_BUY_AWARD_PHYSICAL::ID, text::NotEnoughGold);
    ++info.times;
    ++info.buy_times;
    session.send(SC_BUY_AWARD_PHYSICAL{.times = info.times, .buy_times = info.buy_times});
}

void BossFamily::onFollow(Session& session, const CS_FOLLOW_BOSS& request) {
    constexpr int CANCEL = 0;
    constexpr int FOLLOW = 1;
    if (Progress::refusesClosed(session, FUNCTION, CS_FOLLOW_BOSS::ID)) return;
    if (request.tid == 0 || !_bosses.contains(request.tid)) return;
    if (request.operation != CANCEL && request.operation != FOLLOW) return;
    auto& followed = infoOf(*session.character).follow_list;
    // Erased first in both cases. For a cancel that is all; for a follow it keeps a boss from
    // being listed twice or taking a place from another: {1, 2, 3} and a follow of 1 give {2, 3,
    // 1}.
    std::erase(followed, request.tid);
    if (request.operation == FOLLOW) {
        if (std::ssize(followed) >= 3) followed.pop_back();
        followed.push_back(request.tid);
    }
    session.send(SC_FOLLOW_BOSS{.tid = request.tid, .operation = request.operation});
}

// The boss whose current actor this is, or null. The template id alone is not enough, as another
// monster may share it. Since die() empties the actor, a second monsterGone for the same fall
// finds no boss and pays nothing.
Ptr<BossFamily::Boss> BossFamily::bossOf(const Actor& actor) {
    const auto monster = const_cast<Actor&>(actor).as<MapMonsterRecord>();
    if (!monster) return nullptr;
    const auto found = _bosses.find(monster->tid);
    if (found == _bosses.end() || found->second.actor.get() != &actor) return nullptr;
    return &found->second;
}

void BossFamily::onWounded(Actor& caster, Actor& target, std::int64_t damage) {
    const auto boss = bossOf(target);
    if (!boss) return;
    // A player's pet strikes for its master.
    const std::string striker = caster.session ? caster.session->character->id() : caster.id;
    if (boss->firstStriker.empty()) boss->firstStriker = striker;
    // Keyed by the id under which isOnFloor() and nameOf() look the striker up in the world. Hits
    // by a player and his pet add up under one key.
    boss->damage[striker] += damage;
    chooseOwner(*boss);
}

// Alive, on the boss's map and in its common copy, 0. A striker who fails this keeps his damage
// but cannot own the boss for now.
bool BossFamily::isOnFloor(const std::string& actorId, int mapId) const {
    const auto actor = _world.find(actorId);
    return actor && actor->isAlive() && actor->mapId == mapId && actor->copy == 0;
}

// The first striker owns the boss whenever he is alive on its floor, however little he dealt;
// otherwise the one there who dealt most does. If A strikes first for 10, B deals 50 and C 80, A
// owns it. When A dies it passes to C, when C leaves to B, and when A is back to A.
void BossFamily::chooseOwner(Boss& boss) {
    const std::string before = boss.owner;
    if (!boss.firstStriker.empty() && isOnFloor(boss.firstStriker, boss.mapId)) {
        boss.owner = boss.firstStriker;
    } else {
        boss.owner.clear();
        std::int64_t most = 0;
        for (const auto& [striker, dealt] : boss.damage) {
            // Strictly more is needed, so a tie stays with the striker met first, and one who
            // dealt no damage cannot own the boss.
            if (dealt > most && isOnFloor(striker, boss.mapId)) {
                most = dealt;
                boss.owner = striker;
            }
        }
    }
    // This runs on each hit and again from update(), so the floor is told only of a real change.
    if (boss.owner != before) sendOwner(boss, before);
}

// Empty when the id belongs to no actor in the world or to one that is not a player.
std::string BossFamily::nameOf(const std::string& actorId) const {
    const auto actor = _world.find(actorId);
    const auto player = actor ? actor->as<MapPlayerRecord>() : nullptr;
    return player ? player->name.value_or(std::string()) : std::string();
}

BossAwardOwnerRecord BossFamily::ownerRecordOf(const Boss& boss) const {
    const bool owned = !boss.owner.empty();
    return {.tid = boss.tid,
            .award_owner = owned ? boss.owner : std::string(NOBODY),
            .award_owner_name = owned ? nameOf(boss.owner) : ""};
}

// To be called after boss.owner has changed, with the former owner in `before`. The floor first
// gets the boss's new state, then the former owner's mark is taken away, then the new owner's is
// set.
void BossFamily::sendOwner(const Boss& boss, const std::string& before) {
    const bool owned = !boss.owner.empty();
    toFloor(boss.mapId, SC_BOSS_AWARD_OWNER{.list = {ownerRecordOf(boss)}});
    if (!before.empty()) toFloor(boss.mapId, SC_BOSS_FAMILY_AWARD_OWNER_REMOVE{.player_id = before, .tid = boss.tid});
    if (!owned) return;
    SC_BOSS_FAMILY_AWARD_OWNER_UPDATE update{.player_id = boss.owner};
    for (const auto& [tid, other] : _bosses) {
        // The message carries everything he owns, not just this boss, so the list is gathered anew
        // each time.
        if (other.owner == boss.owner) update.boss_list.push_back(tid);
    }
    toFloor(boss.mapId, update);
}

void BossFamily::onGone(Actor& monster) {
    if (const auto boss = bossOf(monster)) die(*boss);
}

void BossFamily::killFor(Session& session, int tid) {
    const auto found = _bosses.find(tid);
    if (found == _bosses.end() || !found->second.isAlive()) return;
    Boss& boss = found->second;
    const std::string before = boss.owner;
    // The ownership is set by hand, past chooseOwner(), because die() pays whoever owns the boss
    // at that moment.
    boss.owner = session.character->id();
    sendOwner(boss, before);
    if (const auto actor = boss.actor.get()) {
        // The signal makes onGone() run die() as for a fall in battle, so the kill is recorded and
        // paid the same way. The actor is removed afterwards, since the listeners still need it;
        // the local pointer is used because die() empties boss.actor.
        _server.topic<Combat>().monsterGone.emit(*actor);
        _world.remove(*actor);
    }
}

// The order matters: the kill is recorded and paid while the owner and the actor's id are still
// known, then the fight is wiped for the next life, and the update to everyone goes last, when the
// record shows the boss as fallen with its time of return.
void BossFamily::die(Boss& boss) {
    const std::string killId = boss.actor ? boss.actor->id : _world.newId();
    const std::string killer = boss.owner;
    // Newest first, so the entry dropped beyond the limit is the oldest.
    boss.kills.push_front({.mon_id = killId,
                           .kill_time = _server.wholeNow(),
                           .killer_id = killer.empty() ? std::string(NOBODY) : killer,
                           .killer_name = nameOf(killer)});
    if (boss.kills.size() > KillsKept) boss.kills.pop_back();
    // An owner without a character or without a session still appears in the kill record but is
    // paid nothing.
    if (const auto character = _server.characters().find(killer)) {
        if (const auto session = _server.playerOf(character->id())) pay(*session, boss, killId);
    }
    boss.actor = nullptr;
    boss.refreshTime = _server.wholeNow() + RespawnSeconds;
    boss.firstStriker.clear();
    boss.damage.clear();
    // Taken out before sending, as sendOwner() reads the new owner from the boss; the floor thus
    // hears that nobody owns it.
    const std::string before = std::exchange(boss.owner, std::string());
    if (!before.empty()) sendOwner(boss, before);
    // The grave can't be attacked and does not respawn. It stands at the boss's home until spawn()
    // removes it.
    boss.grave = &_world.add(
        {.mapId = boss.mapId,
         .position = boss.home,
         .record = MapMonsterRecord{.tid = boss.graveTid, .type = BattleConsts::MONSTER_TYPE_GRAVE, .is_attacked = 0},
         .home = boss.home,
         .respawns = false});
    toEveryone(SC_BOSS_FAMILY_BOSS_UPDATE{.boss = recordOf(boss)});
}

// Gives the owner his drops for one of the day's counts. With none left he gets nothing, though
// the kill still stands in the record.
void BossFamily::pay(Session& session, Boss& boss, const std::string& killId) {
    auto& info = infoOf(*session.character);
    if (info.times <= 0) return;
    for (const BossFamilyConfigRow& config : ConfigManager::getBossFamilyConfig()) {
        if (config.tid != boss.tid) continue;
        // A common boss far below the killer's level gives him nothing, as his trace tells him, and costs no count.
        if (isFarBelow(config, baseData(session).level)) return;
        --info.times;
        session.send(SC_BOSS_FAMILY_PHYSICAL_UPDATE{.times = info.times});
        _server.topic<Treasure>().count(session, TrumpDefine::WayType::SGMoKu);
        Random& random = _server.random();
        std::vector<RewardRecord> drops;
        // Picks are independent, so both drops may be the same item. A boss with no common drops
        // can still give a rare one.
        for (int n = 0; n < DROPS_A_KILL && !config.award.empty(); ++n)
            drops.push_back({.tid = random.pick(config.award), .num = 1});
        const auto rare = rareDropsOf(config, baseData(session).sex);
        if (!rare.empty() && random.chance(RARE_CHANCE)) drops.push_back({.tid = random.pick(rare), .num = 1});
        const std::vector<std::int64_t> source{boss.mapId, static_cast<std::int64_t>(boss.home.x),
                                               static_cast<std::int64_t>(boss.home.y), boss.tid};
        _server.topic<Bag>().give(session, drops, BagDefine::SourceType::GM, source);
        BossKillAwardRecord award{.mon_id = killId, .mon_tid = boss.tid};
        for (const RewardRecord& drop : drops) award.items.push_back({.tid = drop.tid, .count = drop.num});
        // The day's awards are kept in the player's record, so they come with it on his next
        // entry, until the daily reset empties them.
        info.award_list.push_back(award);
        session.send(SC_KILL_BOSS_AWARD{.award = award});
        break;
    }
}

std::vector<int> BossFamily::rareDropsOf(const BossFamilyConfigRow& boss, int sex) const {
    // As the boss's drops show them: the rampage's own while it runs, and those of the killer's sex.
    std::vector<int> rare;
    const bool isRampage = _server.topic<Hall>().stateOf(PlayHallDefine::ActivityIdList::BossFamily) ==
                           PlayHallDefine::ActivityNoticeState::Start;
    if (isRampage) rare = boss.activity_award;
    // Any value other than SEX_MAN gets the female list.
    const auto& ofSex = sex == GameConsts::SEX_MAN ? boss.award_male : boss.award_female;
    rare.insert(rare.end(), ofSex.begin(), ofSex.end());
    return rare;
}

void BossFamily::spawn(Boss& boss) {
    if (const auto grave = boss.grave.get()) _world.remove(*grave);
    boss.grave = nullptr;
    Actor& actor = _server.topic<Monsters>().spawnOn(boss.mapId, boss.tid, boss.home);
    // The boss must not come back by itself: update() brings it back at refreshTime, together with
    // the removal of the grave and the news to all players.
    actor.respawns = false;
    boss.actor = &actor;
    boss.refreshTime = 0;
}

BossFamilyBossRecord BossFamily::recordOf(const Boss& boss) const {
    const auto actor = boss.actor.get();
    return {.tid = boss.tid,
            .is_live = boss.isAlive() ? 1 : 0,
            .refresh_time = boss.refreshTime,
            .hp = actor ? actor->hp : 0,
            .max_hp = actor ? actor->maxHp : Monsters::lifeOf(boss.tid),
            .kill_record_list = {boss.kills.begin(), boss.kills.end()}};
}

SC_BOSS_FAMILY_BOSS_LIST BossFamily::bossList() const {
    SC_BOSS_FAMILY_BOSS_LIST list;
    for (const auto& [tid, boss] : _bosses) list.list.push_back(recordOf(boss));
    return list;
}

void BossFamily::update(double dt) {
    for (auto& [tid, boss] : _bosses) {
        // Respawns are checked on every call, ahead of the interval below, so a boss returns as
        // soon as its time is reached.
        if (boss.isAlive() || _server.wholeNow() < boss.refreshTime) continue;
        spawn(boss);
        toEveryone(SC_BOSS_FAMILY_BOSS_UPDATE{.boss = recordOf(boss)});
    }
    if (!_hpInterval.passed(dt, 1)) return;
    sendBossHp();
    for (auto& [tid, boss] : _bosses) {
        // Deaths, departures and returns cause no wound, so the owner is chosen again here. A boss
        // nobody has struck yet has no candidates and is skipped.
        if (boss.isAlive() && !boss.damage.empty()) chooseOwner(boss);
    }
}

void BossFamily::sendBossHp() {
    // Grouped by map, so each floor gets one message with its own wounded bosses, and a floor with
    // none gets no message.
    std::map<int, SC_BOSS_FAMILY_BOSS_HP_UPDATE> byFloor;
    for (const auto& [tid, boss] : _bosses) {
        const auto actor = boss.actor.get();
        if (actor && actor->hp < actor->maxHp) byFloor[boss.mapId].list.push_back({.tid = tid, .hp = actor->hp});
    }
    for (const auto& [mapId, update] : byFloor) toFloor(mapId, update);
}

void BossFamily::onNewDay() {
    for (auto& [tid, boss] : _bosses) boss.kills.clear();
    toEveryone(SC_CLEAR_KILL_RECORD{});
    // infoOf() resets each online player's counts as it is called, so what he receives is already
    // the new day's record.
    for (const auto session : _server.players()) session->send(infoOf(*session->character));
}

}  // namespace dev
