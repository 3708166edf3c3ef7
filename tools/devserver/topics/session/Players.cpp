/*
 * Keeps the player's record: level, experience, currencies, fight figures and looks. Most changes
 * run through `set`, which stores the value, tells the client and then emits `attributeChanged`;
 * level and ordinary experience have their own path through `changeLevel`. Strength is never added
 * up in place: `strengthOf` works it out afresh from the level and whatever the `addBonuses`
 * listeners add, then `settleStrength` writes it silently before the record is sent on entry,
 * while `refreshStrength` tells each changed figure during play.
 */
#include "devserver/topics/session/Players.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "core/GameConsts.h"
#include "devserver/server/Amounts.h"
#include "devserver/topics/session/Accounts.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/web/WebApi.h"
#include "schema/flyup_data.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {
namespace {

using namespace AttributeConsts;

constexpr int WALKING_SPEED = 330;
constexpr int JUMP_CHARGES = 100;
constexpr int MAN_AVATAR = 1001;
constexpr int WOMAN_AVATAR = 2001;
constexpr int FIRST_WEAPON = 1300;
constexpr Strength FIRST_LEVEL{.hp = 1200, .attack = 60, .defense = 10};
constexpr Strength EACH_LEVEL{.hp = 160, .attack = 12, .defense = 4};

using Field = std::variant<int PlayerBaseData::*, std::int64_t PlayerBaseData::*>;

// Ties an attribute's id to the record's member that stores it, of either integer width. Level and
// experience are absent, so `get` gives 0 for them and `set` would send and emit a value without
// storing it.
constexpr std::pair<int, Field> STORED_ATTRIBUTES[] = {
    {UPDATE_HP, &PlayerBaseData::hp},
    {UPDATE_MAX_HP, &PlayerBaseData::max_hp},
    {UPDATE_ATTACK, &PlayerBaseData::attack},
    {UPDATE_DEFENSE, &PlayerBaseData::defense},
    {UPDATE_SHIELD, &PlayerBaseData::shield},
    {UPDATE_MAX_SHIELD, &PlayerBaseData::shield_max},
    {PLAYER_SHIELD_RATE, &PlayerBaseData::shield_pro},
    {UPDATE_FIGHT, &PlayerBaseData::fight},
    {UPDATE_ANGER, &PlayerBaseData::anger},
    {UPDATE_PK_MODE, &PlayerBaseData::pk_mode},
    {UPDATE_ATTRIB_CAMP, &PlayerBaseData::camp},
    {UPDATE_GOLD, &PlayerBaseData::gold},
    {UPDATE_BIND_GOLD, &PlayerBaseData::bind_gold},
    {UPDATE_COPPER, &PlayerBaseData::copper},
    {UPDATE_FAME, &PlayerBaseData::fame},
    {UPDATE_HONOR, &PlayerBaseData::honor},
    {UPDATE_ESSENCE, &PlayerBaseData::essence},
    {UPDATE_GUILD_DONATE, &PlayerBaseData::guild_donate},
    {UPDATE_TODAYGUILD_DONATE, &PlayerBaseData::daily_guild_donate},
    {PET_SKILL_CHIP, &PlayerBaseData::pet_xinfa_chip},
    {FEATS, &PlayerBaseData::feats},
    {FORCE_FEATS, &PlayerBaseData::force_feats},
    {SOUL, &PlayerBaseData::soul},
    {XIAN_LING, &PlayerBaseData::yaopool},
    {UPDATE_DAYPAY, &PlayerBaseData::day_pay},
    {UPDATE_NIMBUS, &PlayerBaseData::pet_skill_exp},
    {EQUIP_SKILL_EXP, &PlayerBaseData::pet_skill_equip_exp},
    {UPDATE_FLYUP_TIMES, &PlayerBaseData::flyup_times},
    {UPDATE_FLYUP_LEVEL, &PlayerBaseData::flyup_level},
    {UPDATE_FLYUP_LEVEL_EXP, &PlayerBaseData::flyup_exp},
    {UPDATE_FLYUP_LEVEL_MAX_EXP, &PlayerBaseData::flyup_max_exp},
    {UPDATE_TITLE, &PlayerBaseData::title_id},
    {FAME_TITLE_ID, &PlayerBaseData::suffix_title_id},
    {UPDATE_DRESS, &PlayerBaseData::dress},
    {UPDATE_ARMS_FIGURE, &PlayerBaseData::weapon},
    {UPDATE_RIDE_FIGURE, &PlayerBaseData::ride},
    {UPDATE_RIDE_STATE, &PlayerBaseData::ride_status},
    {UPDATE_WING_FIGURE, &PlayerBaseData::wing},
    {UPDATE_AVATER, &PlayerBaseData::avatar},
    {TARGET_AWAKEN_LV, &PlayerBaseData::target_awaken_lv},
    {FESTIVAL_SHOP_SCORE, &PlayerBaseData::festival_shop_score},
};

/// What money and the other stores of value that requests spend and gain are kept in.
constexpr int BALANCES[] = {UPDATE_GOLD,         UPDATE_BIND_GOLD,
                            UPDATE_COPPER,       UPDATE_FAME,
                            UPDATE_HONOR,        UPDATE_ESSENCE,
                            UPDATE_GUILD_DONATE, UPDATE_TODAYGUILD_DONATE,
                            PET_SKILL_CHIP,      FEATS,
                            FORCE_FEATS,         SOUL,
                            XIAN_LING,           UPDATE_DAYPAY,
                            UPDATE_NIMBUS,       EQUIP_SKILL_EXP,
                            FESTIVAL_SHOP_SCORE};

// The pointer leads into the static table, so it stays valid; null means that the record does not
// store the attribute.
Ptr<const Field> findField(int attribute) {
    for (const auto& [id, field] : STORED_ATTRIBUTES) {
        if (id == attribute) return &field;
    }
    return nullptr;
}

// The experience that one level takes, not the total since the first: 100 at level 1, 240 at level
// 2, 2800 at level 10.
std::int64_t expToLeave(std::int64_t level) {
    return 80 * level + 20 * level * level;
}

// Two points of health or shield count as one, a point of attack or defense as ten: the first
// level's 1200 health, 60 attack and 10 defense make 600 + 700 = 1300.
std::int64_t fightPowerOf(const Strength& strength) {
    return (strength.hp + strength.shield) / 2 + 10 * (strength.attack + strength.defense);
}

/// The shield that the player's shield percentage (ten-thousandths) makes of the shield his sources add.
std::int64_t raisedShield(std::int64_t shield, std::int64_t percentage) {
    // A shield of 500 with a percentage of 2500 becomes 625; a fraction is rounded down.
    return static_cast<std::int64_t>(std::floor(static_cast<double>(shield) * (1 + percentage / 10000.0)));
}

// The first level gains nothing, hence the minus one: level 30 has 29 gains, which make 5840
// health, 408 attack and 126 defense.
Strength strengthAtLevel(int level) {
    const int gained = level - 1;
    return {FIRST_LEVEL.hp + gained * EACH_LEVEL.hp, FIRST_LEVEL.attack + gained * EACH_LEVEL.attack,
            FIRST_LEVEL.defense + gained * EACH_LEVEL.defense};
}

}  // namespace

