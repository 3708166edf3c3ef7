/*
 * Advances the mount and the wings through their steps and keeps the state of each in an
 * SC_CONSUME_INFO record: step, blessing, pills eaten and shown figure. Requests, used items,
 * opened functions and console commands change that record, and sendState then tells it to the
 * client together with the attributes. sendAttributes also has Players refresh the strength, to
 * which addBonuses contributes the same attributes. The shown figure goes through showFigure apart
 * from the step, because it may be an act figure. A one-second check in update clears blessings
 * whose time has ended.
 */
#include "devserver/topics/mount/Mounts.h"

#include <algorithm>
#include <map>
#include <string>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/mount/ActFigures.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/session/Purse.h"
#include "devserver/topics/shop/Recharge.h"
#include "devserver/topics/shop/Shop.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/Drops.h"
#include "platform/base/Numbers.h"
#include "protocol/PlayerProtocol.h"
#include "protocol/PropsProtocol.h"
#include "schema/fight_formula.h"
#include "schema/figure_level.h"
#include "schema/item_data.h"
#include "schema/mount_step.h"
#include "texts/mount.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/props/model/constData/PropsDefine.h"

namespace dev {
namespace {

using namespace LookKind;
// The weapon is left out because it has no steps here. The helpers below take whatever is not
// MOUNT for the wings, so a kind that comes from a request or a command must be checked before it
// reaches them.
constexpr int KINDS[] = {MOUNT, WING};
/// The console's answer to a command for a kind that is neither.
constexpr const char* ONE_OF_THE_KINDS = "种类须为1（坐骑）或2（羽翼）";
/// What a unit of step material that the shop does not sell costs in gold, which the tab counts as always covered.
constexpr std::int64_t UNLISTED_MATERIAL_PRICE = 20;
/// How long the blessing of a step that clears it lasts from the first attempt.
constexpr std::int64_t BLESSING_SECONDS = 86400;
// A blessing can outlast its expireTime by about this long.
constexpr double EXPIRY_CHECK_SECONDS = 1;
/// What each pill eaten adds.
constexpr std::pair<int, std::int64_t> GROWTH_PILL_GIVES{AttributeConsts::UPDATE_ATTACK, 20};
constexpr std::pair<int, std::int64_t> APTITUDE_PILL_GIVES{AttributeConsts::UPDATE_MAX_HP, 150};
/// What an outgrown step-jump item is exchanged for, by kind.
constexpr int EXCHANGE_MATERIAL[] = {0, 2010001, 2020001};
/// The kinds as the player's texts name them.
constexpr const char* KIND_WORDS[] = {"", "坐骑", "羽翼"};

// An item and its chance for one kill. The chances are not shares of a whole.
struct LootChance {
    int tid;
    double chance;
};
constexpr LootChance MOUNT_LOOT[] = {{2010001, 0.25}, {2010002, 0.05}, {2020001, 0.15}, {2110001, 0.05},
                                     {2120001, 0.05}, {2130001, 0.04}, {2140001, 0.04}};

// The result is empty for a step that has no row. Callers use that to recognise the last step, and
// the loop in attributesOf ends on it.
Ptr<const MountStepRow> rowOf(int type, int step) {
    return type == MOUNT ? ConfigManager::getMainMount(step) : ConfigManager::getMainWing(step);
}

/// A growth or aptitude pill of any step of either kind.
bool isPill(int tid) {
    // Looks through the steps of both kinds, not just the present ones, so that a pill of another
    // step is still known as a pill and onItemUsed can hand it back.
    for (const int type : KINDS) {
        const auto& rows = type == MOUNT ? ConfigManager::getMainMount() : ConfigManager::getMainWing();
        for (const MountStepRow& row : rows) {
            if (tid == row.inner_alchemy_tid || tid == row.apti_tid) return true;
        }
    }
    return false;
}

int functionOf(int type) {
    return type == MOUNT ? FuncId::Role_Mount : FuncId::Role_Wing;
}

int lookAttributeOf(int type) {
    return type == MOUNT ? AttributeConsts::UPDATE_RIDE_FIGURE : AttributeConsts::UPDATE_WING_FIGURE;
}

using Attributes = std::map<int, std::int64_t>;

// The map is ordered, so the records come out by ascending attribute type.
std::vector<MountAttrRecord> recordsOf(const Attributes& attributes) {
    std::vector<MountAttrRecord> records;
    for (const auto& [type, value] : attributes) records.push_back({type, value});
    return records;
}

// An attribute without a weight in fight_formula adds nothing. The sum is kept as a double and
// converted once at the end, so fractions of single attributes count together.
std::int64_t powerOf(const Attributes& attributes) {
    double power = 0;
    for (const auto& [type, value] : attributes) {
        if (const auto weight = conf(table::fight_formula).find(type))
            power += weight->coef * static_cast<double>(value);
    }
    return toInt<std::int64_t>(power);
}

Attributes stepAttributes(const MountStepRow& row) {
    Attributes attributes;
    // Adds instead of assigning, so a row that lists a type twice, say with 100 and 50, gives 150.
    for (const MountStepAttr& attr : row.attr) attributes[attr.type] += attr.value;
    return attributes;
}

}  // namespace

Mounts::Mounts(Server& server) : Topic(server) {
    server.on(this, &Mounts::onInfo);
    server.on(this, &Mounts::onStep);
    server.on(this, &Mounts::onFigure);
    server.topic<Bag>().used.connect({this, &Mounts::onItemUsed});
    // The used signal passes the item's row but not the record with its expiry, so whether it had
    // run out is noted here for useJumpItem and tellJumpStep. This relies on takenForUse coming
    // before used; onItemUsed resets the flag.
    server.topic<Bag>().takenForUse.connect({this, [this](Session&, const ItemRecord& record) {
                                                 _isUseExpired = record.expired_time > 0 &&
                                                                 record.expired_time <= _server.wholeNow();
                                             }});
    server.topic<Progress>().functionOpened.connect({this, &Mounts::onFunctionOpened});
    server.topic<Combat>().monsterKilled.connect({this, &Mounts::onKilled});
    server.topic<Players>().addBonuses.connect({this, &Mounts::addBonuses});
    // A changed weapon figure is passed over, since the weapon has no record or attributes here.
    server.topic<ActFigures>().figuresChanged.connect({this, [this](Session& session, int type) {
                                                           if (type == MOUNT || type == WING)
                                                               sendAttributes(session, type);
                                                       }});
    addGmCommands();
}

void Mounts::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    gm.add("坐骑", "设置阶数", "mountstep 1 6", [this](Session& session, const Gm::Arguments& arguments) {
        const int type = arguments.get(0, MOUNT);
        if (type != MOUNT && type != WING) return _server.topic<Gm>().refuse(ONE_OF_THE_KINDS);
        if (!rowOf(type, arguments.get(1, 1))) return _server.topic<Gm>().refuse("没有这一阶");
        setStep(session, type, arguments.get(1, 1));
    });
    // The example gives the wings a blessing of 30 that ends in 1801 seconds; with 0 seconds it
    // has no end. A value at or above prob_lucky does not raise the step by itself, the next
    // attempt does.
    gm.add("坐骑", "设置祝福值", "bless 2 30 1801", [this](Session& session, const Gm::Arguments& arguments) {
        const int type = arguments.get(0, WING);
        if (type != MOUNT && type != WING) return _server.topic<Gm>().refuse(ONE_OF_THE_KINDS);
        SC_CONSUME_INFO& record = recordOf(*session.character, type);
        record.lucky = std::max(0, arguments.get(1, 0));
        const int seconds = arguments.get(2, 0);
        record.expireTime = seconds > 0 ? _server.wholeNow() + seconds : 0;
        sendState(session, type);
    });
    gm.add("角色", "设置VIP", "vip 5", [this](Session& session, const Gm::Arguments& arguments) {
        _server.topic<Recharge>().setVipLevel(session, std::max(0, arguments.get(0, 0)));
    });
    // The showcase rides on the look he has, which others see: his step's or the one he chose, the first step's for
    // one who has none yet, never a lower one.
    gm.addToAll([this](Session& session, const Gm::Arguments&) {
        for (const int type : KINDS) {
            const SC_CONSUME_INFO& record = recordOf(*session.character, type);
            // A character without a step has step 0, which max turns into 1. The row is used
            // unchecked, so step 1 must exist for both kinds, as it must in onEntry and
            // onFunctionOpened.
            const int figure = record.res_id != 0 ? record.res_id : rowOf(type, std::max(1, record.step))->figure;
            _server.topic<Players>().set(session, lookAttributeOf(type), figure);
        }
        _server.topic<Players>().set(session, AttributeConsts::UPDATE_RIDE_STATE, 1);
    });
}

