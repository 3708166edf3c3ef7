/*
 * Keeps the act figures of a character in the stored SC_SEND_ACT_FIGURE_INFO, which is also the
 * message sent on entry. Items and the console command go through grant, strengthening goes
 * through onStep, and both end in store, which writes the record, tells the client and emits
 * figuresChanged. Choosing a look changes no record: it is passed to Mounts for the mount and the
 * wings, or set on the player for the weapon. A timer in update replaces worn looks whose time has
 * ended but leaves their records in the list.
 */
#include "devserver/topics/mount/ActFigures.h"

#include <algorithm>

#include <fmt/format.h>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/forging/Strengthening.h"
#include "devserver/topics/mount/Mounts.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "platform/base/Numbers.h"
#include "protocol/CharacterProtocol.h"
#include "protocol/PropsProtocol.h"
#include "schema/arms_model.h"
#include "schema/figure_level.h"
#include "schema/item_data.h"
#include "schema/mount_model.h"
#include "schema/wing_model.h"
#include "texts/common.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/props/model/constData/PropsDefine.h"

namespace dev {
namespace {

using namespace LookKind;
/// How long a time-limited figure lasts from one use of its item.
constexpr std::int64_t TIME_LIMIT_SECONDS = 7 * 86400;
// A look can stay on for about this long after its time has ended, while unexpired leaves it out
// from the very second.
constexpr double RUN_OUT_CHECK_SECONDS = 1;

// What the three tables have in common. levels points into the table's row instead of copying it,
// so a FigureRow must not outlive that row.
struct FigureRow {
    int type_time = 0;
    const std::vector<FigureLevel>* levels = nullptr;
    int growBonus = 0;
    int aptiBonus = 0;
};

// Reads a row of any figure table into the common form; a row whose type is 0 counts as no figure
// at all.
template <class Row>
std::optional<FigureRow> rowIn(const Table<Row>& table, int figureId) {
    const auto row = table.find(figureId);
    if (!row || row->type == 0) return std::nullopt;
    FigureRow figure{.type_time = row->type_time, .levels = &row->act_attr};
    // The weapon's row type is kept out of this branch at compile time, so a weapon figure's two
    // pill bonuses stay 0.
    if constexpr (!std::is_same_v<Row, ArmsModelRow>) {
        figure.growBonus = row->add_grow_dan;
        figure.aptiBonus = row->add_apti_dan;
    }
    return figure;
}

/// The act figure's row, of any of the three tables.
std::optional<FigureRow> figureRow(int type, int figureId) {
    switch (type) {
        case MOUNT: return rowIn(conf(table::mount_act_model), figureId);
        case WING: return rowIn(conf(table::wing_act_model), figureId);
        case WEAPON: return rowIn(conf(table::arms_act_model), figureId);
        default: return std::nullopt;
    }
}

}  // namespace

ActFigures::ActFigures(Server& server) : Topic(server) {
    server.on(this, &ActFigures::onStep);
    server.on(this, &ActFigures::onChoose);
    // This signal also tells of items that have nothing to do with figures, so onItemUsed sorts
    // them out by effect first.
    server.topic<Bag>().used.connect({this, &ActFigures::onItemUsed});
    addGmCommands();
}

void ActFigures::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    gm.add("外观", "获得幻化", "actfigure 1 10014 0", [this](Session& session, const Gm::Arguments& arguments) {
        const int type = arguments.get(0, MOUNT);
        // The third argument is a duration in seconds; 0 leaves it to the figure's own row, as
        // with an item.
        if (!figureRow(type, arguments.get(1, 0))) return _server.topic<Gm>().refuse("没有这一种类的这个幻化");
        grant(session, type, arguments.get(1, 0), arguments.get(2, 0));
    });
}

SC_SEND_ACT_FIGURE_INFO& ActFigures::figuresOf(Character& character) {
    return character.kept<SC_SEND_ACT_FIGURE_INFO>();
}

void ActFigures::onEntry(Session& session) {
    session.send(figuresOf(*session.character));
}

// Returns copies, run-out figures included. A caller that changes one must pass it to store for
// the change to last.
std::vector<ActFigureRecord> ActFigures::owned(Character& character, int type) const {
    std::vector<ActFigureRecord> figures;
    for (const ActFigureRecord& record : figuresOf(character).list) {
        if (record.type == type) figures.push_back(record);
    }
    return figures;
}

// An expire_time of 0 means the figure never ends. One that ends at this very second is already
// left out.
std::vector<ActFigureRecord> ActFigures::unexpired(Character& character, int type) const {
    auto figures = owned(character, type);
    std::erase_if(figures, [this](const ActFigureRecord& record) {
        return record.expire_time > 0 && record.expire_time <= _server.wholeNow();
    });
    return figures;
}

Ptr<const FigureLevel> ActFigures::levelOf(int type, int figureId, int level) {
    const auto row = figureRow(type, figureId);
    return row ? findNth(*row->levels, level) : nullptr;
}

std::pair<int, int> ActFigures::pillBonusOf(int type, int figureId) {
    const auto row = figureRow(type, figureId);
    return row ? std::pair(row->growBonus, row->aptiBonus) : std::pair(0, 0);
}

// A record is identified by kind and figure together, so a second grant replaces the first instead
// of adding a duplicate. The list is written before the signal goes out, because Mounts answers it
// by reckoning the attributes from this list.
void ActFigures::store(Session& session, const ActFigureRecord& record) {
    auto& list = figuresOf(*session.character).list;
    const auto stored = std::ranges::find_if(list, [&](const ActFigureRecord& held) {
        return held.type == record.type && held.figure_id == record.figure_id;
    });
    if (stored == list.end()) {
        list.push_back(record);
    } else {
        *stored = record;
    }
    session.send(SC_UPDATE_ACT_FIGURE_INFO{{record}});
    figuresChanged.emit(session, record.type);
}