// Takes the maximum health's type, not the current health's, and ignores types that are no part of
// strength. The shield percentage is only summed here; `strengthOf` applies it.
void Strength::add(int type, std::int64_t value) {
    switch (type) {
        case UPDATE_ATTACK: attack += value; break;
        case UPDATE_DEFENSE: defense += value; break;
        case UPDATE_MAX_HP: hp += value; break;
        case PLAYER_SHIELD: shield += value; break;
        case PLAYER_SHIELD_RATE: shieldRate += value; break;
        default: break;
    }
}

void Strength::add(const std::vector<AttrEntry>& attrs) {
    for (const AttrEntry& attr : attrs) add(attr.type, attr.value);
}

int starterDressOf(int sex) {
    constexpr int MAN_DRESS = 1001;
    constexpr int WOMAN_DRESS = 1101;
    return sex == GameConsts::SEX_WOMAN ? WOMAN_DRESS : MAN_DRESS;
}

Players::Players(Server& server) : Topic(server) {
    addGmCommands();
}

void Players::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    // Without a number the command sets level 1; `changeLevel` keeps one out of range within the
    // limits.
    gm.add("角色", "设置等级", "level 30",
           [this](Session& session, const auto& arguments) { setLevel(session, arguments.get(0, 1)); });
    gm.add("角色", "增加经验", "exp 1000",
           [this](Session& session, const auto& arguments) { addExp(session, arguments.get(0, 0)); });
    const auto addCurrency = [&](const char* description, const char* example, int attribute) {
        gm.add("角色", description, example, [this, attribute](Session& session, const auto& arguments) {
            // A negative number takes away, down to 0 at the lowest.
            add(session, attribute, arguments.get(0, 0));
        });
    };
    addCurrency("增加元宝", "gold 10000", UPDATE_GOLD);
    addCurrency("增加绑元", "bindgold 10000", UPDATE_BIND_GOLD);
    addCurrency("增加铜钱", "copper 1000000", UPDATE_COPPER);
    for (const char* line : {"level 300", "gold 100000", "bindgold 100000", "copper 10000000"}) gm.addToAll(line);
    gm.add("连接", "踢下线", "kick 2", [this](Session& session, const auto& arguments) {
        _server.topic<Accounts>().kick(session, arguments.get(0, 0));
    });
    gm.add("连接", "断开连接", "cut", [this](Session& session, const auto&) { _server.close(session); });
}

