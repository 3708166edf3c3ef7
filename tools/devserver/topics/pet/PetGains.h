// What the character gives a pet (its god form, the awakening achievement, the stars), sorted into the pet's figures.
// A flat gain adds to its attribute; a share of attack, defence or life raises that figure once every flat gain is in;
// the entry for all pet attributes stands for each share. Damage share and damage defence, the aptitude that raises a
// fitted pet's share, and the shares of hit, dodge, crit and tenacity stay attributes of the pet's own.
#pragma once

#include <cstdint>
#include <vector>

#include "protocol/ActorRecords.h"
#include "protocol/ProtocolType.h"

namespace dev::PetGains {

struct Figures {
    std::int64_t attack = 0;
    std::int64_t defense = 0;
    std::int64_t hp = 0;
};

struct Settled {
    Figures figures;
    /// Every attribute of the pet's own, 0 for one that nothing gives, so that a pet that stops fighting or leaves
    /// its slot is told that it has lost it.
    std::vector<AttrUpdateEntry> own;
    /// What the gains are worth: the flat ones by their coefficients, the shares by what they add to the figures.
    /// Aptitude is worth nothing by itself: it counts in the share that a fitted pet gives the player.
    std::int64_t fight = 0;
};

/// The attributes that a pet holds of its own beside its figures.
const std::vector<int>& ownAttributes();

/// `base` are the figures before the gains.
Settled settle(const Figures& base, const std::vector<AttrEntry>& gains);

}  // namespace dev::PetGains
