// The state of the guilds' pet war.
#pragma once

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

namespace PetGuildWarConst::State {
/// Guilds may sign up.
constexpr int Sign = 1;
}  // namespace PetGuildWarConst::State

class PetGuildWarModel : public BaseModel {
public:
    /// A stage of `PetGuildWarConst::State`; 0 while nothing is known.
    int getState() const { return notYetBuilt(0); }
    /// The player's guild has signed up.
    bool getSignState() const { return notYetBuilt(false); }
};