int Players::starterAvatar(int sex) {
    return sex == GameConsts::SEX_WOMAN ? WOMAN_AVATAR : MAN_AVATAR;
}

void Players::onCreate(Character& character) {
    PlayerBaseData& data = baseData(character);
    const bool isWoman = data.sex == GameConsts::SEX_WOMAN;
    // A sex other than the woman's constant is stored as the man's, so the dress and avatar below
    // agree with the record; the job always equals the sex.
    data.sex = data.job = isWoman ? GameConsts::SEX_WOMAN : GameConsts::SEX_MAN;
    data.dress = starterDressOf(data.sex);
    data.avatar = starterAvatar(data.sex);
    data.weapon = FIRST_WEAPON;
    data.level = 1;
    data.max_exp = expToLeave(data.level);
    data.speed = WALKING_SPEED;
    data.flash = JUMP_CHARGES;
    data.gm = 1;
    // Health starts equal to its maximum, which `settleStrength` reads as full, so bonuses present
    // at the first entry fill it up as well.
    data.hp = data.max_hp = FIRST_LEVEL.hp;
    data.attack = FIRST_LEVEL.attack;
    data.defense = FIRST_LEVEL.defense;
    data.fight = fightPowerOf(FIRST_LEVEL);
}

// What the sources add is worked out again before the record goes out, so that it holds what was earned while the
// figures were last told: a title of a new character, a dress of the other sex after a change.
void Players::onEntry(Session& session) {
    settleStrength(*session.character);
    // Every character is of this server, which the cross-server modes tell apart from the others.
    baseData(*session.character).master_serverid = SERVER_ID;
    session.send(session.character->kept<SC_PLAYER_BASEDATA>());
}

void Players::onResume(Session& session) {
    // Sends the balances whether they changed or not. `addWhileAway` tells the client nothing, so
    // a balance it changed reaches a resuming client here.
    SC_PLAYER_UPDATE64_ATTR balances;
    for (const int attribute : BALANCES) balances.attrs.push_back({attribute, get(session, attribute)});
    session.send(balances);
}

std::int64_t Players::get(Session& session, int attribute) const {
    return get(*session.character, attribute);
}

