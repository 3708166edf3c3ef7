/*
 * Keeps no state of its own: a used item puts its buff on through PlayerBuffs, and the rates are
 * worked out from the buffs each time they are asked for, so nothing here needs resetting when a
 * buff ends.
 */
#include "devserver/topics/dup/ExpBonuses.h"

#include <algorithm>
#include <array>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/PlayerBuffs.h"
#include "schema/item_data.h"

namespace dev {
namespace {

struct Bonus {
    int itemTid = 0;
    int buffId = 0;
    /// The same bonus given by other means than the item; the two do not add up.
    int alternateBuffId = 0;
    // A share on top of the base, so 1 doubles it.
    double rate = 0;
};

constexpr std::array<Bonus, 2> BONUSES{{{5040001, 90001, 90006, 0.5}, {5040002, 90002, 90007, 1}}};
/// The charm that doubles what monsters give for an hour.
constexpr Bonus KILL_BONUS{5010001, 90010, 0, 1};

}  // namespace

ExpBonuses::ExpBonuses(Server& server) : Topic(server) {
    server.topic<Bag>().used.connect({this, &ExpBonuses::onItemUsed});
}

void ExpBonuses::onItemUsed(Session& session, const ItemDataRow& item, std::int64_t count) {
    const auto listed = std::ranges::find(BONUSES, item.id, &Bonus::itemTid);
    const Ptr<const Bonus> bonus = listed != BONUSES.end()         ? &*listed
                                   : item.id == KILL_BONUS.itemTid ? &KILL_BONUS
                                                                   : nullptr;
    if (!bonus) return;
    PlayerBuffs& buffs = _server.topic<PlayerBuffs>();
    // One buff is given for each item, so three used at once give it three times.
    for (std::int64_t used = 0; used < count; ++used) buffs.give(session, bonus->buffId);
}

double ExpBonuses::killRateOf(Character& character) const {
    return _server.topic<PlayerBuffs>().has(character, KILL_BONUS.buffId) ? KILL_BONUS.rate : 0;
}

double ExpBonuses::rateOf(Character& character) const {
    const PlayerBuffs& buffs = _server.topic<PlayerBuffs>();
    double rate = 0;
    for (const Bonus& bonus : BONUSES) {
        // Having both buffs of a pair counts once, but different bonuses add up: 90001 with 90007
        // gives 0.5 + 1 = 1.5.
        if (buffs.has(character, bonus.buffId) || buffs.has(character, bonus.alternateBuffId)) rate += bonus.rate;
    }
    return rate;
}

}  // namespace dev
