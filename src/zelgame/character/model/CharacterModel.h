// The state of the character window and what it shows.
#pragma once

#include <vector>

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

struct DressRecord;
struct OwnedTitleRecord;

class CharacterModel : public BaseModel {
public:
    void updateDress(const std::vector<DressRecord>& /*dresses*/) { notYetBuilt(); }
    Ptr<const DressRecord> getDressLimitTimeByTid(int /*dressId*/) const { return notYetBuilt(nullptr); }
    void updateTitleInfo(const std::vector<OwnedTitleRecord>& /*titles*/) { notYetBuilt(); }
    void deleteTitle(int /*titleId*/) { notYetBuilt(); }
};
