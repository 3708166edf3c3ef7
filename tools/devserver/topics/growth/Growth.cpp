/*
 * Raises a character's soul, fly-up points and holy shields, each from its own kept record. A
 * handler checks the request, takes the materials, changes the record, answers the client and then
 * has Players refresh the strength. The handlers do not add attributes to the player themselves:
 * addBonuses works them out from the kept records when Players raises its signal, so a changed
 * record needs a refresh to take effect. Fly-up points lead on to onFlyupBreak, which opens the
 * next level's points, and shield levels alternate with breaks through mustBreak.
 */
#include "devserver/topics/growth/Growth.h"

#include <algorithm>
#include <string>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/dup/StagePanels.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/shop/Shop.h"
#include "platform/base/Numbers.h"
#include "protocol/CharacterProtocol.h"
#include "protocol/PetProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "schema/aegis.h"
#include "schema/fight_formula.h"
#include "schema/flyup_data.h"
#include "schema/flyup_upgrade_data.h"
#include "schema/item_data.h"
#include "schema/soul_data.h"
#include "texts/common.h"
#include "texts/growth.h"
#include "texts/holyShield.h"
#include "zelgame/character/model/FlyupGains.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/character/model/constData/FlyupDefine.h"
#include "zelgame/common/LevelRequirement.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/holyShield/model/ShieldSteps.h"
#include "zelgame/holyShield/model/constData/HolyShieldDefine.h"

