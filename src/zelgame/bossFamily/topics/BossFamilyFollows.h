// When the follow window opens by itself: once after each login, as soon as the boss list and the player's
// information are both known and a followed boss is alive; and whenever a followed boss comes back.
#pragma once

#include "core/mvc/BaseController.h"

class BossFamilyModel;

namespace Event {
struct UpdateBossFamilyBoss;
}

class BossFamilyFollows : public Topic<BossFamilyFollows, BossFamilyModel> {
public:
    void backLogin() override;
    /// After each boss list and each player information, which sets `infoArrived`.
    void checkFirstFollow(bool infoArrived);

private:
    void addAllGlobalEventHandler() override;
    void onUpdateBoss(const Event::UpdateBossFamilyBoss& update);

    /// The player's information has come.
    bool _isF = false;
    /// The first-follow check has been made.
    bool _ffV = false;
};
