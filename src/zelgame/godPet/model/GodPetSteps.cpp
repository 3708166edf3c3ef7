/*
 * Reads the step table once at construction and answers lookups by template, step, level and cost
 * item. It holds pointers to the configuration rows, so that table must outlive it.
 */
#include "zelgame/godPet/model/GodPetSteps.h"

#include "core/managers/ConfigManager.h"
#include "platform/base/Numbers.h"
#include "schema/god_pet_step.h"

namespace {

constexpr int COST_ITEM = 0;
// Gives rowsOf something lasting to return by reference when nothing matches.
const GodPetSteps::Rows NO_ROWS{};

}  // namespace

GodPetSteps::GodPetSteps() {
    for (const GodPetStepRow& row : ConfigManager::getGodPetSetp()) {
        // Must come before the next line, whose indexing creates the template's entry.
        if (!_steps.contains(row.id)) _templates.push_back(row.id);
        _steps[row.id][row.step].push_back(&row);
        for (const IntList& cost : row.cost_materials) {
            // An item that several templates spend ends up with the one whose row comes last.
            if (!cost.values.empty()) _costIndex[cost.values.at(COST_ITEM)] = row.id;
        }
    }
}

int GodPetSteps::getPetIdByIndex(int index) const {
    return index >= 1 && index <= countOf(_templates) ? nth(_templates, index) : 0;
}

int GodPetSteps::stepCount(int godTid) const {
    const auto found = _steps.find(godTid);
    return found == _steps.end() ? 0 : countOf(found->second);
}

const GodPetSteps::Rows& GodPetSteps::rowsOf(int godTid, int step) const {
    const auto found = _steps.find(godTid);
    if (found == _steps.end()) return NO_ROWS;
    const auto rows = found->second.find(step);
    return rows == found->second.end() ? NO_ROWS : rows->second;
}

Ptr<const GodPetStepRow> GodPetSteps::getCfgByLv(int godTid, int step, int lv) const {
    const Rows& rows = rowsOf(godTid, step);
    // A step with one row ignores the level asked for.
    if (rows.size() == 1) return rows.front();
    for (const auto& row : rows) {
        if (row->lv == lv) return row;
    }
    return nullptr;
}

int GodPetSteps::getNorPetMaxLv(int godTid) const {
    const Rows& rows = rowsOf(godTid, 1);
    // Takes the last row in table order, so the rows must be listed by rising level.
    return rows.empty() ? 0 : rows.back()->lv;
}

int GodPetSteps::petTidByCostItem(std::optional<int> id) const {
    // Template ids win over item ids when a number is both.
    if (id && isTemplate(*id)) return *id;
    if (id) {
        if (const auto found = _costIndex.find(*id); found != _costIndex.end()) return found->second;
    }
    return _templates.empty() ? 0 : _templates.front();
}
