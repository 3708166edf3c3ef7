/*
 * Runs the block of activity buttons: which of them are open and in what line they stand, the
 * folders that gather several under one button, and the fold that slides the block away. A refresh
 * filters each line by what is open, merges the second line if needed, lays the buttons out and
 * then updates the catalogue's states. Taps go to the catalogue, or to the panel of a folder's
 * sons, which raises the HUD's order while it shows. Newly opened functions may have to unfold the
 * block before an icon can fly to its button and a guide can start there.
 */
#include "zelgame/hud/view/topRight/ActivityButtons.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "layout/HudFolderCell.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/WidgetManager.h"
#include "texts/common.h"
#include "zelgame/explore/ExploreController.h"
#include "zelgame/explore/ExploreDefine.h"
#include "zelgame/funcOpen/FuncOpenEvents.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/funcOpen/model/constData/FuncOpenDefine.h"
#include "zelgame/funcOpen/view/FuncOpenTargets.h"
#include "zelgame/global/CommonUI.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/hud/HudButtonOrder.h"
#include "zelgame/hud/HudEvents.h"
#include "zelgame/hud/model/HudRules.h"
#include "zelgame/hundredfeedback/HundredController.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

namespace {

using HudDefine::TopRightBtnsFadeT;

constexpr auto ACTIVITY_VIEW = "HudTopRightView";
// Lines are counted from 1, as nth takes them.
constexpr int MERGING_LINE = 2;
// Slightly longer than the unfolding, so that the target button has reached its place when the
// icon sets out.
constexpr double FLIGHT_DELAY_SECONDS = TopRightBtnsFadeT + 0.01;

constexpr int SON_COLUMNS = 3;
constexpr float SON_PANEL_GAP = 5;
constexpr double SON_FADE_SECONDS = 0.2;
constexpr int SON_HIGHLIGHT = 70046;
/// While a folder's sons show, the HUD that holds them is drawn over the quick-use card and the other prompts beside
/// it, which would cover the lower sons; windows still come over it.
constexpr int SON_PANEL_ORDER = UIDefine::UI_ORDER_WINDOW - 1;

// The answer can change while the game runs, as merge stores new sons, so it is asked at the time
// of use and not kept.
bool isFolder(int btnId) {
    return !FuncOpenDefine::getSonIds(btnId).empty();
}

// The tag is the id of what the button shows now, which for a folder can differ from the folder's
// own id.
int tagOf(const zel::Widget& folder) {
    return static_cast<int>(folder.getIntParam(FuncBtnPanel::TAG_PARAM));
}

// An empty picture leaves the background as it is; the tag is set in either case.
void setFace(zel::Widget& button, int btnId, const std::string& picture) {
    button.setIntParam(FuncBtnPanel::TAG_PARAM, btnId);
    if (!picture.empty()) button.setBackground(picture);
}

}  // namespace

// All three lines share one container and differ only in their order lists. The container's
// position is read here, before a fold can move it, as the place that each unfolding returns to.
ActivityButtons::ActivityButtons(const layout::Hudtopright& ui)
    : HudPart(ui.btns),
      _ui(ui),
      _lines{{{ui.btns, HudDefine::FirstLineOrder},
              {ui.btns, HudDefine::SecondLineOrder},
              {ui.btns, HudDefine::ThirdLineOrder}}},
      _home(ui.btns->getPosition()) {
    ui.btns.btnClassMerge->setVisible(false);
    bindEvent(ui.btns.btnClassMerge, [this] { onClassifyBtnClicked(FuncBtn::Classify_Merge); });
    for (const ButtonSlots& line : _lines) {
        for (const int btnId : line.getOrder())
            bindEvent(button(btnId),
                      [this, btnId] { isFolder(btnId) ? onClassifyBtnClicked(btnId) : _catalogue.open(btnId); });
    }
    // The order is given back at once, while the panel is still fading out.
    bindEvent(ui.wtSonBtns, [this] {
        UIUtil::runFadeOutAction(_ui.wtSonBtns, SON_FADE_SECONDS);
        dropSonPanel();
    });
    // Taps are ignored while the block slides; onFoldEnd lets them through again.
    bindEvent(ui.btnHide, [this] {
        if (!_btnHideCannotClick) changeBtnsVisible();
    });

    addGlobalEventHandler<Event::FuncOpenOpenedListInit>(&ActivityButtons::refresh);
    addGlobalEventHandler<Event::NewFuncOpen>([this](const auto& event) { onNewFuncOpen(event.funcId); });
    addGlobalEventHandler(&ActivityButtons::onFuncOpenFlyIcon);
    addGlobalEventHandler<Event::FuncOpenFlyIconEnd, Event::FuncOpenWithOutFlyIcon>(
        [this](const auto& event) { onFuncOpenFlyIconEnd(event.funcId, event.btnId); });
    // The event names the wanted state, so the toggle runs only when the block is not in it yet.
    addGlobalEventHandler<Event::RefreshTopRightActivityBtnShow>([this](const auto& event) {
        if (event.show != _ui.btns->isVisible()) changeBtnsVisible();
    });
    // Folded, or on the way in or out, a button stands away from its place, where the guide's copy of it would go.
    addGlobalEventHandler<Event::GuideBringIntoView>([this](const auto& event) {
        if (event.target->isDescendantOf(*_ui.btns)) resetBtnState();
    });
}

