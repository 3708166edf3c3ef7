/*
 * Maps a rush rank type to its place in the tab strips and to its help and title texts. The
 * lookups share one helper over tables with an entry for each named type.
 */
#include "zelgame/mergeRankActivity/model/constData/MergeRankActivityDefine.h"

#include <array>

#include "platform/base/Numbers.h"

namespace MergeRankActivityDefine {
namespace {

constexpr int NAMED_TYPES = 10;
/// Types outside the named ones sort after them, by their number.
constexpr int UNNAMED_ORDER_BASE = 100;

// Entries stand in type order, type 1 first. If NAMED_TYPES grows without new entries here, the
// arrays fill up with 0, and byType would return 0 as a text instead of nothing.
constexpr std::array<int, NAMED_TYPES> HELP{28750, 28751, 28752, 28753, 28754, 28755, 28775, 28778, 28785, 28788};
constexpr std::array<int, NAMED_TYPES> RANK_HELP{28756, 28757, 28758, 28759, 28760, 28761, 28776, 28779, 28786, 28789};
constexpr std::array<int, NAMED_TYPES> RANK_TITLE{28762, 28763, 28764, 28765, 28766, 28767, 28777, 28780, 28787, 28790};

std::optional<int> byType(const std::array<int, NAMED_TYPES>& texts, int type) {
    const auto text = findNth(texts, type);
    return text ? std::optional<int>(*text) : std::nullopt;
}

}  // namespace

int MergeRankActivityTab(int type) {
    // Type 3 keeps the key 3, while type 12 gets 112.
    return type >= 1 && type <= NAMED_TYPES ? type : UNNAMED_ORDER_BASE + type;
}

std::optional<int> MergeRankActivityHelp(int type) {
    return byType(HELP, type);
}

std::optional<int> MergeRankActivityRankHelp(int type) {
    return byType(RANK_HELP, type);
}

std::optional<int> MergeRankActivityRankTitle(int type) {
    return byType(RANK_TITLE, type);
}

}  // namespace MergeRankActivityDefine
