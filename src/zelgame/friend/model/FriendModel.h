// The state of the friend lists and the player menu.
#pragma once

#include <string>

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

class FriendModel : public BaseModel {
public:
    bool isMyFriend(const std::string& /*playerId*/) const { return notYetBuilt(false); }
    bool isBlackListed(const std::string& /*playerId*/) const { return notYetBuilt(false); }
    int getFriendCount() const { return notYetBuilt(0); }
    int getApplyCount() const { return notYetBuilt(0); }
};
