// The constants of the festival activities: the tabs of the festival window in their order, the operating activity
// kind behind each, and the names and help texts under the common theme and under the others.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "zelgame/common/frames/ActivityFrameSmallTabView.h"

namespace NewYearActivityDefine {

/// Tab indexes, which get-way links open the window at; the fireworks tab, 4, has no name.
constexpr int NewYearActivityBeast = 1;
constexpr int NewYearLottery = 2;
constexpr int NewYearActivityMall = 3;
constexpr int FestivalFrontPage = 4;
constexpr int FestivalDiscountShop = 5;
constexpr int FestivalRevelry = 6;
constexpr int FestivalExchange = 7;
constexpr int FestivalHappyRoll = 8;
constexpr int TAB_COUNT = 8;

/// The operating activity kind of each tab, by tab index from 1; the first open one sets the festival theme.
inline constexpr std::array<int, TAB_COUNT> VIEW_INDEX_TO_TYPE{4, 5, 7, 8, 9, 10, 11, 12};

/// Text ids by tab index from 1: the common theme's, and those of every other theme.
extern const std::array<int, TAB_COUNT> TAB_NAME_COM;
extern const std::array<int, TAB_COUNT> HELP_LANG_COM;
extern const std::array<int, TAB_COUNT> TAB_NAME_1;
extern const std::array<int, TAB_COUNT> HELP_LANG_1;

/// The eight tabs in order; their names are set when the shown list is built.
FestivalTabList tabViewList();
/// The operating activity kind of a tab; empty for no such tab.
std::optional<int> typeOfTab(int index);
/// The tab's name, or its help, under a theme.
std::string tabName(int index, int theme);
std::string helpText(int index, int theme);

/// The item of each firework, and the position of each in the fireworks panel.
constexpr int fireTid_one = 32320001;
constexpr int fireTid_two = 32320002;
/// The festival beast's body, portrait and background.
constexpr int BEAST_MODEL = 2204;

}  // namespace NewYearActivityDefine

/// What every festival page is given when the frame opens it: the theme current at that opening.
struct FestivalPageData {
    int themeType = -1;
};
