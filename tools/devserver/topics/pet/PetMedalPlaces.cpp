#include "devserver/topics/pet/PetMedalPlaces.h"

#include <algorithm>
#include <cmath>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/pet/PetStore.h"
#include "schema/item_data.h"
#include "schema/pet_growth.h"
#include "texts/common.h"
#include "zelgame/pet/model/constData/PetConst.h"

namespace dev {
namespace {

constexpr double RATE_SCALE = 10000;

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

Ptr<const PetMedalStarRow> starRow(int medal, int star) {
    for (const PetMedalStarRow& row : conf(table::pet_medal_star_cfg)) {
        if (row.medal == medal && row.level == star) return &row;
    }
    return nullptr;
}

/// The medal's base power grows with its level and its star's rate; 0 where there is no such row.
std::int64_t fightAt(int medal, int level, int star) {
    const auto base = conf(table::pet_medal_cfg).find(medal);
    const auto stars = starRow(medal, star);
    if (!base || !levelRow(medal, level) || !stars) return 0;
    return static_cast<std::int64_t>(std::floor(static_cast<double>(base->combatnum * level) *
                                                (1 + static_cast<double>(stars->add_rate) / RATE_SCALE)));
}

}  // namespace

PetMedalPlaces::PetMedalPlaces(Server& server) : Topic(server) {
    server.on(this, &PetMedalPlaces::onLevelUp);
    server.on(this, &PetMedalPlaces::onStarUp);
    server.topic<Bag>().used.connect({this, &PetMedalPlaces::onItemUsed});
}

void PetMedalPlaces::workOutFights(MedalRecord& medal) {
    medal.fight = fightAt(medal.medal_id, medal.lv, medal.star_lv);
    medal.lv_fight =
        medal.lv < PetConst::MEDAL_UPGRADE_MAX_LVL ? fightAt(medal.medal_id, medal.lv + 1, medal.star_lv) : 0;
    medal.star_fight =
        medal.star_lv < PetConst::MEDAL_STAR_MAN_LVL ? fightAt(medal.medal_id, medal.lv, medal.star_lv + 1) : 0;
}

void PetMedalPlaces::onItemUsed(Session& session, const ItemDataRow& item, std::int64_t count) {
    if (item.type != BagDefine::ItemType::Artifact) return;
    const auto row = medalOfItem(item.id);
    // A medal that is worn already takes nothing more: the item goes back.
    if (!row || PetStore::findMedal(session, row->id)) return _server.topic<Bag>().handBack(session, item.id, count);
    MedalRecord medal{.medal_id = row->id, .lv = 1, .star_lv = 1};
    workOutFights(medal);
    PetStore::medalsOf(*session.character).push_back(medal);
    session.send(SC_PET_MEDAL_LIST{{medal}});
    session.send(SC_USE_MEDAL_FIGHT_UPDATE{.player_fight = medal.fight, .pet_fight = medal.fight});
    if (count > 1) _server.topic<Bag>().handBack(session, item.id, count - 1);
}

bool PetMedalPlaces::pay(Session& session, int tid, std::int64_t count) {
    return tid > 0 && count > 0 && _server.topic<Bag>().take(session, tid, count);
}

void PetMedalPlaces::onLevelUp(Session& session, const CS_MEDAL_UP_LV& request) {
    const auto medal = PetStore::findMedal(session, request.medal_id);
    if (!medal || medal->lv >= PetConst::MEDAL_UPGRADE_MAX_LVL) return;
    const auto cost = levelRow(medal->medal_id, medal->lv);
    if (!cost || !levelRow(medal->medal_id, medal->lv + 1)) return;
    if (!pay(session, cost->cost_tid, cost->cost_num))
        return session.refuse(CS_MEDAL_UP_LV::ID, text::NotEnoughMaterial);
    ++medal->lv;
    workOutFights(*medal);
    session.send(SC_PET_MEDAL_LIST{{*medal}});
    session.send(SC_RETURN_MEDAL_UP_LV{.medal_id = medal->medal_id, .lv = medal->lv});
}

void PetMedalPlaces::onStarUp(Session& session, const CS_MEDAL_UP_STAR_LV& request) {
    const auto medal = PetStore::findMedal(session, request.medal_id);
    if (!medal || medal->star_lv >= PetConst::MEDAL_STAR_MAN_LVL) return;
    const auto cost = starRow(medal->medal_id, medal->star_lv);
    if (!cost || cost->need_lv > medal->lv || !starRow(medal->medal_id, medal->star_lv + 1)) return;
    if (!pay(session, cost->cost_tid, cost->cost_num))
        return session.refuse(CS_MEDAL_UP_STAR_LV::ID, text::NotEnoughMaterial);
    ++medal->star_lv;
    workOutFights(*medal);
    session.send(SC_PET_MEDAL_LIST{{*medal}});
    session.send(SC_RETURN_MEDAL_UP_STAR_LV{.medal_id = medal->medal_id, .star_lv = medal->star_lv});
}

}  // namespace dev
