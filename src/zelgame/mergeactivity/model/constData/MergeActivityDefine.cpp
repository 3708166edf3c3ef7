/*
 * Builds the merge window's tabs as a table in which each entry names its page, label, help text
 * and place, and carries functions that tell whether it is listed and whether it wears a red dot.
 * Those functions ask the model or the controller when they are called, not when the table is
 * built, so an entry that a view keeps still answers from the current state. The shown list is cut
 * down from the full table and then sorted, with a finished double pay or login gift moved behind
 * the rest.
 */
#include "zelgame/mergeactivity/model/constData/MergeActivityDefine.h"

#include <algorithm>

#include "core/utils/Lang.h"
#include "texts/mergeactivity.h"
#include "zelgame/mergeactivity/MergeActivityController.h"
#include "zelgame/mergeactivity/model/MergeActivityModel.h"

namespace MergeActivityDefine {
namespace {

/// What a finished double pay or login gift adds to its tab's order.
constexpr int FINISHED_TAB_SHIFT = 10;

MergeActivityModel& model() {
    return MergeActivityController::getModel();
}

int sortKeyOf(const TabListEntry& tab) {
    // A finished double pay goes from 1 to 11 and a finished login gift from 2 to 12. The highest
    // unshifted order is 7, so both land at the end, the double pay first. A new tab needs an
    // order below 11 to keep that true.
    const bool isFinished = (tab.id == MergeDoulePay && model().getMergeDoublePayFlag() == 1) ||
                            (tab.id == MergeLogin && !model().isShowRedOnMergeLogin());
    return tab.order + (isFinished ? FINISHED_TAB_SHIFT : 0);
}

}  // namespace

::TabList TabList() {
    // Shared by the five tabs without a condition of their own; the invest plan and the consume
    // rank ask the model instead.
    const auto always = [] { return true; };
    // The place of an entry in this table does not matter for display: its order field decides.
    return {
        {.id = MergeBuying,
         .pageName = "MergeBuyingView",
         .tabName = "欢乐抢购",
         .showRedDot = [] { return model().isShowRedOnMergeBuying(); },
         .isListed = always,
         .hideCloseBtn = true,
         .helpTips = lang(text::MergeBuyingHelp),
         .order = 5},
        {.id = MergeDoulePay,
         .pageName = "MergeDoublePayView",
         .tabName = "首充翻倍",
         .showRedDot = [] { return MergeActivityController::get().isShowMergeDoublePayIsShowRed(); },
         .isListed = always,
         .hideCloseBtn = true,
         .helpTips = lang(text::MergeDoublePayHelp),
         .order = 1},
        {.id = MergeLogin,
         .pageName = "MergeLoginView",
         .tabName = "全民礼包",
         .showRedDot = [] { return model().isShowRedOnMergeLogin(); },
         .isListed = always,
         .hideCloseBtn = true,
         .helpTips = lang(text::MergeLoginHelp),
         .order = 2},
        {.id = MergeInvest,
         .pageName = "MergeInvestView",
         .tabName = "投资计划",
         .showRedDot = [] { return model().isRedOnMergeInvest(); },
         .isListed = [] { return model().isMergeInvestOpen(); },
         .hideCloseBtn = true,
         .helpTips = lang(text::MergeInvestHelp),
         .order = 4},
        {.id = MergeTerritory,
         .pageName = "MergeTerritoryView",
         .tabName = "领地争霸战",
         .showRedDot = [] { return model().isRedOnMergeTerritory(); },
         .isListed = always,
         .hideCloseBtn = true,
         .helpTips = lang(text::MergeTerritoryHelp),
         .order = 7},
        {.id = MergeConsumeRank,
         .pageName = "MergeConsumeRankView",
         .tabName = "消费冲榜",
         .showRedDot = [] { return MergeActivityController::get().isShowMergeConsumeRed(); },
         .isListed = [] { return model().isOpenOnMergeConsume(); },
         .hideCloseBtn = true,
         .helpTips = lang(text::MergeConsumeHelp),
         .order = 3},
        {.id = MergePay,
         .pageName = "MergePayView",
         .tabName = "充值翻倍乐",
         .showRedDot = [] { return MergeActivityController::get().isShowMergePayRed(); },
         .isListed = always,
         .hideCloseBtn = true,
         .helpTips = lang(text::MergePayHelp),
         .order = 6},
    };
}

::TabList ShownTabList() {
    ::TabList tabs = TabList();
    // An entry without an isListed function is dropped too, and that test comes first so that an
    // empty function is not called.
    std::erase_if(tabs, [](const TabListEntry& tab) { return !tab.isListed || !tab.isListed(); });
    // No two keys are equal, shifted or not, so the sort needs no rule for ties.
    std::ranges::sort(tabs, {}, sortKeyOf);
    return tabs;
}

}  // namespace MergeActivityDefine