void ActFigures::grant(Session& session, int type, int figureId, std::int64_t seconds) {
    const auto row = figureRow(type, figureId);
    if (!row) return;
    const auto held = owned(*session.character, type);
    const auto found = std::ranges::find(held, figureId, &ActFigureRecord::figure_id);
    // A held record is carried over with its stren_lv, even when it has run out, so renewing does
    // not cost the player his strengthening. A new one starts at level 1.
    ActFigureRecord record = found == held.end() ? ActFigureRecord{type, figureId, 1, 0} : *found;
    const std::int64_t duration = seconds > 0 ? seconds : row->type_time > 0 ? TIME_LIMIT_SECONDS : 0;
    // Time left is added to, and time long past does not count: with 3 days left a 7-day grant
    // ends 10 days from now, and for a figure that ran out last month it ends 7 days from now.
    record.expire_time = duration > 0 ? std::max(record.expire_time, _server.wholeNow()) + duration : 0;
    store(session, record);
}

// Each item of a timed figure adds its time; a permanent figure takes one item, and none once it is owned: what it
// does not take is handed back.
void ActFigures::onItemUsed(Session& session, const ItemDataRow& item, std::int64_t count) {
    if (item.effect != PropsDefine::PropEffect::ChangeAppearance || item.effect_param.size() < 2) return;
    const int type = item.effect_param[0];
    const int figureId = item.effect_param[1];
    const auto row = figureRow(type, figureId);
    const auto held = owned(*session.character, type);
    const auto found = std::ranges::find(held, figureId, &ActFigureRecord::figure_id);
    const bool isPermanent = row && row->type_time == 0;
    const bool isOwnedForGood = found != held.end() && found->expire_time == 0;
    // Three items of a timed figure are all taken and add 21 days. Three of a permanent figure not
    // yet owned give 1 taken and 2 handed back. An unknown figure takes none.
    const std::int64_t taken = !row || (isPermanent && isOwnedForGood) ? 0 : isPermanent ? 1 : count;
    // One grant for each item, since each reads the end time that the one before it stored and
    // adds to that.
    for (std::int64_t use = 0; use < taken; ++use) grant(session, type, figureId, 0);
    if (taken < count) _server.topic<Bag>().handBack(session, item.id, count - taken);
}

void ActFigures::update(double dt) {
    if (!_expiryCheck.passed(dt, RUN_OUT_CHECK_SECONDS)) return;
    for (const auto& session : _server.players()) takeOffRunOut(*session);
}

void ActFigures::takeOffRunOut(Session& session) {
    for (const ActFigureRecord& record : figuresOf(*session.character).list) {
        // The record stays in the list so that a later item can renew it at its level. It
        // therefore comes by here at every check, and the comparisons with the worn look below
        // keep a look chosen since from being replaced.
        if (record.expire_time == 0 || record.expire_time > _server.wholeNow()) continue;
        if (record.type != WEAPON) {
            if (Mounts::figureOf(*session.character, record.type) == record.figure_id)
                _server.topic<Mounts>().showStepFigure(session, record.type);
            continue;
        }
        Players& players = _server.topic<Players>();
        // Mounts has no step look for the weapon, so it comes from Strengthening; while that is 0
        // the worn look is left alone.
        const int stepLook = Strengthening::weaponLookOf(*session.character);
        if (players.get(session, AttributeConsts::UPDATE_ARMS_FIGURE) == record.figure_id && stepLook != 0)
            players.set(session, AttributeConsts::UPDATE_ARMS_FIGURE, stepLook);
    }
}

void ActFigures::onStep(Session& session, const CS_STEP_ACT_FIGURE& request) {
    if (Progress::refusesClosed(session, FuncId::ChangeApperance, CS_STEP_ACT_FIGURE::ID)) return;
    const auto row = figureRow(request.type, request.figure_id);
    const auto held = owned(*session.character, request.type);
    const auto found = std::ranges::find(held, request.figure_id, &ActFigureRecord::figure_id);
    // A timed figure cannot be strengthened. This and the other early returns send no answer; a
    // refusal is sent just for lack of material.
    if (!row || row->type_time > 0 || found == held.end()) return;
    const auto level = findNth(*row->levels, found->stren_lv);
    // The cost stands in the row of the present level, and the next row must exist: going from
    // level 1 to 2 costs what row 1 says. Checking both before the material is taken keeps a
    // figure at its last level from paying for nothing.
    if (!findNth(*row->levels, found->stren_lv + 1) || !level) return;
    if (!_server.topic<Bag>().take(session, level->stren_cost_item, level->stren_cost_num))
        return session.refuse(CS_STEP_ACT_FIGURE::ID, text::NotEnoughMaterial);
    ActFigureRecord record = *found;
    ++record.stren_lv;
    store(session, record);
}

void ActFigures::onChoose(Session& session, const CS_CHOOSE_FIGURE& request) {
    if (Progress::refusesClosed(session, FuncId::ChangeApperance, CS_CHOOSE_FIGURE::ID)) return;
    // Asks for unexpired figures, as a run-out look put on here would be taken off again at the
    // next check.
    const auto held = unexpired(*session.character, request.type);
    if (std::ranges::find(held, request.figure_id, &ActFigureRecord::figure_id) == held.end()) return;
    if (request.type == WEAPON) {
        _server.topic<Players>().set(session, AttributeConsts::UPDATE_ARMS_FIGURE, request.figure_id);
    } else {
        _server.topic<Mounts>().showFigure(session, request.type, request.figure_id);
    }
}

}  // namespace dev