// Returns the stored record itself, so changes through the reference last. Setting both optional
// pill counts here is what lets usePill dereference them without a check, so records should be
// reached through this method.
SC_CONSUME_INFO& Mounts::recordOf(Character& character, int type) {
    SC_CONSUME_INFO& record = character.kept<SC_CONSUME_INFO>(type);
    record.type = type;
    if (!record.innerNum) record.innerNum = 0;
    if (!record.aptiNum) record.aptiNum = 0;
    return record;
}

// A character that had the function before its kind could advance starts at step 1.
void Mounts::onEntry(Session& session) {
    // This puts the records in order but sends nothing; the client gets the state through onInfo
    // or onResume.
    for (const int type : KINDS) {
        SC_CONSUME_INFO& record = recordOf(*session.character, type);
        if (record.step == 0 && Progress::isOpen(*session.character, functionOf(type))) {
            record.step = 1;
            record.res_id = rowOf(type, 1)->figure;
        }
    }
}

void Mounts::onResume(Session& session) {
    for (const int type : KINDS) sendState(session, type);
}

void Mounts::onFunctionOpened(Session& session, int functionId) {
    for (const int type : KINDS) {
        // A kind that already has a step is left as it is, so hearing of the function again cannot
        // throw it back to step 1.
        if (functionId != functionOf(type) || recordOf(*session.character, type).step != 0) continue;
        setStep(session, type, 1);
        showFigure(session, type, rowOf(type, 1)->figure);
    }
}