namespace dev {
namespace {

// Result code shared by the shield upgrade, break and star replies. The enums in those handlers
// start at 2 to leave room for it.
constexpr int SHIELD_NOT_ACTIVE = 1;
constexpr int MATERIAL_GRANT = 999;
/// More experience than the levels of a fly-up stage take.
constexpr std::int64_t FILLS_A_FLYUP_STAGE = 1'000'000'000'000;

// Gives a pointer to the first match inside the container, or null. It goes stale when the
// container grows.
template <class Records, class Test>
auto findRecord(Records& records, Test test) {
    const auto found = std::find_if(records.begin(), records.end(), test);
    return Ptr{found == records.end() ? nullptr : &*found};
}

SC_SOUL_DATA& soulOf(Session& session) {
    auto& soul = session.character->kept<SC_SOUL_DATA>();
    // Lifts a step below the first one to the first and stores it, so a character who has never
    // refined a soul finds a row in the soul table.
    soul.step = std::max(soul.step, CharacterDefine::SoulMinStepIndex);
    return soul;
}

/// Adds the gains of that star, 0 being the step's completion, and gives their fight power.
std::int64_t addSoulGains(std::vector<AttrEntry>& totals, const std::vector<SoulGain>& gains, int star) {
    double fight = 0;
    for (const SoulGain& gain : gains) {
        // The caller passes the star count as it stands after the raise: 3 picks the gains of the
        // third star.
        if (gain.sp_num != star) continue;
        // Each type has one entry in the totals: gains of 10 and then 5 end as a single 15.
        const auto total = findRecord(totals, [&](const AttrEntry& entry) { return entry.type == gain.type; });
        (total ? *total : totals.emplace_back(AttrEntry{.type = gain.type})).value += gain.base;
        // A type without a weight still adds its attribute but no fight power. With a weight of
        // 0.5, a gain of 10 is worth 5.
        const auto weight = conf(table::fight_formula).find(gain.type);
        if (weight) fight += weight->coef * static_cast<double>(gain.base);
    }
    // Made whole once, after summing, so fractions of the single gains are not lost one by one.
    return toInt<std::int64_t>(fight);
}

Ptr<FlyupPointRecord> findFlyupPoint(Session& session, int id) {
    auto& points = session.character->kept<SC_FLYUP_PANEL>().points;
    return findRecord(points, [id](const FlyupPointRecord& record) { return record.id == id; });
}

/// Asking files no point: a point is listed only once it is raised.
int flyupPointLevel(Session& session, int id) {
    const auto point = findFlyupPoint(session, id);
    return point ? point->level : 0;
}

// Adds a missing point at its initial level, so it is meant for callers about to raise it. The
// reference holds only until another point is added.
FlyupPointRecord& flyupPoint(Session& session, int id) {
    const auto point = findFlyupPoint(session, id);
    return point ? *point : session.character->kept<SC_FLYUP_PANEL>().points.emplace_back(FlyupPointRecord{.id = id});
}

Ptr<HolyShieldRecord> shieldOf(Session& session, int id) {
    auto& shields = session.character->kept<SC_AEGIS_PANEL>().shields;
    return findRecord(shields, [id](const HolyShieldRecord& shield) { return shield.id == id; });
}

/// Experience stops one short of a maximum that cannot be reached: that of the fly-up once the player has flown up.
bool isExperienceFull(const PlayerBaseData& player) {
    // Having flown up decides which pair is compared. With a maximum of 1000, 999 is full.
    const bool hasFlownUp = player.flyup_times > 0;
    return (hasFlownUp ? player.flyup_exp : player.exp) + 1 == (hasFlownUp ? player.flyup_max_exp : player.max_exp);
}

bool mustBreak(const HolyShieldRecord& shield) {
    // One break is owed for each full interval of levels. If the interval were 10, level 9 would
    // owe none, and level 10 without a break would give 0 < 1, which holds the shield there until
    // it is broken.
    return shield.break_times < shield.level / HolyShieldDefine::BreakInterval;
}

}  // namespace

Growth::Growth(Server& server) : Topic(server) {
    server.on(this, &Growth::onSoulUpgrade);
    server.on(this, &Growth::onFlyupUpgrade);
    server.on(this, &Growth::onFlyupBreak);
    server.on(this, &Growth::onShieldActivate);
    server.on(this, &Growth::onShieldUpgrade);
    server.on(this, &Growth::onShieldBreak);
    server.on(this, &Growth::onShieldStar);
    server.topic<Players>().addBonuses.connect({this, &Growth::addBonuses});
    addGmCommands();
}

void Growth::onEntry(Session& session) {
    // Goes through soulOf, unlike the other two records, so that the client is sent a step of at
    // least the first.
    session.send(soulOf(session));
    session.send(session.character->kept<SC_FLYUP_PANEL>());
    session.send(session.character->kept<SC_AEGIS_PANEL>());
}

void Growth::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    gm.add("角色", "天赋、炼魂、飞升与神盾的材料", "growth", [this](Session& session, const Gm::Arguments&) {
        for (const int tid :
             {2190001, 2190002, 2200001, 2520001, 2520002, 2520003, 2520004, 2530001, 2530002, 2610001}) {
            _server.topic<Bag>().give(session, tid, MATERIAL_GRANT);
        }
    });
    gm.add("角色", "修满飞升境界与经验", "flyup", [this](Session& session, const Gm::Arguments&) {
        const int done = session.character->kept<SC_FLYUP_PANEL>().flyup_level;
        // Null at the highest fly-up level, where there is no further stage to fill.
        const auto next = ConfigManager::getFlyupLevelCfg(done + 1);
        if (!next) return _server.topic<Gm>().refuse("飞升境界已圆满");
        Players& players = _server.topic<Players>();
        if (baseData(session).flyup_times > 0) {
            players.addExp(session, FILLS_A_FLYUP_STAGE);
        } else {
            // The level is set first, because the maximum read in the next line is that of the new
            // level. With 200 of 1000 the command adds 799 and stops at 999, which is what
            // isExperienceFull looks for.
            players.setLevel(session, next->level);
            players.addExp(session, baseData(session).max_exp - baseData(session).exp - 1);
        }
        for (int point = 1; point <= FlyupDefine::FLYUP_POINT_COUNT; ++point) {
            // Point ids run on through the fly-up levels. With nine points each, level 0 has 1 to
            // 9 and level 2 has 19 to 27.
            const int id = point + done * FlyupDefine::FLYUP_POINT_COUNT;
            flyupPoint(session, id).level = ConfigManager::getFlyupPointCfg(id)->exp_times;
        }
        session.send(session.character->kept<SC_FLYUP_PANEL>());
        players.refreshStrength(session);
    });
    gm.addToAll("growth");
}

// Serves the shield tables' different row types, which all name their price item_id and num. False
// means the price was not taken, and the callers then leave the shield as it was.
template <class Row>
bool Growth::pay(Session& session, const Row& row) {
    return _server.topic<Bag>().take(session, row.item_id, row.num);
}

