// The state of the goddess defence event.
#pragma once

#include <string>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"
#include "platform/engine/math/Geometry.h"

struct GoddessMapMonster {
    std::string mon_id{};
    int mon_tid = 0;
    engine::Vec2 pos{};
};

class DefendGoddessModel : public BaseModel {
public:
    std::vector<GoddessMapMonster> getMonsterList() const { return notYetBuilt(std::vector<GoddessMapMonster>()); }
};
