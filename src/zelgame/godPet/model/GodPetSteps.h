// The god pet step table, gathered by template and step: the templates in the order of their first rows, each step's
// rows in table order, and which template spends each cost item.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/base/Ptr.h"

struct GodPetStepRow;

class GodPetSteps {
public:
    GodPetSteps();

    using Rows = std::vector<Ptr<const GodPetStepRow>>;

    const std::vector<int>& getPetIdList() const { return _templates; }
    int getPetCount() const { return static_cast<int>(_templates.size()); }
    /// From 1; 0 outside the list.
    int getPetIdByIndex(int index) const;
    bool isTemplate(int godTid) const { return _steps.contains(godTid); }
    /// How many table steps the template has; 0 for one the table lacks.
    int stepCount(int godTid) const;
    /// The rows of one table step; empty for a step or template the table lacks.
    const Rows& rowsOf(int godTid, int step) const;
    /// The only row of a step of one row, else the row of that level; empty when there is none.
    Ptr<const GodPetStepRow> getCfgByLv(int godTid, int step, int lv) const;
    /// The last level of the normal state; 0 for a template the table lacks.
    int getNorPetMaxLv(int godTid) const;
    bool checkInCostList(int itemTid) const { return _costIndex.contains(itemTid); }
    /// The id itself when it is a template, else the template that spends it, else the first template.
    int petTidByCostItem(std::optional<int> id) const;

private:
    std::map<int, std::map<int, Rows>> _steps;
    std::vector<int> _templates;
    std::map<int, int> _costIndex;
};
