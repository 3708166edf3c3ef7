/*
 * Runs one shared boss fight from start to payout. update() watches the hall's activity state and
 * calls beginBoss() when it starts and finish() when it stops with the boss still standing. In
 * between, onStart() plays an attack as a chain of simulated battles, adds the total to the
 * character's entry in _damage, takes it off _bossHp, and calls finish() itself when that reaches
 * zero. _damage is the one source for ranks and awards and stays readable until the next
 * beginBoss() clears it. Formation and cool-down live on the character, while boss, damage and
 * killer live in this topic.
 */
#include "devserver/topics/petDungeon/Dreamland.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "core/managers/SystemParam.h"
#include "core/utils/Time.h"
#include "devserver/server/Ranking.h"
#include "devserver/server/Rewards.h"
#include "devserver/topics/celebration/Counters.h"
#include "devserver/topics/mail/Mail.h"
#include "devserver/topics/pet/PetFitting.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/petFight/BattleCamps.h"
#include "devserver/topics/schedule/Hall.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Purse.h"
#include "devserver/topics/shop/Recharge.h"
#include "params/petDungeon.h"
#include "schema/activity_all.h"
#include "schema/monster.h"
#include "schema/pet_dungeon.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

namespace dev {
namespace {

constexpr int DREAM_ACTIVITY = PlayHallDefine::ActivityIdList::PetDreamland;
constexpr int DREAM_WON = 1;
constexpr int DREAM_TOP_TEN = 1;
constexpr int FULL_RANK = 2;
constexpr int DREAM_TOP_ROWS = 10;
constexpr int DREAM_BOSS_HP = 1;
constexpr int DREAM_CLEARED = 0;
constexpr int DREAM_REFUSED = 1;
constexpr std::int64_t SECONDS_PER_PRICE = 10;
/// Each dream stage broken raises the attack's damage by a tenth as a bonus.
constexpr std::int64_t BONUS_SHARE_PER_STAGE = 10;
// The damage credited for a stage is its monster's hp_max times this, so a monster of 1,000 hp
// gives 3,000.
constexpr std::int64_t DAMAGE_PER_HP_LOST = 3;
constexpr int DREAM_MONSTER_FIRST = 564001;
// The client's texts for refusals.
constexpr int DREAM_EMPTY_FORMATION = 18333;
constexpr int DREAM_NOT_IN_TIME = 34718;
constexpr int DREAM_COOLING = 34712;  // "{0}后可再次挑战", with the time left

// Holds the server time in whole seconds at which the character may attack again, not a duration;
// zero or a past time means no wait.
const char* const CD_END = "dreamland.cd";
const char* const OVER_MAIL_TITLE = "幻境首领奖励";
const char* const OVER_MAIL_TEXT = "幻境首领之战已经结束，这是你在伤害排名中的奖励，请查收。";

/// The award row for a place: a range that holds it, else the participation row.
int awardForRank(int rank) {
    int participation = 0;
    for (const PetDreamlandAwardRow& row : conf(table::pet_dreamland_award)) {
        if (row.ranking_min == 0) participation = row.ranking_award;
        // The row with ranking_min 0 is only remembered, so a range found later in the table still
        // wins over it. A row for 4 to 10 pays rank 7. Rank 0, or a rank past the last range, gets
        // the participation award, or 0 if the table has no such row.
        if (rank >= row.ranking_min && rank <= row.ranking_max && row.ranking_min > 0) return row.ranking_award;
    }
    return participation;
}

}  // namespace

Dreamland::Dreamland(Server& server) : Topic(server) {
    server.on(this, &Dreamland::onStart);
    server.on(this, &Dreamland::onFormation);
    server.on(this, &Dreamland::onRank);
    server.on(this, &Dreamland::onClearCd);
}

bool Dreamland::isRunning() const {
    return _server.topic<Hall>().stateOf(DREAM_ACTIVITY) == PlayHallDefine::ActivityNoticeState::Start;
}

// Acts only on the change between stopped and running, so each start resets the boss once. When
// the boss was killed during the activity, _over is already true and the stop pays nothing a
// second time. A server that comes up while the activity runs also begins a boss here, because
// _wasRunning starts false.
void Dreamland::update(double) {
    const bool running = isRunning();
    if (running && !_wasRunning) beginBoss();
    if (!running && _wasRunning && !_over) finish({});
    _wasRunning = running;
}

void Dreamland::beginBoss() {
    _bossHp = BossHp;
    _lastKiller.clear();
    _damage.clear();
    _over = false;
    broadcastHp();
}

// The formation is stored inside the character's kept update message. Callers get a reference, so
// writing through it changes what is kept.
std::vector<DreamlandFormationEntry>& Dreamland::formationOf(Character& character) {
    return character.kept<SC_DREAMLAND_FORMATION_UPDATE>().formation;
}

SC_PET_DREAMLAND_INFO Dreamland::infoFor(Character& character) {
    return {.boss_hp = _bossHp,
            .boss_hp_max = BossHp,
            .formation = formationOf(character),
            .fight_cd = character.number(CD_END),
            .last_kill_name = _lastKiller};
}

void Dreamland::onEntry(Session& session) {
    session.send(infoFor(*session.character));
}

void Dreamland::onFormation(Session& session, const CS_DREAMLAND_FORMATION_UPDATE& request) {
    std::vector<DreamlandFormationEntry> formation;
    const int open = openPositions(*session.character);
    for (const DreamlandFormationEntry& entry : request.formation) {
        // An entry that is not owned, is repeated or finds no open position is dropped without
        // refusing the request, and the order of the rest is kept. With three positions open, a
        // request of A, A, B, C, D keeps A, B, C. The reply carries the kept list, so the client
        // sees what was really accepted.
        const bool owned = PetStore::ownPet(session, entry.id) != nullptr;
        const bool twice = std::ranges::find(formation, entry.id, &DreamlandFormationEntry::id) != formation.end();
        if (owned && !twice && static_cast<int>(formation.size()) < open) formation.push_back(entry);
    }
    formationOf(*session.character) = formation;
    session.send(SC_DREAMLAND_FORMATION_UPDATE{formation});
}

void Dreamland::removePet(Session& session, const std::string& petId) {
    auto& formation = formationOf(*session.character);
    // Nothing is sent when the pet did not stand in the formation, so this can be called for any
    // pet that leaves.
    if (std::erase_if(formation, [&](const DreamlandFormationEntry& entry) { return entry.id == petId; }) == 0) return;
    session.send(SC_DREAMLAND_FORMATION_UPDATE{formation});
}

SimCamp Dreamland::enemyOf(int stage) const {
    // Stages count from 1, hence the minus one: stage 1 is monster 564001 and stage 7 is 564007.
    // fightStage() uses the same sum for the dress it reports, so the two must change together.
    const int monsterId = DREAM_MONSTER_FIRST + stage - 1;
    const auto monster = conf(table::monster).find(monsterId);
    const auto row = conf(table::pet_dreamland_config).find(stage);
    SimCamp camp{.playerName = row ? row->name : std::string()};
    camp.members.push_back(BattleCamps::ofMonster(monsterId, 4, monster ? monster->level : 30));
    return camp;
}

int Dreamland::openPositions(Character& character) {
    int open = 1;
    // Slots 1 to 6 are asked about and position 1 is free, which gives at most seven positions, as
    // many as there are stages. Open slots are counted, not their places: slots 1, 2 and 4 open
    // give four positions.
    for (int slot = 1; slot < Stages; ++slot) open += PetFitting::isSlotOpen(character, slot) ? 1 : 0;
    return open;
}

// Plays one link of the chain and tells onStart() how many pets it consumed. The pet at the
// position fights and all later ones sit on the bench; those that never came on are removed from
// the report again. Positions count from 1 while the vector counts from 0, so pets.at(position) is
// already the first substitute.
Dreamland::ChainLink Dreamland::fightStage(Character& character, const std::vector<PetRecord>& pets,
                                           std::size_t position) {
    const int stage = static_cast<int>(position);
    SimCamp mine{.playerName = baseData(character).name};
    mine.members.push_back(BattleCamps::ofPet(character, pets.at(position - 1), 4));
    for (std::size_t bench = position; bench < pets.size(); ++bench)
        mine.bench.push_back(BattleCamps::ofPet(character, pets.at(bench), 4));
    const SimCamp enemy = enemyOf(stage);
    ChainLink link{.report = BattleSimulator::fight(++_fights, mine, enemy)};
    // The report names only the pets that came on, so that the chain's pets follow one another in its reports.
    std::vector<int> entered;
    for (const BattleAction& action : link.report.action_list) {
        for (const BattleEntrance& entrance : action.entrance_member) entered.push_back(entrance.actor_id);
    }
    std::erase_if(link.report.attack_camp.substitutes,
                  [&](const BattleMember& member) { return std::ranges::find(entered, member.id) == entered.end(); });
    // Must follow the erasing above: the substitutes left are those that entered, and the starting
    // pet makes one more. Counting earlier would use up the whole bench and end the chain after
    // one battle.
    link.petsUsed = 1 + link.report.attack_camp.substitutes.size();
    const std::int64_t dealt = enemy.members.front().member.hp_max * DAMAGE_PER_HP_LOST;
    link.damage.enemy_damage = {
        .type = 2, .dress = DREAM_MONSTER_FIRST + stage - 1, .name = enemy.playerName, .damage = dealt};
    // Lists the pets that fought. At position 3 with two pets used these are indexes 2 and 3. The
    // damage is shared evenly with the remainder dropped: 3,000 among seven shows 428 each. The
    // boss is charged from enemy_damage instead, so the rounding costs nothing there.
    for (std::size_t pet = position - 1; pet < std::min(pets.size(), position - 1 + link.petsUsed); ++pet) {
        link.damage.pet_damage.push_back({.type = 1,
                                          .dress = pets.at(pet).dress,
                                          .name = pets.at(pet).name,
                                          .color = pets.at(pet).star,
                                          .damage = dealt / static_cast<std::int64_t>(link.petsUsed)});
    }
    return link;
}

void Dreamland::onStart(Session& session, const CS_DREAMLAND_START_FIGHT&) {
    Character& character = *session.character;
    if (!isRunning() || _bossHp <= 0) return session.refuse(CS_DREAMLAND_START_FIGHT::ID, DREAM_NOT_IN_TIME);
    if (_server.topic<Hall>().refusesBelowLevel(session, DREAM_ACTIVITY, CS_DREAMLAND_START_FIGHT::ID)) return;
    if (const std::int64_t left = character.number(CD_END) - _server.wholeNow(); left > 0)
        return session.refuse(CS_DREAMLAND_START_FIGHT::ID, DREAM_COOLING,
                              {Time::getRemainTime4(static_cast<double>(left))});
    // Pets are looked up afresh, and a formation entry with no owned pet is skipped. The pets
    // behind it move up a position and so meet an earlier stage.
    std::vector<PetRecord> pets;
    for (const DreamlandFormationEntry& entry : formationOf(character)) {
        if (const auto pet = PetStore::ownPet(session, entry.id)) pets.push_back(*pet);
    }
    if (pets.empty()) return session.refuse(CS_DREAMLAND_START_FIGHT::ID, DREAM_EMPTY_FORMATION);
    SC_FIGHT_INFO info;
    // The pet at each position faces the dream stage beside it; one that comes on for a fallen pet gives its own up.
    for (std::size_t position = 1; position <= pets.size() && position <= Stages;) {
        const ChainLink link = fightStage(character, pets, position);
        info.damage += link.damage.enemy_damage.damage;
        info.report_list.push_back(link.report);
        info.damage_list.push_back(link.damage);
        // Moves past all the pets used, and past the same number of stages. If the pet at position
        // 1 falls and the second one wins, the next battle is position 3 against stage 3, and
        // stage 2 is not fought. A lost battle ends the chain, but its damage has already been
        // added.
        position += link.petsUsed;
        if (link.report.result != DREAM_WON) break;
    }
    const auto broken = std::ranges::count(info.report_list, DREAM_WON, &PetBattleReport::result);
    // Multiplied before dividing so that whole numbers keep the share: 30,000 damage with three
    // battles won gives 30,000 * 3 / 10 = 9,000 extra, 39,000 in all.
    info.award_damage = info.damage * broken / BONUS_SHARE_PER_STAGE;
    const std::int64_t total = info.damage + info.award_damage;
    // The ranking gets the full total even when the boss has less hp left, while _bossHp stops at
    // zero. The rank read below already counts this attack because the damage is entered first.
    _damage[character.id()] += total;
    info.total_damage = _damage[character.id()];
    character.number(CD_END) = _server.wholeNow() + CooldownSeconds;
    info.fight_cd = character.number(CD_END);
    info.my_rank = rankOf(character.id()).rank;
    _bossHp = std::max<std::int64_t>(0, _bossHp - total);
    session.send(info);
    broadcastHp();
    if (_bossHp == 0) {
        // Set before finish(), which ends by sending every player the boss state with the killer's
        // name in it.
        _lastKiller = baseData(character).name;
        finish(character.id());
    }
}

DreamlandRankEntry Dreamland::entryOf(const std::string& characterId, int rank) const {
    DreamlandRankEntry entry{.rank = rank};
    const auto damage = _damage.find(characterId);
    if (damage != _damage.end()) entry.damage = damage->second;
    if (const auto character = _server.characters().find(characterId)) {
        entry.name = baseData(*character).name;
        entry.fight = _server.topic<Counters>().value(*character, CounterKind::FightPower);
        entry.vip = _server.topic<Recharge>().vipLevel(*character);
    }
    return entry;
}

std::vector<DreamlandRankEntry> Dreamland::ranking() const {
    std::vector<std::pair<std::string, std::int64_t>> order(_damage.begin(), _damage.end());
    rankHighestFirst(order, &std::pair<std::string, std::int64_t>::second);
    std::vector<DreamlandRankEntry> ranks;
    for (int rank = 1; const auto& [id, damage] : order) ranks.push_back(entryOf(id, rank++));
    return ranks;
}

// Sorts the damage anew on each call, so the place is current and nothing has to be updated after
// an attack.
DreamlandRankEntry Dreamland::rankOf(const std::string& characterId) const {
    std::vector<std::pair<std::string, std::int64_t>> order(_damage.begin(), _damage.end());
    rankHighestFirst(order, &std::pair<std::string, std::int64_t>::second);
    const auto place = std::ranges::find(order, characterId, &std::pair<std::string, std::int64_t>::first);
    // One not on the list is told his own name, fight and VIP level at place 0.
    return entryOf(characterId, place != order.end() ? static_cast<int>(place - order.begin()) + 1 : 0);
}

void Dreamland::onRank(Session& session, const CS_GET_DAMAGE_RANK&) {
    auto ranks = ranking();
    // Taken from the whole ranking before the list is cut, so a player in place 11 still gets his
    // own row with the top ten.
    const DreamlandRankEntry mine = rankOf(session.character->id());
    session.send(SC_DAMAGE_RANK{ranks, mine, FULL_RANK});
    if (ranks.size() > DREAM_TOP_ROWS) ranks.resize(DREAM_TOP_ROWS);
    session.send(SC_DAMAGE_RANK{ranks, mine, DREAM_TOP_TEN});
}

void Dreamland::onClearCd(Session& session, const CS_CLEAR_CD&) {
    Character& character = *session.character;
    const std::int64_t left = character.number(CD_END) - _server.wholeNow();
    // Once the boss has fallen or the time is over nothing waits behind a cool-down to be bought off.
    if (left <= 0 || !isRunning() || _bossHp <= 0) return session.send(SC_CLEAR_CD{DREAM_REFUSED});
    // Rounds up to whole blocks of ten seconds: 25 seconds left give (25 + 9) / 10 = 3 blocks, and
    // a single second costs one block.
    const std::int64_t price = (left + SECONDS_PER_PRICE - 1) / SECONDS_PER_PRICE *
                               ConfigManager::getSystemParam(param::DreamlandPricePerTenSeconds);
    if (!_server.topic<Purse>().pay(session, {{AttributeConsts::UPDATE_GOLD, price}}, {}, 0))
        return session.send(SC_CLEAR_CD{DREAM_REFUSED});
    character.number(CD_END) = 0;
    session.send(SC_CLEAR_CD{DREAM_CLEARED});
}

void Dreamland::broadcastHp() {
    for (const auto& session : _server.players()) session->send(SC_IMMEDIATE_VALUE_UPDATE{{{DREAM_BOSS_HP, _bossHp}}});
}

// Pays everyone in _damage, either at the kill with the killer's id or at the end of the activity
// with an empty one, when nobody gets the last-blow award. Setting _over first keeps update() from
// paying again. _damage is left as it stands, so ranks can still be asked for afterwards.
void Dreamland::finish(const std::string& killer) {
    _over = true;
    for (const auto& [id, damage] : _damage) {
        const DreamlandRankEntry mine = rankOf(id);
        const bool isKill = id == killer;
        auto awards = awardItems(awardForRank(mine.rank));
        if (isKill) {
            for (const RewardRecord& award : awardItems(ConfigManager::getSystemParam(param::DreamlandLastBlowAward)))
                awards.push_back(award);
        }
        const auto session = _server.playerOf(id);
        if (!session) {
            // One who fought and left before the end has his awards by mail.
            if (const auto character = _server.characters().find(id))
                _server.topic<Mail>().send(*character, OVER_MAIL_TITLE, OVER_MAIL_TEXT, Mail::attachmentsOf(awards));
            continue;
        }
        _server.topic<Purse>().pay(*session, {}, awards, 0);
        // The list here holds the place's award only; the last-blow award, already paid above, is
        // told through is_kill. The mail to an absent player attaches both.
        session->send(SC_OVER_AWARD{.my_rank = mine.rank,
                                    .total_damage = mine.damage,
                                    .award_list = awardItems(awardForRank(mine.rank)),
                                    .is_kill = isKill ? 1 : 0});
    }
    for (const auto& session : _server.players()) session->send(infoFor(*session->character));
}

}  // namespace dev
