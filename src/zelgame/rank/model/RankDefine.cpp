/*
 * Holds the table of leaderboard tabs and turns mount and wing steps into name colours. Both
 * colour functions go through byStep with their own table, so the tables may differ in length.
 */
#include "zelgame/rank/model/RankDefine.h"

#include <algorithm>
#include <array>

#include "texts/rank.h"
#include "zelgame/mount/model/constData/MountDefine.h"

namespace RankDefine {
namespace {

constexpr engine::Color GREEN = engine::Color::rgb(55, 255, 159);
constexpr engine::Color CYAN = engine::Color::rgb(55, 248, 255);
constexpr engine::Color PURPLE = engine::Color::rgb(211, 106, 255);
constexpr engine::Color ORANGE = engine::Color::rgb(255, 139, 69);
constexpr engine::Color RED = engine::Color::rgb(255, 86, 86);

// One colour for each step from 1: thirteen here and eleven for wings, so the same step can differ
// in colour between the two.
constexpr std::array MOUNT_COLORS{GREEN,  CYAN,   CYAN,   PURPLE, PURPLE, PURPLE, PURPLE,
                                  ORANGE, ORANGE, ORANGE, ORANGE, RED,    RED};
constexpr std::array WING_COLORS{GREEN, GREEN, CYAN, CYAN, PURPLE, PURPLE, PURPLE, ORANGE, ORANGE, RED, RED};

template <std::size_t N>
engine::Color byStep(const std::array<engine::Color, N>& colors, int step) {
    // Steps count from 1 and the array from 0. Mount step 8 reads index 7, orange; step 0 is
    // raised to 1, green; step 20 is lowered to 13, red.
    return colors[static_cast<std::size_t>(std::clamp(step, 1, static_cast<int>(N))) - 1];
}

bool always() {
    return true;
}

}  // namespace

const std::vector<RankTab>& TabList() {
    static const std::vector<RankTab> tabs{{1, Fight, text::BoardFight, always},
                                           {2, Level, text::BoardLevel, always},
                                           {3, Girl, text::BoardPet, always},
                                           {4, Mount, text::BoardMount, always},
                                           {5, Wing, text::BoardWing, always}};
    return tabs;
}

int TabIdToMountType(int board) {
    // Any board other than the wing board gives the mount type, so the caller has to rule out the
    // remaining boards first.
    return board == Wing ? MountDefine::MOUNT_TYPE::TYPE_XY : MountDefine::MOUNT_TYPE::TYPE_ZQ;
}

engine::Color MountStepToColor(int step) {
    return byStep(MOUNT_COLORS, step);
}

engine::Color WingtStepToColor(int step) {
    return byStep(WING_COLORS, step);
}

}  // namespace RankDefine
