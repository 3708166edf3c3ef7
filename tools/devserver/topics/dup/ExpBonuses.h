// The bonus items of experience: using one puts on its buff, and while a bonus buff is on, the exp dungeon's
// experience, or for the double-experience charm what monsters give, is raised by the buff's share.
#pragma once

#include "devserver/server/Server.h"

struct ItemDataRow;

namespace dev {

class ExpBonuses : public Topic {
public:
    explicit ExpBonuses(Server& server);

    /// The share added to the dungeon's experience by the bonus buffs that are on: 0.5 for half as much again.
    double rateOf(Character& character) const;
    /// The share added to what a monster killed gives.
    double killRateOf(Character& character) const;

private:
    void onItemUsed(Session& session, const ItemDataRow& item, std::int64_t count);
};

}  // namespace dev
