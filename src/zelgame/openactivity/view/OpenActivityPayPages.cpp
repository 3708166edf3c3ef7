/*
 * Runs three pay pages: the rebate list, the group-buy tabs and the seven-day pay list with its
 * outfit preview. All of them read their records from the shared model and draw rows from the
 * claim states there. A click on a claimable row only sends a request through the controller; the
 * page is redrawn when the matching event arrives. The first two pages fill in hooks and rules for
 * a common row page, while the third draws its own rows.
 */
#include "zelgame/openactivity/view/OpenActivityPayPages.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Checkbox.h"
#include "schema/dress.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "texts/openactivity_pay.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/common/RewardStrip.h"
#include "zelgame/openactivity/OpenActivityController.h"
#include "zelgame/openactivity/OpenActivityEvents.h"
#include "zelgame/openactivity/model/OpenActivityModel.h"
#include "zelgame/openactivity/model/constData/OpenActivityDefine.h"
#include "zelgame/openactivity/view/OpenActivityRowFaces.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace OpenActivityDefine;

constexpr const char* TAB_SOUND = "ui_yqdj";
constexpr const char* BANNER = "png/img_sixdaychargebg.png";
// States of a row's wt4 widget, which shows either the claimed mark or the button.
constexpr int CLAIMED_MARK = 0;
constexpr int CLAIM_BUTTON = 1;
constexpr int PAY_CLAIM_GLOW = AwardRowPage::CLAIM_GLOW;

OpenActivityModel& payPagesModel() {
    return OpenActivityController::getModel();
}

void payNotMet() {
    TipController::get().showMsgOnNode(lang(text::AwardConditionNotMet));
}

}  // namespace

void OpenActivityAccPayRebateView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::OpenActivityAccPayRebateDataInit>([this] {
        refreshPayNum();
        refreshList();
    });
    // The list is drawn first and the model is then told so, which keeps needsRebuild from asking
    // for the same work again. The pay number is not touched, as a claim does not pay anything in.
    addGlobalEventHandler<Event::OpenActivityAccPayRebateAfterGetAward>([this] {
        refreshList();
        setRebuilt();
    });
}

std::int64_t OpenActivityAccPayRebateView::paidToday() const {
    return payPagesModel().accPayRebate().getAPRTodayMyPayNum();
}

// Copies just the fields this page's rows need from the model's wider row type.
std::vector<AccPayRebateListRow> OpenActivityAccPayRebateView::rows() const {
    std::vector<AccPayRebateListRow> shown;
    for (const OpenActivityAwardRow& row : payPagesModel().accPayRebate().getAccPayRebateListData()) {
        shown.push_back(
            {.id = row.id, .needPayNum = row.needPayNum, .state = row.state, .desc = row.desc, .awards = row.awards});
    }
    return shown;
}

// The refresh mark lives in the model's record, not in the view; the three methods here read,
// clear and set it.
bool OpenActivityAccPayRebateView::needsRebuild() const {
    return payPagesModel().accPayRebate().isAPRNeedRefresh();
}

void OpenActivityAccPayRebateView::setRebuilt() const {
    payPagesModel().accPayRebate().setAPRAlreadyRefresh();
}

void OpenActivityAccPayRebateView::askRebuild() const {
    payPagesModel().accPayRebate().setAPRNeedRefresh();
}

// Changes nothing on screen; the list is redrawn by the after-claim event.
void OpenActivityAccPayRebateView::claim(int id) const {
    OpenActivityController::get().csAccPayRebateGetAward(id);
}

std::optional<std::int64_t> OpenActivityAccPayRebateView::endTime() const {
    return OpenActivityRowFaces::endTime();
}

