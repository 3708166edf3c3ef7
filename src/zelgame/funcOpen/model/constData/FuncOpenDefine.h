// The HUD's function buttons: where each lives, when it shows and with which picture.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Ptr.h"
#include "zelgame/funcOpen/model/constData/FuncBtnActs.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"

namespace FuncOpenDefine {

// The unlock show and the flight of its icon, in seconds.
constexpr double AutoCloseCountdown = 1.5;
constexpr double FlyIconTime = 0.8;
constexpr double StartFlyDelay = 0.2;
constexpr double FadeInOutTime = 0.5;

struct FuncBtnRow {
    int btnId = 0;
    /// Its widget in the panel; a son has its folder's.
    std::string btnName{};
    std::string viewName{};
    std::optional<int> funcId{};
    /// When there is one, it alone decides whether the button shows.
    bool (*checkOpen)() = nullptr;
    /// One picture, or several of which `getCurImgIndex` picks one, counted from 1.
    std::vector<std::string> imgName{};
    int (*getCurImgIndex)() = nullptr;
    /// For a row without `imgName`.
    std::string (*getCurIcon)() = nullptr;
    /// Those of the merged folder change at run time: ask `getSonIds`.
    std::vector<int> sonIds{};
    std::optional<int> parentId{};
    bool isMergedBtn = false;
    /// Its red dot, tap and events, for the buttons of the top right panel.
    BtnActs acts{};

    FuncBtnRow with(BtnActs rowActs) && {
        acts = rowActs;
        return std::move(*this);
    }
};

const std::vector<FuncBtnRow>& FuncBtnInfo();
/// Empty for a number without a row, for which the functions below throw.
Ptr<const FuncBtnRow> FuncBtnInfo(int btnId);

const std::vector<int>& getSonIds(int folderId);
/// The buttons that the top right panel has folded into `Classify_Merge`.
void setMergedSonIds(std::vector<int> sonIds);
bool isInMergeBtn(int btnId);

/// What a folder's widget stands for: the folder, or its only open son.
struct FolderFace {
    int btnId = 0;
    std::string image;
};

/// Nothing while no son is open.
std::optional<FolderFace> isOpenClassifyBtn(int folderId);
bool isOpenNormalBtn(int btnId);
/// Empty when it has none now.
std::string getCurBtnIcon(int btnId);

}  // namespace FuncOpenDefine