void Growth::onSoulUpgrade(Session& session, const CS_SOUL_UPGRADE&) {
    if (Progress::refusesClosed(session, FuncId::SoulRefine, CS_SOUL_UPGRADE::ID)) return;
    SC_SOUL_DATA& soul = soulOf(session);
    // The row is looked up before the step changes, so the gains below are those of the step being
    // worked on, even when this request completes it. A step without a row means the soul is
    // finished.
    const auto row = conf(table::soul_data).find(soul.step);
    if (!row) return session.refuse(CS_SOUL_UPGRADE::ID, text::SoulIsComplete);
    // With all stars lit the next request completes the step. That takes a tower floor and no
    // material, while a star takes material and no floor.
    const bool completes = soul.stars >= CharacterDefine::SoulMaxStarNum;
    // A step is completed only once the tower has been climbed to its floor.
    if (completes && _server.topic<StagePanels>().towerFloorOf(session) < row->breach_limit)
        return session.refuse(CS_SOUL_UPGRADE::ID, text::SoulNeedsFloor, {std::to_string(row->breach_limit)});
    if (!completes && !_server.topic<Bag>().take(session, row->material_tid.at(0), row->material_num))
        return session.refuse(CS_SOUL_UPGRADE::ID, text::NotEnoughMaterial);
    // The stars change before the gains are added, because the new count selects them: the star
    // just lit, or 0 for the completion.
    soul.stars = completes ? 0 : soul.stars + 1;
    if (completes) soul.step = row->next_lv_id;
    soul.fight += addSoulGains(soul.player_attrs, completes ? row->human_breach : row->human_upgrade, soul.stars);
    soul.fight += addSoulGains(soul.pet_attrs, completes ? row->pet_breach : row->pet_upgrade, soul.stars);
    session.send(soul);
    _server.topic<Players>().refreshStrength(session);
}

// The points of a fly-up level are raised one after another, each once the player's level allows it.
int Growth::flyupPointRefusal(Session& session, const FlyupPointRow& row, int pointId) {
    const int flyupLevel = session.character->kept<SC_FLYUP_PANEL>().flyup_level;
    // At the highest fly-up level nothing is left to raise: its points stand as full as those of the level below.
    const bool isHighest = !ConfigManager::getFlyupLevelCfg(flyupLevel + 1);
    // Tested first, so that a full point of an earlier level is reported as full and not as
    // waiting for the one before it.
    if (isHighest || flyupPointLevel(session, pointId) >= row.exp_times) return text::FlyupPointIsFull;
    // Only points of the present fly-up level can be raised, neither later nor earlier ones.
    if (row.times != flyupLevel) return text::FlyupFinishPreviousPoint;
    // With nine points to a level, ids 1, 10 and 19 are first ones. They need no predecessor, as
    // the level itself opens them; point 11 needs point 10 to be full.
    const bool isFirst = (pointId - 1) % FlyupDefine::FLYUP_POINT_COUNT == 0;
    const auto previous = ConfigManager::getFlyupPointCfg(pointId - 1);
    if (!isFirst && (!previous || flyupPointLevel(session, pointId - 1) < previous->exp_times))
        return text::FlyupFinishPreviousPoint;
    const PlayerBaseData& player = baseData(session);
    // The row has a single level figure, so it is passed both as the player's level and as his
    // fly-up level, next to the number of fly-ups.
    const LevelRequirement needed{row.level, row.times, row.level};
    if (!needed.isMetBy(player.level, player.flyup_times, player.flyup_level)) return text::FlyupPointNeedsLevel;
    // Zero lets the raise go ahead; the caller takes any other value as the text to refuse with.
    return 0;
}

