/*
 * Lines up what can be fed, books first, and looks up the name and the gain per refine level of an
 * equipment kind. Both texts go through the same step from kind to slot, while the gains come from
 * a table keyed by the kind itself.
 */
#include "zelgame/pet/model/refine/RefinePieces.h"

#include <algorithm>
#include <tuple>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/equip_data.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/props/PropsController.h"

namespace RefinePieces {
namespace {

/// The slot tables of the pet window are in the order of its slots, not of the kinds.
template <class Table>
std::string slotText(const Table& table, int kind) {
    // A slot outside the table gives an empty text.
    const auto text = findNth(table, PetConst::getPosBySubtype(kind));
    return text ? lang(*text) : std::string();
}

}  // namespace

ItemList feedingOrder(const ItemList& books, const ItemList& pieces) {
    ItemList units;
    for (const Item& stack : books) {
        // A stack of 3 becomes three separate items of count 1, so that each can be chosen alone;
        // an empty stack adds nothing.
        for (std::int64_t unit = 0; unit < stack->cnt; ++unit)
            units.push_back(PropsController::createPropsVo({.itemTid = stack->itemTid, .cnt = 1}));
    }
    // Stable, so books of equal quality stay in the order of their stacks.
    std::ranges::stable_sort(units, std::greater{}, [](const Item& book) { return book->getDefaultcolor(); });
    ItemList sorted = pieces;
    std::ranges::stable_sort(sorted, {}, [](const Item& piece) {
        // The tuple compares from left to right: level matters only between equal refine levels,
        // and quality only when both are equal.
        return std::tuple{piece->getRefineLevel(), piece->getMinlv(), piece->getDefaultcolor()};
    });
    units.insert(units.end(), sorted.begin(), sorted.end());
    return units;
}

std::string kindName(int kind) {
    return slotText(PetConst::EquipmentTypeName, kind);
}

Look lookOf(int kind) {
    Look look{.attributeName = slotText(PetConst::AttributeType, kind)};
    const auto row = conf(table::pet_equip_refine_cfg).find(kind);
    if (!row) {
        // The name is already set, so a kind without a row keeps it and gains 0.
        log_warn("pet equipment of kind {} has no refine row", kind);
        return look;
    }
    look.valuePerLevel = row->value;
    look.fightPerLevel = row->fight;
    return look;
}

}  // namespace RefinePieces