void ActivityButtons::refresh() {
    refreshBtnsVisibleAndPos();
    _catalogue.refreshBtnsState();
}

void ActivityButtons::refreshBtnsVisibleAndPos() {
    bool hasAny = false;
    // The |= does not stop at the first open line, so each line is laid out even when an earlier
    // one has buttons.
    for (int line = 1; line <= countOf(_lines); ++line) hasAny |= refreshALineBtns(line);
    const bool isInCombat =
        MapTypeUtil::isInPeakCompetitionMultiCombat() || MapTypeUtil::isInPeakCompetitionSingleCombat();
    // In peak competition combat the fold button is still hidden when nothing is open, but is not
    // brought back when something is.
    if (!hasAny || !isInCombat) _ui.btnHide->setVisible(hasAny);
}

// Returns whether the line has anything to show. Merging comes after the filter, as only open
// buttons count, and before show, which needs the final list.
bool ActivityButtons::refreshALineBtns(int line) {
    ButtonSlots& slots = nth(_lines, line);
    std::vector<int> open;
    for (const int btnId : slots.getOrder()) {
        if (isOpen(btnId)) open.push_back(btnId);
    }
    if (line == MERGING_LINE) merge(open);
    slots.show(open);
    if (line == MERGING_LINE) HundredController::get().refreshHundredAdboardPos();
    return !open.empty();
}

// Gives the line's number from 1, or 0 for a button that is in no line.
int ActivityButtons::lineOf(int btnId) const {
    for (int line = 1; line <= countOf(_lines); ++line) {
        if (std::ranges::count(nth(_lines, line).getOrder(), btnId) > 0) return line;
    }
    return 0;
}

// Not a mere question: for an open folder it also updates the tag and picture, on which
// onClassifyBtnClicked relies to know what a tap should open.
bool ActivityButtons::isOpen(int btnId) {
    if (isFolder(btnId)) {
        const auto face = FuncOpenDefine::isOpenClassifyBtn(btnId);
        if (face) setFace(*button(btnId), face->btnId, face->image);
        return face.has_value();
    }
    if (!FuncOpenDefine::isOpenNormalBtn(btnId)) return false;
    if (btnId == FuncBtn::NewYearActivity) setFace(*button(btnId), btnId, FuncOpenDefine::getCurBtnIcon(btnId));
    return true;
}

void ActivityButtons::merge(std::vector<int>& line) {
    if (countOf(line) > HudDefine::SECOND_LINE_LIMIT) log_debug("Cur Second Line Btn Num is {}", line.size());
    // The merged ids have to be stored before the next check, because isFolder looks at the stored
    // sons.
    FuncOpenDefine::setMergedSonIds(HudRules::mergeSecondLine(line));
    if (isFolder(FuncBtn::Classify_Merge))
        setFace(*button(FuncBtn::Classify_Merge), FuncBtn::Classify_Merge, LoopActivityDefine::getCurMergedIcon());
    // The line is measured again after merging, so this reports buttons that are still too many.
    if (countOf(line) > HudDefine::SECOND_LINE_LIMIT) log_error("{} activity buttons in the second line", line.size());
}

// Lays the line out again only if the folder has to appear or vanish; its face is already updated
// by isOpen. Classify_XB belongs to the first line, and the other folders are taken to be in the
// merging one.
void ActivityButtons::refreshClassifyBtn(int folderId) {
    if (isOpen(folderId) != button(folderId)->isVisible())
        refreshALineBtns(folderId == FuncBtn::Classify_XB ? 1 : MERGING_LINE);
}

// One red son is enough to mark the folder. The fold button follows, since it shows the dots of a
// folded block.
void ActivityButtons::refreshClassifyBtnRed(int folderId) {
    const auto isRed = [this](int btnId) { return _catalogue.isSonRed(btnId); };
    UIUtil::setRedDocVisible(button(folderId), std::ranges::any_of(FuncOpenDefine::getSonIds(folderId), isRed));
    refreshBtnHideRed();
}