void Growth::onFlyupUpgrade(Session& session, const CS_FLYUP_UPGRADE& request) {
    constexpr int ID = CS_FLYUP_UPGRADE::ID;
    if (Progress::refusesClosed(session, FuncId::Flyup, ID)) return;
    const auto row = ConfigManager::getFlyupPointCfg(request.point_id);
    if (!row) return session.refuse(ID, text::SystemError);
    // The row's level goes along with every refusal, though not each of the texts is about a
    // level.
    if (const int refusal = flyupPointRefusal(session, *row, request.point_id))
        return session.refuse(ID, refusal, {std::to_string(row->level)});
    // With automatic buying, what the bag lacks is bought at the shop's prices.
    const MadeUp paid =
        _server.topic<Shop>().takeMadeUp(session, row->item_id, row->num, request.auto_buy == 1, {.isGuarded = true});
    // A locked purchase has its own text from the shop. Any other failure is reported as lacking
    // the material, by its name.
    if (paid == MadeUp::Locked) return session.refuse(ID, Shop::refusalOf(paid));
    if (paid != MadeUp::Taken) {
        const auto material = conf(table::item_data).find(row->item_id);
        return session.refuse(ID, text::FlyupLacksMaterial, {material ? material->name : ""});
    }
    // Reached only after payment, so a refused request leaves no empty point in the list.
    FlyupPointRecord& point = flyupPoint(session, request.point_id);
    // Raises the point and reports the new level in one expression.
    session.send(SC_FLYUP_UPGRADE{point.id, ++point.level});
    _server.topic<Players>().refreshStrength(session);
}

// The player flies up once the nine points of his fly-up level are full, with his level at the next fly-up's and
// his experience one short of its maximum (after a fly-up, at the highest level of its stage). The new stage starts at
// its first fly-up level, which experience raises.
void Growth::onFlyupBreak(Session& session, const CS_FLYUP_BREAK&) {
    if (Progress::refusesClosed(session, FuncId::Flyup, CS_FLYUP_BREAK::ID)) return;
    // A reference to the kept level: the increment below is what stores the fly-up.
    int& level = session.character->kept<SC_FLYUP_PANEL>().flyup_level;
    const auto next = ConfigManager::getFlyupLevelCfg(level + 1);
    if (!next) return;
    // Checking the last point is enough, because flyupPointRefusal lets a point be raised only
    // when the one before it is full. At level 0 this is point 9, at level 2 point 27.
    const int lastPoint = (level + 1) * FlyupDefine::FLYUP_POINT_COUNT;
    const auto lastRow = ConfigManager::getFlyupPointCfg(lastPoint);
    if (!lastRow || flyupPointLevel(session, lastPoint) < lastRow->exp_times)
        return session.refuse(CS_FLYUP_BREAK::ID, text::FlyupFinishPreviousPoint);
    if (baseData(session).level < next->level || !isExperienceFull(baseData(session)))
        return session.refuse(CS_FLYUP_BREAK::ID, text::FlyupNeedsLevel, {std::to_string(next->level)});
    Players& players = _server.topic<Players>();
    // The count of fly-ups is set to the new fly-up level, so the two stay equal. It is set before
    // the new stage starts.
    players.set(session, AttributeConsts::UPDATE_FLYUP_TIMES, ++level);
    session.send(SC_FLYUP_BREAK{level});
    players.startFlyupStage(session);
    players.refreshStrength(session);
}

void Growth::onShieldActivate(Session& session, const CS_AEGIS_ACTIVATE& request) {
    enum { NOT_OPEN = 2, LACKS_MATERIAL };
    const auto row = conf(table::aegis_data).find(request.id);
    if (!row) return session.refuse(CS_AEGIS_ACTIVATE::ID, text::SystemError);
    // Keeps shield ids unique, which shieldOf relies on as it returns the first match.
    if (shieldOf(session, request.id)) return session.refuse(CS_AEGIS_ACTIVATE::ID, text::HolyShieldAlreadyActive);
    // The later shield handlers do not test this again; they need a shield in the list, and here
    // one is added only when the function is open.
    if (!Progress::isOpen(*session.character, FuncId::HolyShield))
        return session.send(SC_AEGIS_ACTIVATE{.result = NOT_OPEN});
    // Last of the checks, so nothing is taken for a shield that cannot be activated.
    if (!pay(session, *row)) return session.send(SC_AEGIS_ACTIVATE{.result = LACKS_MATERIAL});
    session.character->kept<SC_AEGIS_PANEL>().shields.push_back({.id = request.id, .level = 1});
    session.send(SC_AEGIS_ACTIVATE{.id = request.id, .level = 1});
    _server.topic<Players>().refreshStrength(session);
}