void Mounts::onInfo(Session& session, const CS_CONSUME_INFO& request) {
    if (request.type == MOUNT || request.type == WING) sendState(session, request.type);
}

void Mounts::sendState(Session& session, int type) {
    // The lent attributes are part of the record, so they must be reckoned before it is sent.
    lendBlessing(*session.character, type);
    session.send(recordOf(*session.character, type));
    sendAttributes(session, type);
}

// The blessing lends its share of what the next step adds.
void Mounts::lendBlessing(Character& character, int type) {
    SC_CONSUME_INFO& record = recordOf(character, type);
    const auto row = rowOf(type, record.step);
    const auto next = rowOf(type, record.step + 1);
    // Cleared first, so that nothing lent at an earlier step or blessing stays behind when the
    // method returns early, as it does at the last step. The test of prob_lucky also guards the
    // division below.
    record.property.clear();
    if (!row || !next || row->prob_lucky <= 0 || record.lucky <= 0) return;
    const Attributes now = stepAttributes(*row);
    for (const auto& [attrType, value] : stepAttributes(*next)) {
        // Attributes that the present step lacks rise from 0. With 500 now, 700 at the next step
        // and a blessing of 30 out of 100, the share is 200 * 30 / 100 = 60. Multiplying first
        // matters, since 30 / 100 alone would be 0 in whole numbers.
        const std::int64_t rise = value - (now.contains(attrType) ? now.at(attrType) : 0);
        record.property.push_back({attrType, rise * record.lucky / row->prob_lucky});
    }
}

// What the kind gives is told with every state, so the player's own attributes and fight power follow it there.
void Mounts::sendAttributes(Session& session, int type) {
    session.send(attributesOf(*session.character, type));
    _server.topic<Players>().refreshStrength(session);
}

// The step reached, its pills and the owned figures add to the rider himself, as each window's rise says.
void Mounts::addBonuses(Character& character, Strength& strength) {
    for (const int type : KINDS) {
        // Pills and figures of a kind without a step add nothing: attributesOf would leave
        // cur_attr empty, and skipping the kind saves reckoning its later steps.
        if (!rowOf(type, recordOf(character, type).step)) continue;
        for (const MountAttrRecord& attr : attributesOf(character, type).cur_attr) strength.add(attr.type, attr.value);
    }
}