namespace {

// Takes the tab by reference and the rows callback keeps that reference, so each rebuild reads the
// tab chosen at that moment. The int must therefore outlive the rules.
AwardRowPageRules groupRules(const int& selectedTab) {
    return {.rows =
                [&selectedTab] {
                    std::vector<AwardRowLook> looks;
                    for (const OpenActivityAwardRow& row :
                         payPagesModel().firstPayGroup().getFPGAwardItemDatasByTabIndex(selectedTab)) {
                        // Each row holds its own copy of the data in onClick, because the loop's
                        // row is gone by the time of a click. The click thus acts on the state
                        // that was drawn.
                        looks.push_back({.id = row.id,
                                         .desc = row.desc,
                                         .face = claimFace(row.state),
                                         .awards = row.awards,
                                         .cellsGot = row.state == AlreadyGot,
                                         .onClick = [row] {
                                             // A claimable row sends the claim, an unmet one shows
                                             // the tip, and a claimed one does nothing.
                                             if (row.state == CanGet) {
                                                 return OpenActivityController::get().csFirstPayGroupGetAward(row.id);
                                             }
                                             if (row.state == CanNotGet) payNotMet();
                                         }});
                    }
                    return looks;
                },
            .endTime = OpenActivityRowFaces::endTime,
            .extraButton = [] { ChargeController::get().openEnter(); },
            .maxCells = FPGItemAwardMaxNum};
}

}  // namespace

// The base is built before this body runs, so groupRules merely binds _selectedTab here; its value
// is read later, when rows are asked for.
OpenActivityFirstPayGroupView::OpenActivityFirstPayGroupView(const ViewContext& context)
    : AwardRowPage(context, layout::Paygroup::FILENAME, groupRules(_selectedTab)) {
    const auto& tabs = _ui.wtPage.wtTabs;
    // The template serves for cloning alone and stays hidden; drawTabs decides which clones show.
    tabs.tabTemplate->setVisible(false);
    const float width = tabs.tabTemplate->getWidth();
    for (int tab = 1; tab <= FirstPayGroupMaxTabNum; ++tab) {
        const Shared<zel::Widget> made = tabs.tabTemplate->clone();
        tabs->addChild(made);
        const Ptr<zel::Widget> item = made;
        item->setName(fmt::format("tab{}", tab));
        // Tabs step by the width less the overlap: with a width of 100, tab 1 is at 50, tab 2 at
        // 50 + 92 = 142 and tab 3 at 234.
        item->setPositionX(width / 2 + static_cast<float>(tab - 1) * (width + FPGTabGap));
        item.as<zel::Checkbox>()->setSelected(false);
        bindEvent(item, [this, tab] { onTabClicked(tab); });
        // Tab n is stored at index n - 1, which drawTabs relies on.
        _tabs.emplace_back(item);
    }
    _page.wtBanner.rlTopTitle->setVisible(false);
    _page.wtBanner.labBanner->setVisible(false);
}

void OpenActivityFirstPayGroupView::addAllGlobalEventHandler() {
    // Fresh data can change which tab is worth showing, so the choice is made again before
    // anything is drawn.
    addGlobalEventHandler<Event::OpenActivityFirstPayGroupDataInit>([this] {
        _selectedTab = payPagesModel().firstPayGroup().getFPGNextSelectedIndexSmart();
        refreshAll();
    });
    addGlobalEventHandler<Event::OpenActivityFirstPayGroupAfterGetAward>(&OpenActivityFirstPayGroupView::afterClaim);
}

void OpenActivityFirstPayGroupView::onActivate() {
    // The tab has to be chosen before drawTabs, which marks the box equal to _selectedTab.
    _selectedTab = payPagesModel().firstPayGroup().getFPGNextSelectedIndexSmart();
    _page.wtBanner.wtPay.labPayNum->setText(std::to_string(payPagesModel().firstPayGroup().getFPGTodayMyPayNum()));
    drawTabs();
}

void OpenActivityFirstPayGroupView::refreshAll() {
    _page.wtBanner.wtPay.labPayNum->setText(std::to_string(payPagesModel().firstPayGroup().getFPGTodayMyPayNum()));
    drawTabs();
    rebuild();
}

// After the last claim of the chosen tab the page moves on to a tab that still has one.
void OpenActivityFirstPayGroupView::afterClaim() {
    // Passes the current tab along, unlike activation and fresh data, which choose without it.
    _selectedTab = payPagesModel().firstPayGroup().getFPGNextSelectedIndexSmart(_selectedTab);
    drawTabs();
    rebuild();
}