// The souls refined, every active shield and the fly-up points raised add their attributes to the player's: the
// points of every fly-up level so far, with the bonus of the one he stands at.
void Growth::addBonuses(Character& character, Strength& strength) {
    strength.add(character.kept<SC_SOUL_DATA>().player_attrs);
    // Worked out from level, breaks and stars together, so a raise of any of the three counts at
    // the next refresh.
    for (const HolyShieldRecord& shield : character.kept<SC_AEGIS_PANEL>().shields)
        strength.add(ShieldSteps::attributesAt(shield.id, shield.level, shield.break_times, shield.star));
    const SC_FLYUP_PANEL& flyup = character.kept<SC_FLYUP_PANEL>();
    // One bonus, taken from the present fly-up level, applies to all points, including those
    // raised at earlier levels.
    const double bonus = FlyupGains::bonusOf(flyup.flyup_level);
    FlyupGains::Totals gains;
    for (const FlyupPointRecord& point : flyup.points) {
        // A point without a table row adds nothing.
        if (const auto row = ConfigManager::getFlyupPointCfg(point.id))
            FlyupGains::addPoint(gains, *row, point.level, bonus);
    }
    for (const auto& [type, value] : gains) strength.add(type, value);
}

void Growth::onShieldUpgrade(Session& session, const CS_AEGIS_UPGRADE& request) {
    // The numbers are what the client receives, and they differ between the handlers: 3 is a break
    // due here, but the top in onShieldBreak.
    enum { AT_TOP = 2, MUST_BREAK, LACKS_MATERIAL };
    const auto shield = shieldOf(session, request.id);
    if (!shield) return session.send(SC_AEGIS_UPGRADE{.result = SHIELD_NOT_ACTIVE});
    const auto row = ShieldSteps::levelRow(shield->id, shield->level + 1);
    // Paying stands last in the chain and runs only when the other tests have passed, so a refused
    // raise takes no material.
    const int result = !row ? AT_TOP : mustBreak(*shield) ? MUST_BREAK : pay(session, *row) ? 0 : LACKS_MATERIAL;
    if (result == 0) ++shield->level;
    // Sent on failure too, with the level unchanged, so the reply always carries the level that
    // holds.
    session.send(SC_AEGIS_UPGRADE{result, shield->id, shield->level});
    if (result == 0) _server.topic<Players>().refreshStrength(session);
}

void Growth::onShieldBreak(Session& session, const CS_AEGIS_BREAK& request) {
    enum { NOT_DUE = 2, AT_TOP, LACKS_MATERIAL };
    const auto shield = shieldOf(session, request.id);
    if (!shield) return session.send(SC_AEGIS_BREAK{.result = SHIELD_NOT_ACTIVE});
    const auto row = ShieldSteps::breakRow(shield->id, shield->break_times + 1);
    // The missing row is tested before the due date, so a shield with all its breaks done answers
    // AT_TOP and not NOT_DUE. A successful break lets onShieldUpgrade go on to the next interval.
    const int result = !row ? AT_TOP : !mustBreak(*shield) ? NOT_DUE : pay(session, *row) ? 0 : LACKS_MATERIAL;
    if (result == 0) ++shield->break_times;
    session.send(SC_AEGIS_BREAK{result, shield->id, shield->break_times});
    if (result == 0) _server.topic<Players>().refreshStrength(session);
}

void Growth::onShieldStar(Session& session, const CS_AEGIS_STAR& request) {
    enum { AT_TOP = 2, LACKS_MATERIAL };
    const auto shield = shieldOf(session, request.id);
    if (!shield) return session.send(SC_AEGIS_STAR{.result = SHIELD_NOT_ACTIVE});
    const auto row = ShieldSteps::starRow(shield->id, shield->star + 1);
    // Stars depend neither on the level nor on the breaks: a next star row and its price are all
    // that is needed.
    const int result = !row ? AT_TOP : pay(session, *row) ? 0 : LACKS_MATERIAL;
    if (result == 0) ++shield->star;
    session.send(SC_AEGIS_STAR{result, shield->id, shield->star});
    if (result == 0) _server.topic<Players>().refreshStrength(session);
}

}  // namespace dev
