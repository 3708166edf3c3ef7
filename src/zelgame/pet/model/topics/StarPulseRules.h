// The rules that every star pulse window shares: the state of a star, the one star that carries the upgrade red dot,
// and how an attribute of the track is written.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class PetStarVo;
struct AttrEntry;

namespace StarPulseRules {

enum class StarState {
    Unlocked = 0,
    CanUnlock = 1,
    MaterialShort = 2,
    PredecessorLow = 3,
    PredecessorLocked = 4,
};

/// What a star's node shows besides its name.
struct StarLook {
    StarState state = StarState::PredecessorLocked;
    int level = 0;
    /// The unlock material held and needed, or the predecessor's level and the level that it must reach.
    std::int64_t have = 0;
    std::int64_t need = 0;
    bool showsCost = false;
    /// From 0 to 100, towards the predecessor's level that unlocks the star.
    double bar = 0;
};

using HeldCount = std::function<std::int64_t(int itemTid)>;

/// A star without an unlock row shows as locked behind its predecessor.
StarLook getStarLook(const PetStarVo& stars, int starId, const HeldCount& held);
/// Whether a star is unlocked and below its limit, so that it can be raised.
bool isBelowLimit(const PetStarVo& stars, int starId);
/// The first unlocked star below its limit in the order of the ids; the one that carries the upgrade red dot while a
/// level-up is affordable.
std::optional<int> getUpgradeRedDotStar(const PetStarVo& stars);
/// The fit position of a bonus that goes to every fit slot.
constexpr int EVERY_SLOT = 0;
/// "3号贴身位", or "全部贴身位" for a bonus of every slot.
std::string slotName(int combiPos);
/// "name +5%" for a percent type (in ten-thousandths), "name +12" for any other.
std::string attrText(int type, std::int64_t value);

/// What the unlocked stars at their levels give the fighting pet and each fit slot, with the entry for all pet
/// attributes spread over the seven rate attributes.
struct Overview {
    std::vector<AttrEntry> battle;
    std::array<std::vector<AttrEntry>, 6> slots;
};
Overview buildOverview(const PetStarVo& stars);
/// One pet's lines: the entries added up by type, in ascending type order, at most ten; the fighting pet leaves out
/// the two attributes that the summary shows at its top.
std::vector<std::string> petLines(const std::vector<AttrEntry>& entries, bool isFighting);
/// The sum of one type over a list.
std::int64_t sumOf(const std::vector<AttrEntry>& entries, int type);
/// How far the combination bar of a star at that level is filled, from 0 to 100, for a bar of that length with six
/// markers of that height.
double combinationBar(int level, float barLength, float markerHeight);

}  // namespace StarPulseRules
