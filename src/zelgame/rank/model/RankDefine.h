// The constants of the leaderboards: the boards, their tabs, the preview offsets and fades, and the step colours.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"

namespace RankDefine {

/// The board ids that the packets carry.
enum Board : int { Fight = 1, Level, Girl, Mount, Wing };
constexpr int BoardCount = 5;
constexpr bool isBoard(int id) {
    return id >= Fight && id <= Wing;
}

struct RankTab {
    int order = 0;
    int id = 0;
    int tabName = 0;  // a text id
    std::function<bool()> isOpen;
};
const std::vector<RankTab>& TabList();

constexpr double DelayReqRankDataInterval = 0.2;
constexpr double EffectFadeToTime = 0.2;
constexpr float EffectFadeAlphaLow = 0.2F;

/// The mount kind of the mount and wing boards.
int TabIdToMountType(int board);

constexpr float WholeModelOffsetX = 160;
constexpr float WholeModelOffsetY = 100;
constexpr float PetModelOffsetY = -50;
constexpr float MountModelOffsetY = -50;
constexpr float WingModelOffsetY = -30;

constexpr engine::Color PlayerNameColor = engine::Color::rgb(255, 244, 202);
/// By step; a step past the table takes the last colour.
engine::Color MountStepToColor(int step);
engine::Color WingtStepToColor(int step);

}  // namespace RankDefine