// Matches the six prepared tabs to the current group list: with four entries, tabs 5 and 6 are
// hidden. Called after each change of _selectedTab so that exactly the chosen box is marked.
void OpenActivityFirstPayGroupView::drawTabs() {
    const auto days = FirstPayGroupRecord::getFPGCurTabDatas();
    for (int tab = 1; tab <= countOf(_tabs); ++tab) {
        const Ptr<zel::Widget> item = _tabs.at(static_cast<std::size_t>(tab - 1)).get();
        // The stored pointer may have lost its widget, so it is tested before use.
        if (!item) continue;
        const bool listed = tab <= countOf(days);
        item->setVisible(listed);
        if (!listed) continue;
        const auto box = item.as<zel::Checkbox>();
        box->setText(lang(text::GroupBuyTab, days.at(static_cast<std::size_t>(tab - 1)).num));
        box->setSelected(tab == _selectedTab);
        zel::needMember(item, "redPot")->setVisible(payPagesModel().firstPayGroup().isHaveAwardOnFPGTab(tab));
    }
}

void OpenActivityFirstPayGroupView::onTabClicked(int tab) {
    Audio::get().playEffect(TAB_SOUND);
    // A click on the current tab needs no new rows, but the tabs are redrawn so that its box is
    // marked as selected whatever the click did to it.
    if (tab == _selectedTab) return drawTabs();
    _selectedTab = tab;
    drawTabs();
    rebuild();
}

// The magic box of the layout has no place on this page.
void OpenActivitySevenDaysPayView::onCreate() {
    _ui.wt3.lvList->clearItems();
    _ui.wt3.wtDress.imgBox->setVisible(false);
    _ui.wt3.wtDress.imgBoxName->setVisible(false);
    _ui.imgBanner->setPictureName(BANNER);
}

void OpenActivitySevenDaysPayView::bindAllEvents() {
    bindEvent(_ui.btnPay, [] { ChargeController::get().openEnter(); });
    bindEvent(_ui.wt3.wtDress.wtFigure, [this] {
        // The id is 0 while the preview shows no outfit, and a click then opens nothing.
        if (_outfitTid != 0) TipController::get().showDressTips(_outfitTid);
    });
}

void OpenActivitySevenDaysPayView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::OpenActivitySevenDaysPayDataInit>(&OpenActivitySevenDaysPayView::build);
}

// Draws the rows, restarts the countdown and scrolls up. The data event calls build alone, so an
// update while the page is open does not ask for the jump to the top.
void OpenActivitySevenDaysPayView::active(int /*tab*/) {
    build();
    // Ends a countdown left from an earlier activation before another may start, also when there
    // is no end time now.
    _countdown.stop();
    if (const auto end = OpenActivityRowFaces::endTime()) {
        _countdown.start(*end, [this](std::int64_t left) { _ui.labTime->setText(AwardClaim::remainingTimeText(left)); },
                         {}, {.endTimeNow = OpenActivityRowFaces::endTime});
    } else {
        // Without an end time the label is emptied, so that an old remaining time does not stay on
        // it.
        _ui.labTime->setText({});
    }
    _ui.wt3.lvList->jumpToTop();
}

// Undoes what activation set going: the countdown and the figure that build made.
void OpenActivitySevenDaysPayView::deactive() {
    _countdown.stop();
    _figure.removeFigure();
}

void OpenActivitySevenDaysPayView::build() {
    const auto& pay = payPagesModel().sevenDaysPay();
    _ui.labDays->setText(fmt::format("{}天", pay.payAccDay()));
    const int days = countOf(pay.awardCfg());
    _ui.wt3.wtDress.labShowDay->setText(std::to_string(days));
    std::vector<int> order;
    for (int day = 1; day <= days; ++day) order.push_back(day);
    // Sorts day numbers by claim state and then by day, so from here on a list position no longer
    // equals its day.
    AwardClaim::sortRows(order, [&pay](int day) { return pay.stateOf(day); }, [](int day) { return day; });
    _ui.wt3.lvList->setItemCount(days);
    int outfit = 0;
    for (int at = 0; at < days; ++at) {
        const int day = order.at(static_cast<std::size_t>(at));
        drawRow(layout::PaySignIn::Wt3::WtItem{_ui.wt3.lvList->getItem(at)}, day, pay.stateOf(day));
        // Finds the award by its day value, not by position. A day without an entry still gets its
        // row but adds nothing to the outfit search.
        const auto award = std::ranges::find(pay.awardCfg(), day, &openactivity::SevenDaysPayDayAward::pay_acc_day);
        if (award == pay.awardCfg().end()) continue;
        for (const RewardRecord& reward : award->award) {
            const auto item = ConfigManager::getItemData(reward.tid);
            // If several rewards are outfits, the last one met in the sorted order is previewed; 0
            // means none was found.
            if (item && item->type == BagDefine::ItemType::DRESS) outfit = reward.tid;
        }
    }
    showOutfit(outfit);
}

