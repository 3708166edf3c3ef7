/*
 * Works out a pet's attack, defense and hp, its other attributes and its added fight from base
 * figures and a list of gains. Flat gains are added first and percentage shares are then taken of
 * the result, so the order of the list does not change the figures. It keeps no state between
 * calls.
 */
#include "devserver/topics/pet/PetGains.h"

#include <algorithm>
#include <map>

#include "platform/base/Numbers.h"
#include "zelgame/common/AttrFight.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev::PetGains {
namespace {

using namespace AttributeConsts;

/// Shares are in ten-thousandths.
constexpr double WHOLE_SHARE = 10000;

struct FigureShare {
    int share;
    /// The attribute of the figure that it is a share of.
    int figure;
    // Points to the member of Figures that both the flat gain and the share of this line change.
    std::int64_t Figures::* value;
};
constexpr FigureShare FIGURE_SHARES[] = {{ATTACK_RATE, UPDATE_ATTACK, &Figures::attack},
                                         {DEFENSE_RATE, UPDATE_DEFENSE, &Figures::defense},
                                         {HP_MAX_RATE, UPDATE_MAX_HP, &Figures::hp}};

Ptr<const FigureShare> shareOf(int type) {
    const auto share = std::ranges::find(FIGURE_SHARES, type, &FigureShare::share);
    return share == std::end(FIGURE_SHARES) ? nullptr : &*share;
}

Ptr<const FigureShare> figureOf(int type) {
    const auto figure = std::ranges::find(FIGURE_SHARES, type, &FigureShare::figure);
    return figure == std::end(FIGURE_SHARES) ? nullptr : &*figure;
}

/// The entry for all pet attributes is each of the seven shares at its value.
std::vector<AttrEntry> spread(const std::vector<AttrEntry>& gains) {
    std::vector<AttrEntry> spread;
    for (const AttrEntry& gain : gains) {
        if (gain.type != ADD_PET_ALL_ATTR) {
            spread.push_back(gain);
            continue;
        }
        // Counts through the type numbers, so the seven shares must stay consecutive from
        // ATTACK_RATE to TENACITY_RATE.
        for (int share = ATTACK_RATE; share <= TENACITY_RATE; ++share) spread.push_back({share, gain.value});
    }
    return spread;
}

}  // namespace

const std::vector<int>& ownAttributes() {
    static const std::vector<int> own{DAMAGE_APPORTIONMENT, DAMAGE_DEFENSE, PET_APTITUDE, HIT_RATE,
                                      EVADE_RATE,           CRIT_RATE,      TENACITY_RATE};
    return own;
}

Settled settle(const Figures& base, const std::vector<AttrEntry>& gains) {
    Settled settled{.figures = base};
    std::map<int, std::int64_t> shares;
    std::map<int, std::int64_t> own;
    std::vector<AttrEntry> worth;
    for (const AttrEntry& gain : spread(gains)) {
        if (shareOf(gain.type)) {
            // Shares of one type are summed before use, so rounding happens once for each figure.
            shares[gain.type] += gain.value;
            continue;
        }
        if (const auto figure = figureOf(gain.type)) {
            settled.figures.*figure->value += gain.value;
        } else {
            own[gain.type] += gain.value;
        }
        // Aptitude is left out of the fight but still reported among the pet's own attributes.
        if (gain.type != PET_APTITUDE) worth.push_back(gain);
    }
    // Shares are taken of this copy and do not build on each other. Base attack 1000 with a flat
    // 200 and shares of 500 and 1000 gives 1200 * 1500 / 10000 = 180, so 1380 in the end.
    const Figures flat = settled.figures;
    for (const auto& [type, share] : shares) {
        const FigureShare& figure = *shareOf(type);
        const auto raise = floorToInt<std::int64_t>(static_cast<double>(flat.*figure.value) *
                                                    static_cast<double>(share) / WHOLE_SHARE);
        settled.figures.*figure.value += raise;
        worth.push_back({figure.figure, raise});
    }
    // The fight covers the gains alone: in that example 200 and 180 count as attack, the base 1000
    // does not.
    settled.fight = AttrFight::rounded(worth);
    for (const int type : ownAttributes()) {
        const auto held = own.find(type);
        // Each listed attribute is reported, with 0 when nothing gave it, in the fixed order of
        // the list.
        settled.own.push_back({type, held == own.end() ? 0 : held->second});
    }
    return settled;
}

}  // namespace dev::PetGains