void ActivityButtons::refreshBtnHideRed() {
    // While the block is visible its buttons show their own dots, so the fold button carries one
    // only when they are out of sight.
    UIUtil::setRedDocVisible(_ui.btnHide, !_ui.btns->isVisible() && ButtonSlots::hasRedDot(_ui.btns));
}

// With the panel open, a tap on a folder only closes it. Otherwise the tag decides: a folder shows
// its sons, while a single function shown in its place opens directly.
void ActivityButtons::onClassifyBtnClicked(int folderId) {
    if (_ui.wtSonBtns->isVisible()) return closeSonBtns();
    const int shownId = tagOf(*button(folderId));
    if (isFolder(shownId)) return showSonBtns(shownId);
    sonBtnClick(shownId);
}

// Builds the cells anew each time, so that sons opened or closed since the last tap are right.
// Names count the cells made, not the sons, so a closed son leaves no gap: btn1, btn2 and so on.
void ActivityButtons::showSonBtns(int folderId) {
    const auto& panel = _ui.wtSonBtns.imgAllBtns;
    panel->destroyAllChildren();
    for (const int btnId : FuncOpenDefine::getSonIds(folderId)) {
        if (!FuncOpenDefine::isOpenNormalBtn(btnId)) continue;
        const auto cell =
            panel->createLayout<layout::HudFolderCell>("btn" + std::to_string(panel->getWidgets().size() + 1));
        const std::string picture = FuncOpenDefine::getCurBtnIcon(btnId);
        // A son without a picture of its own borrows the background of its button in the block.
        cell->setBackground(picture.empty() ? button(btnId)->getBackground() : picture);
        UIUtil::setRedDocVisible(cell, _catalogue.isSonRed(btnId));
        if (_catalogue.isSonHighlighted(btnId)) UIUtil::addEffect(cell, SON_HIGHLIGHT);
        bindEvent(cell, [this, btnId] { sonBtnClick(btnId); });
    }
    // Between 1 and 3 columns: five sons give three columns, and no cells still give one.
    panel->editBox().columns = std::clamp(countOf(panel->getWidgets()), 1, SON_COLUMNS);

    const auto folder = button(folderId);
    // The order is saved only once per showing; a second save would record the raised order, and
    // the HUD would never come down again.
    if (!_orderUnderSons) _orderUnderSons = screenLayer()->getOrder();
    screenLayer()->setOrder(SON_PANEL_ORDER);
    _ui.wtSonBtns->setVisible(true);
    // The panel is set off from the folder by half its height plus the gap: for a folder 60 high,
    // 30 + 5 = 35 off its y.
    panel->setDerivedPosition(folder->getDerivedPosition() - engine::Vec2(0, folder->getHeight() / 2 + SON_PANEL_GAP));
    UIUtil::runFadeInAction(_ui.wtSonBtns, SON_FADE_SECONDS);
}

// Stops a running fade first, so that it cannot go on working on the hidden panel.
void ActivityButtons::closeSonBtns() {
    _ui.wtSonBtns->stopAllActions();
    _ui.wtSonBtns->setVisible(false);
    dropSonPanel();
}

// Does nothing when no order is saved, so it may be called whether or not the panel was open.
void ActivityButtons::dropSonPanel() {
    if (!_orderUnderSons) return;
    screenLayer()->setOrder(*_orderUnderSons);
    _orderUnderSons.reset();
}

// Climbs from this view to the ancestor that stands directly under the root, since that is the
// widget whose order is raised and restored.
Ptr<zel::Widget> ActivityButtons::screenLayer() const {
    const auto screen = zel::WidgetManager::get().getRootWidget();
    Ptr<zel::Widget> layer = _ui;
    while (layer->getParentWidget() && layer->getParentWidget() != screen) layer = layer->getParentWidget();
    return layer;
}

void ActivityButtons::sonBtnClick(int btnId) {
    // Closing comes first, so the HUD is back at its usual order before the catalogue opens
    // anything.
    closeSonBtns();
    _catalogue.open(btnId);
}

void ActivityButtons::changeBtnsVisible() {
    if (_ui.btns->isVisible()) return hideAllButton();
    showAllButton();
}

void ActivityButtons::hideAllButton() {
    using namespace engine::action;
    const auto& buttons = _ui.btns;
    // The block leaves by half its width and its whole height: one of 400 by 200 moves by 200 and
    // 200.
    const engine::Vec2 away = _home + engine::Vec2(buttons->getWidth() / 2, buttons->getHeight());
    _btnHideCannotClick = true;
    closeSonBtns();
    buttons->stopAllActions();
    // An earlier slide may have been cut short, so this one starts from the block's proper place.
    buttons->setPosition(_home);
    buttons->runAction(sequence({spawn({moveTo(TopRightBtnsFadeT, away), fadeOut(TopRightBtnsFadeT / 3)}),
                                 call({*this, [this] { onFoldEnd(false); }})}));
}