// Sets every part of the row each time, since build may hand it a list item that showed another
// day before.
void OpenActivitySevenDaysPayView::drawRow(const layout::PaySignIn::Wt3::WtItem& item, int day, int state) {
    const int paid = payPagesModel().sevenDaysPay().payAccDay();
    // With 3 days paid, day 3 takes the reached text and day 5 the unreached one with the values
    // 5, 3, 5.
    item.rlTitle->setText(lang(day <= paid ? text::PayDaysReached : text::PayDaysNotReached, day, paid, day));
    item.wt4->setState(state == AlreadyGot ? CLAIMED_MARK : CLAIM_BUTTON);
    // The old glow is removed first, so a row that is no longer claimable loses it and a claimable
    // one does not gain a second.
    WidgetEffects::removeEffect(item.wt4.btnGet, PAY_CLAIM_GLOW);
    item.wt4.btnGet->setGrayEnabled(state != CanGet);
    if (state == CanGet) WidgetEffects::addEffect(item.wt4.btnGet, PAY_CLAIM_GLOW);
    // Binds the day and state just drawn, so the button has to be bound again on each redraw.
    bindEvent(item.wt4.btnGet, [day, state] {
        if (state == CanGet) return OpenActivityController::get().send7daysPay(day);
        payNotMet();
    });
    const auto& awards = payPagesModel().sevenDaysPay().awardCfg();
    const auto award = std::ranges::find(awards, day, &openactivity::SevenDaysPayDayAward::pay_acc_day);
    std::vector<RewardRecord> rewards;
    if (award != awards.end()) {
        for (const RewardRecord& reward : award->award) {
            rewards.push_back({.tid = reward.tid, .num = reward.num, .bind = reward.bind});
        }
    }
    // A day with no award entry passes an empty list, and claimed days have their cells marked as
    // got.
    RewardStrip::show(item.lv1, rewards, {.isGot = state == AlreadyGot});
}

// The outfit among the awards, on a figure of the player's own; none shows the figure as it is.
void OpenActivitySevenDaysPayView::showOutfit(int itemTid) {
    // The previous figure goes before a new one is made in the same widget, as build can run many
    // times while the page is open.
    _figure.removeFigure();
    const auto& preview = _ui.wt3.wtDress;
    _figure = UIUtil::createPlayerFigure(preview.wtFigure);
    const auto item = itemTid != 0 ? ConfigManager::getItemData(itemTid) : nullptr;
    // The item's first effect parameter is the id of its dress row. The empty check must precede
    // front(), and a missing item or dress ends as null.
    const auto dress =
        item && !item->effect_param.empty() ? ConfigManager::getDress(item->effect_param.front()) : nullptr;
    // Remembers the item only if its dress was found, which keeps the click on the figure in step
    // with what is shown.
    _outfitTid = dress ? itemTid : 0;
    preview.imgDressName->setVisible(dress != nullptr);
    preview.wtPower->setVisible(dress != nullptr);
    preview.imgTag->setVisible(dress != nullptr);
    if (!dress) return;
    preview.wtPower.labPower->setText(std::to_string(dress->combat));
    // The number is padded to two digits: name_res 7 gives clothName_07.png.
    preview.imgDressName->setPictureName(fmt::format("icons/cloth/clothName_{:02d}.png", dress->name_res));
    // The figure takes the dress row's id, whereas the tips opened by a click take the item's tid.
    _figure.updateFigure(dress->id);
}