// Adds pills and figures to the attributes of the present step and of each later one, so that the
// difference between two steps is what the steps themselves give.
SC_CONSUME_ATTR Mounts::attributesOf(Character& character, int type) const {
    SC_CONSUME_INFO& record = recordOf(character, type);
    Attributes extra;
    // Three growth pills give 60 and two aptitude pills 300. Both entries exist even at 0 pills,
    // so these two attributes are listed even where the step's row lacks them.
    extra[GROWTH_PILL_GIVES.first] += GROWTH_PILL_GIVES.second * record.innerNum.value_or(0);
    extra[APTITUDE_PILL_GIVES.first] += APTITUDE_PILL_GIVES.second * record.aptiNum.value_or(0);
    for (const ActFigureRecord& figure : _server.topic<ActFigures>().unexpired(character, type)) {
        if (const auto level = ActFigures::levelOf(type, figure.figure_id, figure.stren_lv)) {
            for (const FigureAttribute& attr : level->attr) extra[attr.type] += attr.value;
        }
    }
    const auto withExtra = [&](const MountStepRow& row) {
        Attributes attributes = stepAttributes(row);
        for (const auto& [attrType, value] : extra) attributes[attrType] += value;
        return attributes;
    };
    SC_CONSUME_ATTR reply{.type = type};
    // At step 0 there is no row, so no current attributes are filled in, while the list of later
    // steps starts with step 1.
    if (const auto row = rowOf(type, record.step)) {
        const Attributes current = withExtra(*row);
        reply.power = powerOf(current);
        reply.cur_attr = recordsOf(current);
    }
    for (int step = record.step + 1; const auto row = rowOf(type, step); ++step) {
        const Attributes later = withExtra(*row);
        reply.next_attr_info.push_back({step, powerOf(later), recordsOf(later)});
    }
    return reply;
}

// The part of the caps that comes from figures alone: with a row cap of 10 and figures that add 5
// and 3, the growth part is 8. Without a step both parts are 0.
std::pair<int, int> Mounts::extraPillCaps(Character& character, int type) const {
    const auto row = rowOf(type, stepOf(character, type));
    if (!row) return {};
    const auto [growth, aptitude] = pillCaps(character, type, *row);
    return {growth - row->max_inner, aptitude - row->max_apti};
}

void Mounts::onStep(Session& session, const CS_CONSUME_STEP& request) {
    if (request.type != MOUNT && request.type != WING) return;
    SC_CONSUME_INFO& record = recordOf(*session.character, request.type);
    const auto row = rowOf(request.type, record.step);
    // Checked before anything is paid. It covers a kind without a step, the last step, and a row
    // that names no material, on which back() below would be undefined.
    if (!row || !rowOf(request.type, record.step + 1) || row->material_tid.empty())
        return session.send(SC_CONSUME_ERROR{.type = request.type, .code = 1});
    // What is missing of the material is bought at the shop's prices, or in gold at a price of its own where the shop
    // does not sell it. A refusal says why and sends the state again, which frees the page for the next try.
    const MadeUp paid =
        _server.topic<Shop>().takeMadeUp(session, row->material_tid.back(), row->material_num, request.auto_buy == 1,
                                         {.unlistedPrice = UNLISTED_MATERIAL_PRICE, .isGuarded = true});
    if (paid != MadeUp::Taken) {
        session.refuse(CS_CONSUME_STEP::ID, Shop::refusalOf(paid));
        session.send(SC_CONSUME_ERROR{.type = request.type, .code = 2});
        return sendState(session, request.type);
    }
    // With a prob_lucky of 100 an attempt gains between 10 and 25, so ten attempts are enough from
    // an empty blessing. With 3 both quotients are 0, and the floor of 1 keeps each attempt from
    // gaining nothing. With 0 the first paid attempt raises the step.
    const int gain = _server.random().between(std::max(1, row->prob_lucky / 10), std::max(1, row->prob_lucky / 4));
    // Must stand before the gain is added, since a blessing of 0 is how the first attempt is
    // known. Later attempts do not move the end.
    if (record.lucky == 0 && row->is_clear_bless != 0) record.expireTime = _server.wholeNow() + BLESSING_SECONDS;
    record.lucky += gain;
    // What exceeds the need is lost: 95 plus 20 against 100 raises the step, and setStep starts
    // the next one at 0.
    if (record.lucky >= row->prob_lucky) return raise(session, request.type);
    // The attempt's own answer alone: the client reckons the gain against the blessing it held before.
    lendBlessing(*session.character, request.type);
    session.send(SC_CONSUME_STEP{record.type, record.step, record.lucky, record.expireTime, record.property});
}

