/*
 * Keeps a level for each star of the account, where 0 means locked, and turns the levels into
 * attributes through the level table. Unlocking and raising follow one path: check the star and
 * its limits, pay, change the level, send that star alone and refresh what the pets are given. The
 * same level row feeds three outlets: battle and combination attributes for pets through gainsOf,
 * and common attributes for the character through addBonuses. The previews and totals are computed
 * on request and not stored.
 */
#include "devserver/topics/pet/StarPulse.h"

#include <algorithm>
#include <map>

#include "core/managers/ConfigManager.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/shop/Shop.h"
#include "schema/fight_formula.h"
#include "schema/pet_growth.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/model/constData/PetConst.h"

namespace dev {
namespace {

/// The texts of the refusals.
constexpr int MATERIAL_SHORT_TEXT = 2002;
constexpr int PREDECESSOR_LOW_TEXT = 33402;
constexpr int AT_LIMIT_TEXT = 18195;

// Adds a locked entry for each configured star that the record lacks, so a star new to the table
// appears for existing characters while their levels stay.
std::vector<StarPulseEntry>& starsOf(Character& character) {
    auto& stars = character.kept<SC_STAR_PULSE_DATA>().stars;
    for (const auto& row : conf(table::star_pulse_unlock_cfg)) {
        if (std::ranges::find(stars, row.id, &StarPulseEntry::key) == stars.end()) stars.push_back({row.id, 0});
    }
    return stars;
}

// The result points into the kept list, so changing its value changes the stored level. It stays
// valid through later calls in the same handler, because the first call has already added the
// missing stars and the list no longer grows.
Ptr<StarPulseEntry> starOf(Session& session, int starId) {
    auto& stars = starsOf(*session.character);
    const auto found = std::ranges::find(stars, starId, &StarPulseEntry::key);
    return found == stars.end() ? nullptr : &*found;
}

// Null means that the table has no such level, which callers use both for a star that gives
// nothing and for the end of the levels.
Ptr<const StarPulseLevelRow> starLevelRow(int starId, int level) {
    for (const auto& row : conf(table::star_pluse_lv_cfg)) {
        if (row.id == starId && row.lv == level) return &row;
    }
    return nullptr;
}

}  // namespace

StarPulse::StarPulse(Server& server) : Topic(server) {
    server.on(this, &StarPulse::onUnlock);
    server.on(this, &StarPulse::onLevelUp);
    server.on(this, &StarPulse::onPreview);
    server.on(this, &StarPulse::onTotals);
    server.topic<Players>().addBonuses.connect({this, &StarPulse::addBonuses});
}

void StarPulse::onEntry(Session& session) {
    session.send(SC_STAR_PULSE_DATA{starsOf(*session.character)});
}

// A step without a material or without an amount counts as paid, and the shop is not asked.
MadeUp StarPulse::pay(Session& session, int tid, std::int64_t needed, bool autoBuy) {
    if (tid == 0 || needed <= 0) return MadeUp::Taken;
    return _server.topic<Shop>().takeMadeUp(session, tid, needed, autoBuy);
}

// A lack of material has its own text here; other failures use the shop's.
int StarPulse::refusalOf(MadeUp result) {
    return result == MadeUp::MaterialShort ? MATERIAL_SHORT_TEXT : Shop::refusalOf(result);
}

void StarPulse::onUnlock(Session& session, const CS_UNLOCK_STAR_PULSE& request) {
    if (Progress::refusesClosed(session, FuncId::PetStar, CS_UNLOCK_STAR_PULSE::ID)) return;
    const auto star = starOf(session, request.star_id);
    const auto row = conf(table::star_pulse_unlock_cfg).find(request.star_id);
    // An unknown star or one already unlocked is dropped without an answer.
    if (!star || !row || star->value > 0) return;
    // The star before is the one whose id is lower by one. When there is none, as for the first
    // star, the condition falls away. If star 3 asks for level 10 and star 2 is at 9, the refusal
    // names star 2 and the level 10.
    if (const auto before = starOf(session, request.star_id - 1); before && before->value < row->unlock_lv) {
        const auto beforeRow = conf(table::star_pulse_unlock_cfg).find(request.star_id - 1);
        return session.refuse(CS_UNLOCK_STAR_PULSE::ID, PREDECESSOR_LOW_TEXT,
                              {beforeRow ? beforeRow->star_pulse_name : "", std::to_string(row->unlock_lv)});
    }
    // Unlocking never buys missing material, unlike a raise, where the request may ask for it.
    if (const MadeUp paid = pay(session, row->unlock_material_tid, row->unlock_material_num, false);
        paid != MadeUp::Taken)
        return session.refuse(CS_UNLOCK_STAR_PULSE::ID, refusalOf(paid));
    // The level is written only after the payment, and before the message and the refresh, which
    // both have to see it.
    star->value = 1;
    session.send(SC_UPDATE_STAR_PULSE_DATA{{*star}});
    _server.topic<PetStore>().refreshGiven(session);
}

void StarPulse::onLevelUp(Session& session, const CS_UP_STAR_PULSE_LV& request) {
    if (Progress::refusesClosed(session, FuncId::PetStar, CS_UP_STAR_PULSE_LV::ID)) return;
    const auto star = starOf(session, request.star_id);
    const auto limits = conf(table::star_pulse_unlock_cfg).find(request.star_id);
    // A locked star cannot be raised; it has to go through onUnlock, which brings it to level 1.
    if (!star || !limits || star->value == 0) return;
    const auto row = starLevelRow(request.star_id, star->value);
    // A star is at its end when it reaches its own limit or when the table lacks the present or
    // the next level. With a limit of 30 but rows only up to 20, it stops at 20, before anything
    // is paid.
    if (star->value >= limits->star_limit || !row || !starLevelRow(request.star_id, star->value + 1))
        return session.refuse(CS_UP_STAR_PULSE_LV::ID, AT_LIMIT_TEXT);
    // The price stands in the row of the present level, not in that of the level to be reached.
    if (const MadeUp paid = pay(session, row->up_material_tid, row->up_material_num, request.auto_buy == 1);
        paid != MadeUp::Taken)
        return session.refuse(CS_UP_STAR_PULSE_LV::ID, refusalOf(paid));
    ++star->value;
    session.send(SC_UPDATE_STAR_PULSE_DATA{{*star}});
    _server.topic<PetStore>().refreshGiven(session);
}

// A pet that neither fights nor is fitted gets an empty list.
std::vector<AttrEntry> StarPulse::gainsOf(Character& character, const PetRecord& pet) {
    const bool isFighting = pet.state == PetConst::PetState::Fight;
    const bool isFitted = pet.state == PetConst::PetState::Combine;
    std::vector<AttrEntry> gains;
    for (const StarPulseEntry& star : starsOf(character)) {
        const auto row = starLevelRow(star.key, star.value);
        if (!row) continue;
        if (isFighting) std::ranges::copy(row->battle_attr, std::back_inserter(gains));
        for (const auto& bonus : row->combi_attr) {
            // A bonus with position 0 holds for any slot: a pet fitted in slot 2 takes those
            // marked 0 and 2, but not those marked 3.
            if (isFitted && (bonus.combi_pos == 0 || bonus.combi_pos == pet.combi_pos))
                gains.push_back({bonus.attr_type, bonus.attr_value});
        }
    }
    return gains;
}

// Does not depend on any pet's state, unlike gainsOf.
void StarPulse::addBonuses(Character& character, Strength& strength) {
    for (const StarPulseEntry& star : starsOf(character)) {
        if (const auto row = starLevelRow(star.key, star.value)) strength.add(row->common_attr);
    }
}

// An attribute without a formula adds nothing. The sum is kept as a fraction and cut only at the
// end, so two parts of 10.6 give 21 and not 20.
std::int64_t StarPulse::fightAt(int starId, int level) {
    const auto row = starLevelRow(starId, level);
    if (!row) return 0;
    double fight = 0;
    for (const AttrEntry& attr : row->common_attr) {
        if (const auto formula = conf(table::fight_formula).find(attr.type))
            fight += formula->coef * static_cast<double>(attr.value);
    }
    return static_cast<std::int64_t>(fight);
}

// At the highest level in the table the next row is missing, and next_fight is sent as 0.
void StarPulse::onPreview(Session& session, const CS_PREVIEW_STAR_PULSE_FIGHT& request) {
    const auto star = starOf(session, request.star_id);
    if (!star) return;
    session.send(SC_PREVIEW_STAR_PULSE_FIGHT{.star_id = star->key,
                                             .fight = fightAt(star->key, star->value),
                                             .next_fight = fightAt(star->key, star->value + 1)});
}

void StarPulse::onTotals(Session& session, const CS_SHOW_STAR_PULSE_ATTR&) {
    std::map<int, std::int64_t> totals;
    std::int64_t fight = 0;
    for (const StarPulseEntry& star : starsOf(*session.character)) {
        const auto row = starLevelRow(star.key, star.value);
        if (!row) continue;
        for (const AttrEntry& attr : row->common_attr) totals[attr.type] += attr.value;
        // Each star's value is already cut to a whole number, so the total equals the sum of the
        // values that the previews show.
        fight += fightAt(star.key, star.value);
    }
    SC_SHOW_STAR_PULSE_ATTR answer{.fight = fight};
    for (const auto& [type, value] : totals) answer.attrs.push_back({type, value});
    session.send(answer);
}

}  // namespace dev
