// The state of the character window and what it shows.
#pragma once

#include <vector>

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

struct OwnedTitleRecord;

class CharacterModel : public BaseModel {
public:
    void updateTitleInfo(const std::vector<OwnedTitleRecord>& /*titles*/) { notYetBuilt(); }
    void deleteTitle(int /*titleId*/) { notYetBuilt(); }
};
