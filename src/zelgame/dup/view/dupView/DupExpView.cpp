/*
 * Shows the exp dungeons as a row of cards and keeps _position, counted from 1, as the one choice
 * that the preview, the button, the arrows and the challenge request read. refresh() rebuilds the
 * page from the dungeon's data object and picks the default dungeon again. A scroll, by hand or by
 * an arrow, ends in onScrollEnded(), which takes the centred card as the new choice. While a
 * scroll runs _isScrolling is set, and onArrow() and onChallenge() do nothing.
 */
#include "zelgame/dup/view/dupView/DupExpView.h"

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/WidgetFades.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Events.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "schema/award.h"
#include "schema/dup_config.h"
#include "texts/common.h"
#include "texts/dupView.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/frames/FrameEvents.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupExpVo.h"
#include "zelgame/dup/view/dupView/ExpWaves.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideSteps.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/tip/TipController.h"

namespace {

using Wave = layout::Expdup::ConWave;
constexpr double SCROLL_SECONDS = 0.5;
constexpr double HIGHLIGHT_FADE_SECONDS = 0.5;
constexpr std::string_view CARD_FOLDER = "icons/dup/exp/";

int playerLevel() {
    return MainPlayData::get().level;
}

}  // namespace

void DupExpView::onCreate() {
    _ui.pgWaveList->setItemCount(0);
    followGuide(*this, _ui.btnChallenge, {GuideDefine::GUIDE_ID::EXP_DUP_OPEN_GUIDE, 1}, {.hole = _ui.guideNode});
}

void DupExpView::bindAllEvents() {
    bindEvent(_ui.pgWaveList, zel::ItemAdd, &DupExpView::onWaveAdd);
    bindEvent(_ui.pgWaveList, zel::AutoScrollEnded, &DupExpView::onScrollEnded);
    bindEvent(_ui.pgWaveList, zel::Scrolling, &DupExpView::onScrolling);
    bindEvent(_ui.leftArrow, [this] { onArrow(-1); });
    bindEvent(_ui.rightArrow, [this] { onArrow(1); });
    bindEvent(_ui.btnChallenge, &DupExpView::onChallenge);
    // refreshChallenge() disables the button when the level or the runs fall short; a click on it
    // then still tells the player which refusal applies.
    bindEvent(_ui.btnChallenge, zel::DisabledClicked, [this] { refuseChallenge(); });
    bindEvent(_ui.btnHelp,
              [this] { TipController::get().showHelp(lang(text::ExpDungeonHelp), _ui.btnHelp->getScreenCenter()); });
}

void DupExpView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateExpView>(&DupExpView::refresh);
}

void DupExpView::active(const ViewArgs& /*frameArgs*/) {
    const auto exp = vo();
    if (exp && exp->isDupCanChallenge()) {
        exp->setHasTouchTab();
        // The page listens to this event itself, so firing it also runs refresh() here.
        fireGlobalEvent(Event::UpdateExpView{});
        fireGlobalEvent(Event::UpdateFrameSmallRedDot{});
    }
    showHighlight(false);
}

void DupExpView::deactive() {
    // The flag blocks the arrows and the challenge, so a scroll cut short by leaving the page must
    // not keep it set.
    _isScrolling = false;
}

void DupExpView::onShow() {
    View::onShow();
    refresh();
}

Ptr<DupExpVo> DupExpView::vo() const {
    return DupMainController::getModel().getDupVoAs<DupExpVo>(DupDefine::ExpType);
}

int DupExpView::selectedDupId() const {
    const auto exp = vo();
    return exp ? exp->getDupId(_position) : 0;
}

// A dungeon without a table row, or with an empty min_lv, counts as level 0, which bars nobody.
// refreshChallenge() therefore tests for dungeon id 0 separately.
int DupExpView::minLevelOf(int dupId) const {
    const auto row = DupMainController::getModel().getDupCfg(dupId);
    return row && !row->min_lv.empty() ? row->min_lv.front() : 0;
}

void DupExpView::refresh() {
    const auto exp = vo();
    const std::vector<int> none;
    const std::vector<int>& ids = exp ? exp->getDupIdList() : none;
    std::vector<int> minLevels;
    for (const int id : ids) minLevels.push_back(minLevelOf(id));
    // The choice starts over with each refresh: a card the player had scrolled to gives way to the
    // default for the player's level.
    _position = ExpWaves::defaultPosition(minLevels, playerLevel());

    // A blank card at each end lets the first and last dungeons stand in the middle.
    _ui.pgWaveList->reset(std::ssize(ids) + 2);
    centreOn(_position, false);
    // A jump ends no scroll of its own: the centred card is marked here.
    hideHighlight();
    // centreOn() has set _ignoresScrollEnd, so this call marks the centred card but keeps the
    // _position chosen above. The highlight had to be hidden first, because showHighlight() does
    // nothing while it is visible.
    onScrollEnded();
    showPreview();
    refreshChallenge();
    _ui.lblTips->setText(lang(text::ExpTimeLeft, Time::getHMSByTime(exp ? exp->_remain_time : 0)));
    refreshArrows();

    _ui.awardNode.rlabTodayExp->setText(lang(text::ExpGainedToday, exp ? exp->_today_exp : 0));
    _ui.awardNode.rlabTopExp->setText(lang(text::ExpBestRun, exp ? exp->_history_exp : 0));
    const int left = exp ? ExpWaves::challengesLeft(*exp) : 0;
    _ui.awardNode.rlabFinishedCount->setText(left > 0 ? lang(text::ExpChallengesLeft, left)
                                                      : lang(text::ExpNoChallengesLeft, 0));
}

