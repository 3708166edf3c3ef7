/*
 * Medals belong to the character and take effect through a place: the fighting pet stands in place
 * 0, a fitted pet in its slot, and a medal works for the pet whose place equals the `pos` of its
 * row. Using a medal's item wears it at level 1 and star 1; two requests then raise the level or
 * the star for a cost from the bag. Each change alters the record first, works its fights out
 * again, sends it, and has PetStore refresh what the character gives. In the other direction,
 * gainsOf turns the worn medals into attributes for one pet.
 */
#include "devserver/topics/pet/PetMedalPlaces.h"

#include <algorithm>
#include <optional>
#include <string>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/session/Players.h"
#include "platform/base/Numbers.h"
#include "schema/item_data.h"
#include "schema/pet_growth.h"
#include "texts/common.h"
#include "texts/pet.h"
#include "zelgame/common/AttrFight.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/model/constData/PetConst.h"

namespace dev {
namespace {

// Star rates count in ten-thousandths, so an add_rate of 2500 raises an attribute by a quarter.
constexpr std::int64_t RATE_SCALE = 10000;

Ptr<const PetMedalRow> medalOfItem(int itemId) {
    for (const PetMedalRow& row : conf(table::pet_medal_cfg)) {
        if (row.item_id == itemId) return &row;
    }
    return nullptr;
}

Ptr<const PetMedalUpgradeRow> levelRow(int medal, int level) {
    for (const PetMedalUpgradeRow& row : conf(table::pet_medal_upgrade_cfg)) {
        if (row.medal == medal && row.level == level) return &row;
    }
    return nullptr;
}

// The star stands in the row's `level` column. A row holds both the rate at that star and the cost
// of leaving it.
Ptr<const PetMedalStarRow> starRow(int medal, int star) {
    for (const PetMedalStarRow& row : conf(table::pet_medal_star_cfg)) {
        if (row.medal == medal && row.level == star) return &row;
    }
    return nullptr;
}

/// The base attributes of its level, each raised by its star's rate; empty where there is no such row.
std::vector<AttrEntry> attrsAt(int medal, int level, int star) {
    const auto levels = levelRow(medal, level);
    const auto stars = starRow(medal, star);
    if (!levels || !stars) return {};
    std::vector<AttrEntry> attrs;
    // The product is taken before the division, and the added part is rounded down: 150 at a rate
    // of 2500 gives 375000 / 10000 = 37, so the entry becomes 187.
    for (const AttrEntry& attr : levels->base_attr)
        attrs.push_back({attr.type, attr.value + floorDiv(attr.value * stars->add_rate, RATE_SCALE)});
    return attrs;
}

/// What the attributes that the medal gives are worth.
std::int64_t fightAt(int medal, int level, int star) {
    return AttrFight::rounded(attrsAt(medal, level, star));
}

/// The place that a pet stands in: 0 while it fights, its slot while it is fitted.
std::optional<int> placeOf(const PetRecord& pet) {
    if (pet.state == PetConst::PetState::Fight) return 0;
    if (pet.state == PetConst::PetState::Combine) return pet.combi_pos;
    return std::nullopt;
}

Ptr<const PetRecord> petInPlace(Session& session, int place) {
    for (const PetRecord& pet : PetStore::petsOf(session)) {
        // A pet that neither fights nor is fitted has no place, and an empty optional equals no
        // number, so it is never found here.
        if (placeOf(pet) == place) return &pet;
    }
    return nullptr;
}

}  // namespace

PetMedalPlaces::PetMedalPlaces(Server& server) : Topic(server) {
    server.on(this, &PetMedalPlaces::onLevelUp);
    server.on(this, &PetMedalPlaces::onStarUp);
    server.topic<Bag>().used.connect({this, &PetMedalPlaces::onItemUsed});
}

// Call this after each change of level or star, before the record is stored or sent. The other two
// figures are the whole worth at one level or one star more, not the difference, and 0 marks a
// medal that is at its maximum.
void PetMedalPlaces::workOutFights(MedalRecord& medal) {
    medal.fight = fightAt(medal.medal_id, medal.lv, medal.star_lv);
    medal.lv_fight =
        medal.lv < PetConst::MEDAL_UPGRADE_MAX_LVL ? fightAt(medal.medal_id, medal.lv + 1, medal.star_lv) : 0;
    medal.star_fight =
        medal.star_lv < PetConst::MEDAL_STAR_MAN_LVL ? fightAt(medal.medal_id, medal.lv, medal.star_lv + 1) : 0;
}

std::vector<AttrEntry> PetMedalPlaces::gainsOf(Character& character, const PetRecord& pet) {
    const auto place = placeOf(pet);
    if (!place) return {};
    std::vector<AttrEntry> gains;
    for (const MedalRecord& medal : PetStore::medalsOf(character)) {
        const auto row = conf(table::pet_medal_cfg).find(medal.medal_id);
        if (!row || row->pos != *place) continue;
        const auto attrs = attrsAt(medal.medal_id, medal.lv, medal.star_lv);
        // Entries are appended as they are, so two medals that give the same attribute leave two
        // entries of that type for the caller to add up.
        gains.insert(gains.end(), attrs.begin(), attrs.end());
    }
    return gains;
}

void PetMedalPlaces::tellGain(Session& session, const MedalRecord& medal) {
    using AttributeConsts::PET_FIGHT;
    const auto row = conf(table::pet_medal_cfg).find(medal.medal_id);
    const auto pet = row ? petInPlace(session, row->pos) : nullptr;
    // Both powers have to be read before the refresh, since only the differences are sent: a
    // player going from 12000 to 12350 is told 350. The medal must already be among the
    // character's medals, or the refresh would not count it. With no pet in its place, the pet's
    // part is 0.
    const std::int64_t petFight = pet ? PetStore::attributeOf(*pet, PET_FIGHT) : 0;
    Players& players = _server.topic<Players>();
    const std::int64_t playerFight = players.get(session, AttributeConsts::UPDATE_FIGHT);
    _server.topic<PetStore>().refreshGiven(session);
    session.send(
        SC_USE_MEDAL_FIGHT_UPDATE{.player_fight = players.get(session, AttributeConsts::UPDATE_FIGHT) - playerFight,
                                  .pet_fight = pet ? PetStore::attributeOf(*pet, PET_FIGHT) - petFight : 0});
}

void PetMedalPlaces::onItemUsed(Session& session, const ItemDataRow& item, std::int64_t count) {
    if (item.type != BagDefine::ItemType::Artifact) return;
    const auto row = medalOfItem(item.id);
    // A medal that is worn already takes nothing more: the item goes back.
    if (!row || PetStore::findMedal(session, row->id)) return _server.topic<Bag>().handBack(session, item.id, count);
    // The first level and star cost nothing beyond the item itself.
    MedalRecord medal{.medal_id = row->id, .lv = 1, .star_lv = 1};
    workOutFights(medal);
    PetStore::medalsOf(*session.character).push_back(medal);
    session.send(SC_PET_MEDAL_LIST{{medal}});
    tellGain(session, medal);
    // One item is enough to wear the medal, so using 3 at once gives 2 back.
    if (count > 1) _server.topic<Bag>().handBack(session, item.id, count - 1);
}

bool PetMedalPlaces::pay(Session& session, int tid, std::int64_t count) {
    // A row without a valid item or amount counts as unpayable, not as free; the bag is not asked
    // then.
    return tid > 0 && count > 0 && _server.topic<Bag>().take(session, tid, count);
}

void PetMedalPlaces::onLevelUp(Session& session, const CS_MEDAL_UP_LV& request) {
    const auto medal = PetStore::findMedal(session, request.medal_id);
    if (!medal || medal->lv >= PetConst::MEDAL_UPGRADE_MAX_LVL) return;
    const auto cost = levelRow(medal->medal_id, medal->lv);
    // The price stands in the row of the level being left, while the next level needs a row of its
    // own. Both are checked before paying, as a level without a row would take the material and
    // leave the medal giving nothing.
    if (!cost || !levelRow(medal->medal_id, medal->lv + 1)) return;
    if (!pay(session, cost->cost_tid, cost->cost_num))
        return session.refuse(CS_MEDAL_UP_LV::ID, text::NotEnoughMaterial);
    ++medal->lv;
    workOutFights(*medal);
    session.send(SC_PET_MEDAL_LIST{{*medal}});
    _server.topic<PetStore>().refreshGiven(session);
    session.send(SC_RETURN_MEDAL_UP_LV{.medal_id = medal->medal_id, .lv = medal->lv});
}

void PetMedalPlaces::onStarUp(Session& session, const CS_MEDAL_UP_STAR_LV& request) {
    const auto medal = PetStore::findMedal(session, request.medal_id);
    if (!medal || medal->star_lv >= PetConst::MEDAL_STAR_MAN_LVL) return;
    const auto cost = starRow(medal->medal_id, medal->star_lv);
    if (!cost || !starRow(medal->medal_id, medal->star_lv + 1)) return;
    // A star can require a medal level. This is checked before the payment, so the refusal costs
    // nothing and can name the level needed.
    if (cost->need_lv > medal->lv)
        return session.refuse(CS_MEDAL_UP_STAR_LV::ID, text::MedalNeedsLevel, {std::to_string(cost->need_lv)});
    if (!pay(session, cost->cost_tid, cost->cost_num))
        return session.refuse(CS_MEDAL_UP_STAR_LV::ID, text::NotEnoughMaterial);
    ++medal->star_lv;
    workOutFights(*medal);
    session.send(SC_PET_MEDAL_LIST{{*medal}});
    _server.topic<PetStore>().refreshGiven(session);
    session.send(SC_RETURN_MEDAL_UP_STAR_LV{.medal_id = medal->medal_id, .star_lv = medal->star_lv});
}

}  // namespace dev
