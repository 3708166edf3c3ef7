// The fit tab's totals: what the fitted pets add to the player, row by row and in fight, what fitting the chosen pet
// would add, and the rise of those gains once a fit is done. From the advanced level three rows more show.
#pragma once

#include <array>
#include <vector>

#include "layout/PetCombine.h"
#include "platform/base/Ptr.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/model/vo/PetFwd.h"

namespace zel {
class Label;
}  // namespace zel

/// The attributes of the fit tab's rows, in their order.
namespace FitAttributes {
using namespace AttributeConsts;
inline constexpr std::array BASE{UPDATE_ATTACK,          UPDATE_DEFENSE,        UPDATE_HIT,
                                 UPDATE_EVADE,           UPDATE_MAX_HP,         UPDATE_CRITICAL,
                                 UPDATE_TENACITY,        UPDATE_DEEPEN_DAMAGE,  UPDATE_REDUCE_DAMAGE,
                                 UPDATE_ABSOLUTE_DAMAGE, UPDATE_CRITICAL_REDUCE};
inline constexpr std::array ELEMENT{FIRE_ACK,   FIRE_DEF,   ICE_ACK,     ICE_DEF,
                                    POISON_ACK, POISON_DEF, THUNDER_ACK, THUNDER_DEF};
/// Holy attack, skill hit and block, shown from the advanced level.
inline constexpr std::array ADVANCED{HOLY_ATTACK, SKILL_HIT, BLOCK_PROMT};

/// Whether the player has reached the level of the advanced rows.
bool isAdvanced();
}  // namespace FitAttributes

/// One attribute's row: its name, its value and, in the totals, the gain beside it.
struct FitAttrRow {
    int attribute = 0;
    Ptr<zel::Label> name;
    Ptr<zel::Label> value;
    Ptr<zel::Label> gain;
};

class FitTotals {
public:
    explicit FitTotals(const layout::PetCombine::Lefttop::Total& ui);

    /// The totals, and the gains of `chosen` where it may be fitted.
    void refreshTotalData(const Pet& chosen);
    void refreshTotalFight();
    void hideGains();
    /// After a fit: the totals count up, and the gains of `chosen` rise and fade.
    void runLabelChange(const Pet& chosen);

private:
    void addNewAttr();

    const layout::PetCombine::Lefttop::Total& _ui;
    std::vector<FitAttrRow> _rows;
    bool _hasAdvancedRows = false;
};