void DupExpView::centreOn(int position, bool scrolls) {
    auto& list = *_ui.pgWaveList;
    // The offset belongs to the card before the centred one: position 1 needs offset 0, with the
    // blank card beside it, and position 3 needs two card widths.
    const float offset = static_cast<float>(position - 1) * list.getItemSize().width;
    if (scrolls) return list.scrollToOffset(offset, SCROLL_SECONDS);
    _ignoresScrollEnd = true;
    list.jumpToOffset(offset);
}

void DupExpView::showPreview() {
    const auto row = DupMainController::getModel().getDupCfg(selectedDupId());
    const auto award = row ? ConfigManager::getAwardInfo(row->extra_pai) : nullptr;
    AwardCells::show(_ui.awardNode.awardList, award ? award->index : std::vector<RewardRecord>{});
}

void DupExpView::refreshChallenge() {
    const auto exp = vo();
    const int dupId = selectedDupId();
    const bool allowed = exp && dupId != 0 && playerLevel() >= minLevelOf(dupId) && ExpWaves::hasRunsOrTime(*exp);
    _ui.btnChallenge->setEnabled(allowed);
    _ui.btnChallenge->setGrayEnabled(!allowed);
}

void DupExpView::refreshArrows() {
    const auto exp = vo();
    const int count = exp ? std::ssize(exp->getDupIdList()) : 0;
    _ui.leftArrow->setVisible(_position > 1);
    _ui.rightArrow->setVisible(_position < count);
}

void DupExpView::onWaveAdd(const zel::ItemEvent& event) {
    const Wave wave{event.item};
    const auto exp = vo();
    // Card 0 and the last are the blank ends; card n is the dungeon at position n.
    const int dupId = exp ? exp->getDupId(event.index) : 0;
    const auto row = DupMainController::getModel().getDupCfg(dupId);
    // This loop makes every part of a real card visible, so it must run before the lines below,
    // which hide the selection mark and the lock where they don't apply.
    for (const auto& part : wave->getWidgets()) part->setVisible(row != nullptr);
    if (!row) return;
    const int minLevel = minLevelOf(dupId);
    wave.lblWaveTitle->setText(lang(text::ExpWaveTitle, row->name, lang(text::LevelN, minLevel)));
    wave.imgWaveBg->setPictureName(fmt::format("{}{}.png", CARD_FOLDER, row->dupIcon));
    // A card that comes into sight during a scroll stays unmarked; onScrollEnded() marks the one
    // that stops in the middle.
    wave.selectImg->setVisible(event.index == _position && !_isScrolling);
    wave.imgLock->setVisible(minLevel > playerLevel());
}

void DupExpView::onScrolling() {
    _isScrolling = true;
    hideHighlight();
}

void DupExpView::onScrollEnded() {
    _isScrolling = false;
    auto& list = *_ui.pgWaveList;
    const int dungeons = list.getItemCount() - 2;
    if (dungeons < 1) return;
    // The clamp keeps the blank ends from being chosen: 5 dungeons make 7 cards, and a centred
    // page of 0 or 6 becomes 1 or 5.
    const int centred = std::clamp(ExpWaves::centredPage(list.getBeginIndex(), list.getEndIndex()), 1, dungeons);
    // After a jump _position keeps the caller's value, and the caller draws the preview. Otherwise
    // a scroll has ended here and the card in the middle becomes the choice.
    if (!std::exchange(_ignoresScrollEnd, false)) {
        _position = centred;
        showPreview();
    }
    for (const auto& [index, cell] : list.getVisitItems()) Wave{cell}.selectImg->setVisible(index == centred);
    refreshChallenge();
    refreshArrows();
    showHighlight(true);
}

void DupExpView::onArrow(int step) {
    const auto exp = vo();
    if (_isScrolling || !exp) return;
    // std::clamp needs an upper bound no lower than the lower one, so an empty list still gets 1.
    // At position 1 a step of -1 gives 1 again and nothing scrolls.
    const int next = std::clamp(_position + step, 1, std::max<int>(1, std::ssize(exp->getDupIdList())));
    if (next == _position) return;
    _position = next;
    hideHighlight();
    // The preview, the button and the arrows follow only when this scroll ends, in
    // onScrollEnded().
    centreOn(_position, true);
}

// Only the first reason that holds is told. Being inside a dungeon plays no part in
// refreshChallenge(), so onChallenge() has to ask here even though the button was enabled.
bool DupExpView::refuseChallenge() const {
    const auto exp = vo();
    const int minLevel = minLevelOf(selectedDupId());
    std::string refusal;
    if (MapTypeUtil::isInDup())
        refusal = lang(text::NotInsideDungeon);
    else if (playerLevel() < minLevel)
        refusal = lang(text::FunctionOpensAtLevel, minLevel);
    else if (!exp || !ExpWaves::hasRunsOrTime(*exp))
        refusal = lang(text::ExpNothingLeft);
    if (refusal.empty()) return false;
    TipController::get().showMsgOnNode(refusal);
    return true;
}

void DupExpView::onChallenge() {
    if (_isScrolling || refuseChallenge()) return;
    DupMainController::get().requestEnterDup(selectedDupId());
}

void DupExpView::hideHighlight() {
    for (const auto& part : {_ui.img6, _ui.img7, _ui.choicebg}) {
        part->setVisible(false);
        part->setOpacity(0);
    }
}

void DupExpView::showHighlight(bool fades) {
    // The three parts are shown and hidden together, so choicebg answers for all of them. Without
    // this test a second call would set them back to opacity 0 and start the fade again.
    if (_ui.choicebg->isVisible()) return;
    for (const auto& part : {_ui.img6, _ui.img7, _ui.choicebg}) {
        part->setVisible(true);
        part->setOpacity(0);
        if (fades) WidgetFades::runFadeInAction(part, HIGHLIGHT_FADE_SECONDS);
    }
}