std::int64_t Players::get(Character& character, int attribute) const {
    const auto field = findField(attribute);
    if (!field) return 0;
    return std::visit([&](auto member) -> std::int64_t { return baseData(character).*member; }, *field);
}

// Changes the record alone, for a character who may have no session: no packet goes out and
// `attributeChanged` is not emitted. The result is kept from falling below 0, and an attribute
// that the record does not store is ignored.
void Players::addWhileAway(Character& character, int attribute, std::int64_t amount) {
    if (const auto field = findField(attribute)) {
        const std::int64_t value = std::max<std::int64_t>(0, cappedSum(get(character, attribute), amount));
        std::visit([&]<class T>(T PlayerBaseData::* member) { baseData(character).*member = static_cast<T>(value); },
                   *field);
    }
}

void Players::set(Session& session, int attribute, std::int64_t value) {
    if (const auto field = findField(attribute)) {
        // An unchanged stored value ends here, without packet or signal. An attribute without a
        // field is not compared, so it is sent and emitted each time.
        if (get(session, attribute) == value) return;
        std::visit([&]<class T>(T PlayerBaseData::* member) { baseData(session).*member = static_cast<T>(value); },
                   *field);
    }
    session.send(SC_PLAYER_UPDATE64_ATTR{{{attribute, value}}});
    attributeChanged.emit(session, attribute, value);
}

void Players::add(Session& session, int attribute, std::int64_t amount) {
    set(session, attribute, std::max<std::int64_t>(0, cappedSum(get(session, attribute), amount)));
}

void Players::addExp(Session& session, std::int64_t gain, int source) {
    if (gain <= 0) return;
    PlayerBaseData& data = baseData(session);
    // After the first fly-up, experience goes to the stage's levels and the ordinary level stays
    // as it is.
    if (data.flyup_times > 0) {
        addFlyupExp(session, gain);
    } else {
        int level = data.level;
        std::int64_t exp = cappedSum(data.exp, gain);
        // One gain can cross several levels: 500 at level 1 with no experience pays 100, then 240,
        // and stops at level 3 with 160 of 420.
        for (; level < HIGHEST_LEVEL && exp >= expToLeave(level); ++level) exp -= expToLeave(level);
        // The flag covers the whole of `changeLevel`, including the signals it emits, and does not
        // rise for a level set by `setLevel`.
        _isEarning = true;
        changeLevel(session, level);
        _isEarning = false;
        // Comes after `changeLevel`, which has put the new level's maximum in place. The cap
        // matters at the highest level, where the loop stops taking experience off.
        data.exp = std::min(exp, data.max_exp);
    }
    // The client takes both amounts from this packet.
    session.send(SC_PLAYER_EXP{.source = source, .exp = data.exp, .gain = gain, .flyup_exp = data.flyup_exp});
}

// A fly-up stage's levels go up to its highest, whose experience stops one short of a maximum that cannot be reached.
void Players::addFlyupExp(Session& session, std::int64_t gain) {
    const PlayerBaseData& data = baseData(session);
    const auto stage = ConfigManager::getFlyupLevelCfg(data.flyup_times);
    // Without a row for the stage the present level counts as the highest, so experience can grow
    // but the level cannot.
    const int highest = stage ? stage->max_flyup_level : data.flyup_level;
    // A level still at 0 counts as 1.
    int level = std::max(data.flyup_level, 1);
    std::int64_t exp = cappedSum(data.flyup_exp, gain);
    for (; level < highest && exp >= expToLeave(level); ++level) exp -= expToLeave(level);
    // If level 1 is the highest, experience stops at 99 of 100.
    if (level >= highest) exp = std::min(exp, expToLeave(level) - 1);
    setFlyupLevel(session, level, exp);
}

