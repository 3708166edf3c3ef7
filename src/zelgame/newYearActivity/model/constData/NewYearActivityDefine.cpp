/*
 * Holds the text ids of the festival tabs and builds the entries that the festival window shows.
 * An entry holds functions, not answers: whether its tab is open is asked of the operating
 * activity model, and its red dot of the festival model or controller, each time they are called.
 * Lookups take a tab index counted from 1, and the four text tables share that order with
 * VIEW_INDEX_TO_TYPE, so a new tab needs its place in all five.
 */
#include "zelgame/newYearActivity/model/constData/NewYearActivityDefine.h"

#include "platform/base/Numbers.h"
#include "texts/common.h"
#include "texts/newYearActivity.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/newYearActivity/model/NewYearActivityModel.h"
#include "zelgame/operateactivity/OperateActivityController.h"
#include "zelgame/operateactivity/model/OperateActivityModel.h"

namespace NewYearActivityDefine {

using namespace text;

// The common theme's tab names. The revelry has one name, which TAB_NAME_1 repeats in the same
// sixth place.
const std::array<int, TAB_COUNT> TAB_NAME_COM{
    FestivalBeastTabCommon,    FestivalLotteryTabCommon, FestivalMallTabCommon,     FestivalFrontTabCommon,
    FestivalDiscountTabCommon, FestivalRevelryTab,       FestivalExchangeTabCommon, FestivalHappyRollTabCommon};
// The revelry and exchange helps are the same ids here and in HELP_LANG_1; the other six differ by
// theme.
const std::array<int, TAB_COUNT> HELP_LANG_COM{
    FestivalBeastHelpCommon,    FestivalLotteryHelpCommon, FestivalMallHelpCommon, FestivalFrontHelpCommon,
    FestivalDiscountHelpCommon, FestivalRevelryHelp,       FestivalExchangeHelp,   FestivalHappyRollHelpCommon};
const std::array<int, TAB_COUNT> TAB_NAME_1{
    NewYearBeastName,           FestivalLotteryTabNewYear, FestivalMallTabNewYear,     FestivalFrontTabNewYear,
    FestivalDiscountTabNewYear, FestivalRevelryTab,        FestivalExchangeTabNewYear, FestivalHappyRollTabNewYear};
const std::array<int, TAB_COUNT> HELP_LANG_1{
    FestivalBeastHelpNewYear,    FestivalLotteryHelpNewYear, FestivalMallHelpNewYear, FestivalFrontHelpNewYear,
    FestivalDiscountHelpNewYear, FestivalRevelryHelp,        FestivalExchangeHelp,    FestivalHappyRollHelpNewYear};

namespace {

// Every theme but the common one counts as the other kind, so a new theme takes the second pair of
// tables unless this test changes.
bool isCommon(int theme) {
    return theme == OperateActivityDefine::THEMME_TYPE_COMMON;
}

// Leaves the entry's name unset. Without a redDot argument, redDotFunc stays an empty
// std::function, which must be tested before it is called.
FestivalTabEntry tab(int index, std::string viewName, std::function<bool(std::optional<int>)> redDot = {}) {
    const int type = nth(VIEW_INDEX_TO_TYPE, index);
    return {.index = index,
            .viewName = std::move(viewName),
            .functionOpen =
                [type](std::optional<int> theme) {
                    // The kind is captured by value because this function outlives the call to
                    // tab().
                    return OperateActivityController::getModel().getActivityOpen(theme, type);
                },
            .redDotFunc = std::move(redDot)};
}

}  // namespace

// Builds a fresh list at each call, so a caller may change or move its entries. The beast and the
// front page pass no red dot function.
FestivalTabList tabViewList() {
    return {
        tab(NewYearActivityBeast, "NewYearActivityBeastView"),
        tab(NewYearLottery, "NewYearActivityLotteryView",
            [](std::optional<int>) { return NewYearActivityController::getModel().isShowLotteryRedDot(); }),
        tab(NewYearActivityMall, "NewYearActivityMallView",
            [](std::optional<int>) { return NewYearActivityController::get().isNewYearActivityMallIsShowRed(); }),
        tab(FestivalFrontPage, "NewYearFestivalFrontPageView"),
        tab(FestivalDiscountShop, "FestivalDiscountShopView",
            [](std::optional<int>) { return NewYearActivityController::getModel().isRedOnDiscount(); }),
        tab(FestivalRevelry, "FestivalRevelryView",
            [](std::optional<int>) { return NewYearActivityController::getModel().isHaveAwardOnRevelry(); }),
        tab(FestivalExchange, "FestivalExchangeView",
            [](std::optional<int>) { return NewYearActivityController::getModel().isRedOnExchange(); }),
        tab(FestivalHappyRoll, "FestivalHappyRollView",
            [](std::optional<int>) { return NewYearActivityController::getModel().isRedOnHappyRoll(); }),
    };
}

// Takes any index: 3 gives kind 7, the third entry of VIEW_INDEX_TO_TYPE, while 0 or 9 gives an
// empty result.
std::optional<int> typeOfTab(int index) {
    const auto type = findNth(VIEW_INDEX_TO_TYPE, index);
    return type ? std::optional(*type) : std::nullopt;
}

// Needs a real tab index, 1 to TAB_COUNT, as there is no empty result here for a wrong one.
std::string tabName(int index, int theme) {
    return lang(nth(isCommon(theme) ? TAB_NAME_COM : TAB_NAME_1, index));
}

std::string helpText(int index, int theme) {
    return lang(nth(isCommon(theme) ? HELP_LANG_COM : HELP_LANG_1, index));
}

}  // namespace NewYearActivityDefine
