/*
 * Raises a pet's spell array along a chain of configuration rows, where each row names the
 * material it costs and the state that follows. A raise finds the pet, its present row and the
 * next one, takes the material, writes the new state into the pet and then has its attributes
 * updated. The same row lookup gives the attributes of a state to gainsOf.
 */
#include "devserver/topics/pet/SpellArrays.h"

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Progress.h"
#include "schema/item_data.h"
#include "schema/spell_array.h"
#include "texts/common.h"
#include "texts/petTactical.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/pet/model/constData/PetConst.h"

namespace dev {
namespace {

constexpr int MATERIAL_TYPE = 2;
constexpr int MATERIAL_SUBTYPE = 54;
constexpr int SPELL_KIT_MATERIALS = 300;

// A state is the three numbers together, so all must match; null means that the table has no such
// state.
Ptr<const SpellArrayCfgRow> rowOf(int id, int step, int level) {
    for (const SpellArrayCfgRow& row : ConfigManager::getSpellArrayCfg()) {
        if (row.id == id && row.step == step && row.level == level) return &row;
    }
    return nullptr;
}

}  // namespace

// A state without a row gives an empty list.
std::vector<AttrEntry> SpellArrays::gainsOf(const PetRecord& pet) {
    const PetSpellArrayInfo& state = pet.spell_array_info;
    const auto row = rowOf(state.id, state.step, state.level);
    return row ? row->attr : std::vector<AttrEntry>();
}

SpellArrays::SpellArrays(Server& server) : Topic(server) {
    server.on(this, &SpellArrays::onRaise);
    server.topic<Gm>().add("美人", "法阵材料", "spellkit",
                           [this](Session& session, const Gm::Arguments&) { giveKit(session); });
}

void SpellArrays::giveKit(Session& session) {
    for (const ItemDataRow& item : ConfigManager::getItemData()) {
        if (item.type == MATERIAL_TYPE && item.subtype == MATERIAL_SUBTYPE)
            _server.topic<Bag>().give(session, item.id, SPELL_KIT_MATERIALS);
    }
}

void SpellArrays::onRaise(Session& session, const CS_SPELL_ARRAY_UP_LV& request) {
    if (Progress::refusesClosed(session, FuncOpenDefine::FuncId::PetSpell, CS_SPELL_ARRAY_UP_LV::ID)) return;
    constexpr int ID = CS_SPELL_ARRAY_UP_LV::ID;
    const auto pet = PetStore::ownPet(session, request.pet_id);
    if (!pet) return session.refuse(ID, text::SystemError);
    // A pet at rest or kept in the roster waits: only one that fights or is fitted raises its array.
    if (pet->state != PetConst::PetState::Fight && pet->state != PetConst::PetState::Combine)
        return session.refuse(ID, text::SpellArrayRestingPet);
    PetSpellArrayInfo& state = pet->spell_array_info;
    // An id of 0 is an array not yet begun, which starts at level 0 of the first step. This is
    // written to the pet before the checks below, so it stays even when the raise is refused.
    if (state.id == 0) state = {.id = 1, .step = 1, .level = 0};
    const auto row = rowOf(state.id, state.step, state.level);
    // The row itself names its successor, so passing from one step or array to another needs no
    // special case.
    const auto next = row ? rowOf(row->next_id, row->next_step, row->next_level) : nullptr;
    // A complete array has nothing left to raise.
    if (!row || !next) return session.refuse(ID, text::SpellFullLevel);
    // The present row sets the price, and it is taken only once a next state is known, so a
    // complete array costs nothing.
    if (!_server.topic<Bag>().take(session, row->item, row->num)) return session.refuse(ID, text::NotEnoughMaterial);
    state = {.id = next->id, .step = next->step, .level = next->level};
    // Comes after the new state is written, so that attributes worked out from the pet can take it
    // into account.
    _server.topic<PetStore>().updateAttrs(session, *pet, PetStore::grownAttributes(session, *pet));
    session.send(SC_SPELL_ARRAY_UP_LV_RETURN{.info = state, .pet_id = pet->id});
}

}  // namespace dev