// The maximum goes first and the experience last, so listeners to the experience find the level
// and maximum it belongs to. Values that stay the same are not sent.
void Players::setFlyupLevel(Session& session, int level, std::int64_t exp) {
    set(session, UPDATE_FLYUP_LEVEL_MAX_EXP, expToLeave(level));
    set(session, UPDATE_FLYUP_LEVEL, level);
    set(session, UPDATE_FLYUP_LEVEL_EXP, exp);
}

void Players::startFlyupStage(Session& session) {
    setFlyupLevel(session, 1, 0);
}

// Does nothing when the level, once clamped, is the present one. Experience is kept but cut to the
// new maximum: 1000 taken down to level 2 becomes 240.
void Players::setLevel(Session& session, int level) {
    if (!changeLevel(session, level)) return;
    PlayerBaseData& data = baseData(session);
    data.exp = std::min(data.exp, data.max_exp);
    session.send(SC_PLAYER_UPDATE64_ATTR{{{UPDATE_EXP, data.exp}}});
}

// Returns whether the level changed. It leaves `exp` alone, so the caller must fit it to the new
// `max_exp`, as `addExp` and `setLevel` do.
bool Players::changeLevel(Session& session, int level) {
    PlayerBaseData& data = baseData(session);
    level = std::clamp(level, 1, HIGHEST_LEVEL);
    if (level == data.level) return false;
    data.level = level;
    data.max_exp = expToLeave(level);
    session.send(SC_PLAYER_LEVELUP{level, data.max_exp});
    // Told before the strength it brings: the health told first would carry the level unseen into what others see.
    attributeChanged.emit(session, UPDATE_LEVEL, level);
    refreshStrength(session);
    // A level change in either direction fills the health up, except for a player at 0, who is not
    // revived by it. The maximum must be refreshed first.
    if (data.hp > 0) set(session, UPDATE_HP, data.max_hp);
    levelChanged.emit(session);
    return true;
}

// Listeners add their share to the same `strength`. The shield is raised once, after all of them,
// so the percentage covers every source's shield.
Strength Players::strengthOf(Character& character) const {
    Strength strength = strengthAtLevel(baseData(character).level);
    addBonuses.emit(character, strength);
    strength.shield = raisedShield(strength.shield, strength.shieldRate);
    return strength;
}

void Players::settleStrength(Character& character) const {
    const Strength strength = strengthOf(character);
    PlayerBaseData& data = baseData(character);
    // Full health stays full when the maximum changes, while a wounded player keeps his health up
    // to the new maximum: with a maximum going from 1200 to 1500, 1200 becomes 1500 but 900 stays
    // 900. The old maximum is needed for this, so it is overwritten afterwards.
    data.hp = data.hp == data.max_hp ? strength.hp : std::min(data.hp, strength.hp);
    data.max_hp = strength.hp;
    data.attack = strength.attack;
    data.defense = strength.defense;
    data.shield = data.shield_max = strength.shield;
    data.shield_pro = strength.shieldRate;
    data.fight = fightPowerOf(strength);
}

// The fight power of the level alone, without bonuses: 2920 + 5340 = 8260 at level 30.
std::int64_t Players::fightAtLevel(int level) {
    return fightPowerOf(strengthAtLevel(level));
}

// To be called when something that `addBonuses` counts has changed. Unlike `settleStrength` it
// goes through `set`, so only differing figures are sent and emitted, and it lowers health to a
// smaller maximum but never raises it. The shield is filled to its maximum.
void Players::refreshStrength(Session& session) {
    const Strength strength = strengthOf(*session.character);
    set(session, UPDATE_MAX_HP, strength.hp);
    set(session, UPDATE_HP, std::min(baseData(session).hp, strength.hp));
    set(session, UPDATE_ATTACK, strength.attack);
    set(session, UPDATE_DEFENSE, strength.defense);
    set(session, PLAYER_SHIELD_RATE, strength.shieldRate);
    set(session, UPDATE_MAX_SHIELD, strength.shield);
    set(session, UPDATE_SHIELD, strength.shield);
    set(session, UPDATE_FIGHT, fightPowerOf(strength));
}

}  // namespace dev
