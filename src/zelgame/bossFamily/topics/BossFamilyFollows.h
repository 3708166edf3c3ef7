// When the follow windows open by themselves: the follow window once after each login, as soon as the boss list and
// the player's information are both known and a followed boss is alive, and whenever a followed boss comes back; the
// notice a little before a followed boss comes back, once for each return.
#pragma once

#include <cstdint>
#include <set>
#include <utility>

#include "core/Timer.h"
#include "core/mvc/BaseController.h"

class BossFamilyModel;

namespace Event {
struct UpdateBossFamilyBoss;
}

class BossFamilyFollows : public Topic<BossFamilyFollows, BossFamilyModel> {
public:
    /// How long before a followed boss comes back its notice opens.
    static constexpr std::int64_t NOTICE_LEAD_SECONDS = 30;

    void backLogin() override;
    /// After each boss list and each player information, which sets `infoArrived`.
    void checkFirstFollow(bool infoArrived);

private:
    void addAllGlobalEventHandler() override;
    void onUpdateBoss(const Event::UpdateBossFamilyBoss& update);
    /// Watches the clock while a followed boss is away.
    void watchReturns();
    void checkReturns();
    bool isAnyFollowedAway() const;

    /// The player's information has come.
    bool _isF = false;
    /// The first-follow check has been made.
    bool _ffV = false;
    TimerId _returnsTimer = 0;
    /// The returns whose notice has opened: the boss and the time it comes back.
    std::set<std::pair<int, std::int64_t>> _noticed;
};