void ActivityButtons::showAllButton() {
    using namespace engine::action;
    const auto& buttons = _ui.btns;
    _btnHideCannotClick = true;
    buttons->stopAllActions();
    buttons->setVisible(true);
    // The fade waits two thirds of the time and takes the last third, so it ends together with the
    // move.
    const auto appear = sequence({delay(TopRightBtnsFadeT * 2 / 3), fadeIn(TopRightBtnsFadeT / 3)});
    buttons->runAction(
        sequence({spawn({moveTo(TopRightBtnsFadeT, _home), appear}), call({*this, [this] { onFoldEnd(true); }})}));
}

// Settles the state after a fold in either direction. When folded, the fold button's visibility is
// left alone, as it is the way back; when shown, it stays only if some button is visible.
void ActivityButtons::onFoldEnd(bool isShown) {
    const auto& buttons = _ui.btns->getWidgets();
    _btnHideCannotClick = false;
    _ui.btns->setVisible(isShown);
    _ui.btnHide.imgArrow->setRotation(isShown ? 0 : 180);
    if (isShown) _ui.btnHide->setVisible(std::ranges::any_of(buttons, [](auto entry) { return entry->isVisible(); }));
    refreshBtnHideRed();
}

// Jumps to the unfolded state without a slide. The stopped actions no longer reach their closing
// call, so onFoldEnd is called here; without it the fold button could stay locked.
void ActivityButtons::resetBtnState() {
    _ui.btns->stopAllActions();
    _ui.btns->setAlpha(1);
    _ui.btns->setPosition(_home);
    onFoldEnd(true);
}

void ActivityButtons::setAllVisible(bool visible) {
    // The reset has to come first, since it sets the visibility of both parts, which the next
    // lines then decide.
    resetBtnState();
    _ui.btnHide->setVisible(visible);
    _ui.btns->setVisible(visible);
}

void ActivityButtons::onNewFuncOpen(int funcId) {
    // Functions outside this block's list need no new layout.
    if (std::ranges::count(HudDefine::TopRightFuncIds, funcId) > 0) refresh();
    if (funcId == FuncId::FirstPay || funcId == FuncId::ExtraterritorialInvest)
        _catalogue.refreshRechargeFolderEffect();
}

void ActivityButtons::onFuncOpenFlyIcon(const Event::FuncOpenFlyIcon& event) {
    if (event.btnInfo->viewName != ACTIVITY_VIEW) return;
    // The button is looked up by its name in the block, and a missing one ends in a message to the
    // player.
    const auto target = _ui.btns->getDirectChild(event.btnInfo->btnName);
    if (!target) return showMessage(lang(text::HudButtonMissing));
    // The event is captured as a copy, because the flight may start only after this handler has
    // returned.
    const auto fly = [event, target] { CommonUI::flyFuncIconToHud(event.pos, target, event.cb, *event.btnInfo); };
    if (_ui.btns->isVisible()) return fly();
    showAllButton();
    game().timer().delayCallback(FLIGHT_DELAY_SECONDS, {*this, fly});
}

void ActivityButtons::onFuncOpenFlyIconEnd(int funcId, int btnId) {
    const auto row = FuncOpenDefine::FuncBtnInfo(btnId);
    if (!row) return;
    // The icon has arrived, so a folded block is opened at once; a slide would leave the guide's
    // target away from its place.
    if (!_ui.btns->isVisible()) resetBtnState();
    const auto target = button(btnId);
    const int guideId = ButtonSlots::guideOf(funcId);
    // A guide needs a button of this view, an existing widget and a guide id other than 0.
    if (row->viewName != ACTIVITY_VIEW || !target || guideId == 0) return;
    GuideController& guide = GuideController::get();
    // The expedition's guide starts one from its first door, which sets out only with the companions that it names:
    // without one its start would be refused and praised all the same, so the guide that the unlock announced ends.
    if (funcId == FuncId::DayResearch &&
        ExploreController::get().getPetCountCanExplore(ExploreDefine::ExploreIdType::Exp) == 0) {
        // If that guide is still held back, no step is ended.
        if (!guide.isHeldBack(guideId)) fireGlobalEvent(Event::GuideOneStepEnd{});
        return;
    }
    // A guide that waits for another's end leaves that one's arrow be.
    if (_lastGuideBtn && !guide.isHeldBack(guideId, target)) guide.removeGuideArrowOf(_lastGuideBtn);
    // Remembered so that the next function to open can take this button's arrow away.
    _lastGuideBtn = target;
    guide.startGuide(target, guideId);
}
