// The talent loft's pets: the exchange table's rows of each class, gathered on first use.
#pragma once

#include <map>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "schema/pet_draw.h"

class PetTalentLoftModel : public BaseModel {
public:
    const std::vector<const BeautyBoxExchangeCfgRow*>& getPetList(int class_);

private:
    std::map<int, std::vector<const BeautyBoxExchangeCfgRow*>> _classLists;
};