// A new step is told only by the whole state, so that the client sees the rise.
void Mounts::raise(Session& session, int type) {
    // The next step must have a row, which onStep and useJumpItem check before they call this.
    // setStep comes first because the figure is then read from the new step. The new look replaces
    // an act figure that was being worn.
    setStep(session, type, recordOf(*session.character, type).step + 1);
    showFigure(session, type, rowOf(type, recordOf(*session.character, type).step)->figure);
}

// Blessing and its end belong to the step left behind, so both are reset. Pills eaten and the
// shown figure stay; a caller that wants the new look calls showFigure afterwards.
void Mounts::setStep(Session& session, int type, int step) {
    SC_CONSUME_INFO& record = recordOf(*session.character, type);
    record.step = step;
    record.lucky = 0;
    record.expireTime = 0;
    sendState(session, type);
}

// Does not check whether the figure may be worn; callers do that. The record, the client and the
// player's attribute are changed together here so that the three agree.
void Mounts::showFigure(Session& session, int type, int figure) {
    recordOf(*session.character, type).res_id = figure;
    session.send(SC_CONSUME_FIGURE{.type = type, .figure = figure});
    _server.topic<Players>().set(session, lookAttributeOf(type), figure);
}

// ActFigures calls this when a worn act figure has run out. A kind without a step keeps its look,
// as there is none to go back to.
void Mounts::showStepFigure(Session& session, int type) {
    if (const auto row = rowOf(type, stepOf(*session.character, type))) showFigure(session, type, row->figure);
}

// A reached step's figure, or an act figure that is owned and has not run out.
void Mounts::onFigure(Session& session, const CS_CONSUME_FIGURE& request) {
    if (request.type != MOUNT && request.type != WING) return;
    const int step = recordOf(*session.character, request.type).step;
    bool isReached = false;
    // The request names a figure, not a step, so the rows are searched from step 1 up to the one
    // reached: at step 3 the figures of steps 1 to 3 pass, and that of step 4 gets code 3 unless
    // an act figure has the same number.
    for (int reached = 1; reached <= step; ++reached) {
        const auto row = rowOf(request.type, reached);
        isReached = isReached || (row && row->figure == request.figure);
    }
    const auto figures = _server.topic<ActFigures>().unexpired(*session.character, request.type);
    const bool isOwned = std::ranges::find(figures, request.figure, &ActFigureRecord::figure_id) != figures.end();
    if (!isReached && !isOwned) return session.send(SC_CONSUME_ERROR{.type = request.type, .code = 3});
    showFigure(session, request.type, request.figure);
}

std::pair<int, int> Mounts::pillCaps(Character& character, int type, const MountStepRow& row) const {
    std::pair caps{row.max_inner, row.max_apti};
    // Counts run-out figures too, unlike attributesOf, so the caps do not drop when a timed figure
    // ends.
    for (const ActFigureRecord& figure : _server.topic<ActFigures>().owned(character, type)) {
        const auto [grow, apti] = ActFigures::pillBonusOf(type, figure.figure_id);
        caps.first += grow;
        caps.second += apti;
    }
    return caps;
}

// Eats one pill and returns true, or changes nothing and returns false, from which onItemUsed
// knows what to hand back.
bool Mounts::usePill(Session& session, int type, bool isGrowth) {
    SC_CONSUME_INFO& record = recordOf(*session.character, type);
    const auto row = rowOf(type, record.step);
    if (!row) return false;
    const auto [growthCap, aptitudeCap] = pillCaps(*session.character, type, *row);
    int& eaten = isGrowth ? *record.innerNum : *record.aptiNum;
    // A row cap of 0 means that the step takes no such pill, whatever the figures would add. With
    // a row cap of 10 and 5 from figures the 15th pill is eaten and the 16th is not.
    if ((isGrowth ? row->max_inner : row->max_apti) == 0 || eaten >= (isGrowth ? growthCap : aptitudeCap)) return false;
    ++eaten;
    if (isGrowth) {
        session.send(SC_CONSUME_INNER{.type = type, .innerNum = eaten});
    } else {
        session.send(SC_CONSUME_APTI{.type = type, .aptiNum = eaten});
    }
    sendAttributes(session, type);
    return true;
}

// Meant for step-jump items alone: any effect but RideFly counts as the wings, so onItemUsed tests
// the effect first.
int Mounts::jumpKindOf(const ItemDataRow& item) {
    return item.effect == PropsDefine::PropEffect::RideFly ? MOUNT : WING;
}

int Mounts::jumpStepOf(const ItemDataRow& item) {
    return item.effect_param.empty() ? 0 : item.effect_param[0];
}

// Used at its target step it raises the kind by one; outgrown or run out of time, it becomes step material.
bool Mounts::useJumpItem(Session& session, const ItemDataRow& item) {
    const int type = jumpKindOf(item);
    const int target = jumpStepOf(item);
    // The second parameter is how much material an outgrown item is worth; without it there is no
    // exchange and the item is handed back.
    const int exchange = item.effect_param.size() < 2 ? 0 : item.effect_param[1];
    const int step = recordOf(*session.character, type).step;
    // Take a mount item with target 5 and exchange 30. At step 5 it raises the mount to 6, at step
    // 7 it gives 30 of 2010001, and at step 3 it returns false. If it has run out, it gives the
    // material at any of these steps.
    if (step == target && rowOf(type, step + 1) && !_isUseExpired) {
        raise(session, type);
        return true;
    }
    // An item at its target on the last step also ends here with false, as it can neither raise
    // the kind nor count as outgrown.
    if ((step <= target && !_isUseExpired) || exchange <= 0) return false;
    _server.topic<Bag>().give(session, EXCHANGE_MATERIAL[type], exchange);
    return true;
}

// What the kind cannot take now is handed back, and so is a pill of a kind that has no step yet.
void Mounts::onItemUsed(Session& session, const ItemDataRow& item, std::int64_t count) {
    using namespace PropsDefine::PropEffect;
    std::int64_t unused = 0;
    if (item.effect == RideFly || item.effect == FeatherFly) {
        // Used one at a time, because the first can change what the next one does: of two items
        // with target 5 used at step 5, the first raises the kind to 6 and the second is exchanged
        // as outgrown.
        for (std::int64_t use = 0; use < count; ++use) unused += useJumpItem(session, item) ? 0 : 1;
        if (unused > 0) tellJumpStep(session, item);
    } else if (isPill(item.id)) {
        unused = count;
        // Just the pills of the present step are eaten. With 5 pills and room for 3, 2 are left to
        // hand back. If both kinds took the same pill, the mount would be filled first and the
        // wings would get the rest.
        for (const int type : KINDS) {
            const auto row = rowOf(type, recordOf(*session.character, type).step);
            if (!row || (item.id != row->inner_alchemy_tid && item.id != row->apti_tid)) continue;
            while (unused > 0 && usePill(session, type, item.id == row->inner_alchemy_tid)) --unused;
        }
    }
    // Reset after the item has been dealt with, since tellJumpStep still reads it, and for any
    // used item, so that the next use does not inherit it.
    _isUseExpired = false;
    if (unused > 0) _server.topic<Bag>().handBack(session, item.id, unused);
}

// Below its step the item serves nothing yet: the player is told where it does.
void Mounts::tellJumpStep(Session& session, const ItemDataRow& item) {
    const int type = jumpKindOf(item);
    const int target = jumpStepOf(item);
    // An item handed back for another reason, such as standing at the last step, gets no message,
    // because the text would name a step already reached.
    if (_isUseExpired || stepOf(*session.character, type) >= target) return;
    session.refuse(CS_USE_BY_ID::ID, text::JumpItemNeedsStep, {KIND_WORDS[type], std::to_string(target)});
}

void Mounts::onKilled(Session& session, Actor& monster) {
    // Each entry is rolled by itself, so one kill can drop several of these items or none.
    for (const LootChance& loot : MOUNT_LOOT) {
        if (_server.random().chance(loot.chance)) _server.topic<Drops>().drop(session, monster, loot.tid, 1);
    }
}

void Mounts::update(double dt) {
    if (!_checkInterval.passed(dt, EXPIRY_CHECK_SECONDS)) return;
    for (const auto& session : _server.players()) clearExpiredBlessings(*session);
}

void Mounts::clearExpiredBlessings(Session& session) {
    for (const int type : KINDS) {
        SC_CONSUME_INFO& record = recordOf(*session.character, type);
        // An expireTime of 0 marks a blessing without an end, which must not be taken for one that
        // ended long ago.
        if (record.expireTime == 0 || record.expireTime > _server.wholeNow()) continue;
        record.lucky = 0;
        record.expireTime = 0;
        // Sent after the reset, so that lendBlessing finds no blessing and empties what the client
        // was shown as lent.
        sendState(session, type);
    }
}

}  // namespace dev
