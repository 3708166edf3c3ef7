/*
 * Keeps three things in step: the page the scroller shows, the nodes that MissionMap lays over it
 * and the fade that covers a change of page. _chapter names the shown chapter, while _scrolling
 * holds from the start of a page turn until AutoScrollEnded. A turn fades out, scrolls, redraws
 * for the page it landed on and fades in, with onUpdate() carrying the fade's alpha to the map.
 * Model events redraw the buttons and the shown chapter. The chapter list takes the place of the
 * map parts and is filled anew whenever it is shown.
 */
#include "zelgame/petDungeon/view/PetDungeonMissionView.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "core/ui/NumberTexts.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "layout/ChapterCard.h"
#include "platform/base/Numbers.h"
#include "schema/award.h"
#include "schema/item_data.h"
#include "schema/pet_dungeon.h"
#include "texts/common.h"
#include "texts/petDungeon.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guide/GuideSteps.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petDungeon/PetDungeonController.h"
#include "zelgame/petDungeon/PetDungeonEvents.h"
#include "zelgame/petDungeon/model/PetDungeonModel.h"
#include "zelgame/petDungeon/model/PetDungeonStages.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace PetDungeonConst;

constexpr double PAGE_SECONDS = 0.5;
constexpr float LIGHT_RAISE = 40;
enum FightPage { BeginPage = 0, RunningPage = 1 };
enum CardState { CardLocked = 0, CardPassed = 1, CardCurrent = 2 };
constexpr float CARD_PITCH = 200;
constexpr float CARD_FIRST = 120;
// Caps the strip's width. With current at 10 the strip is 11 * 200 + 20 = 2220 wide; at 11 the sum
// is 2420 and the cap gives 2400.
constexpr float STRIP_MOST = 2400;
constexpr float STRIP_MARGIN = 20;

PetDungeonModel& missionModel() {
    return PetDungeonModel::get();
}

PetDungeonController& missionController() {
    return PetDungeonController::get();
}

// Both the chapter that active() opens and the list's current card come from this stage, so the
// two agree on where the player stands.
int nextStage() {
    return PetDungeonStages::nextStage(missionModel().getTopStage());
}

}  // namespace

void PetDungeonMissionView::onCreate() {
    using namespace GuideDefine::GUIDE_ID;
    followGuide(*this, _ui.wtBottom.scFight.btnBegin, {PET_PVP_GUIDE, 1});
    for (int node = 1; node <= MissionsOnMap; ++node)
        bindEvent(nth(_ui.wtNodes.mission, node), [this, node] { onNodeClicked(node); });
    _ui.pvChapters->reset(PetDungeonStages::getDungeonChapterMax());
    // Taken before onUpdate() moves the light; read later, it could already include the raise.
    _lightHome = _ui.wtNodes.wtShowcase.imgShowLight->getPosition();
}

void PetDungeonMissionView::bindAllEvents() {
    bindEvent(_ui.wtBottom.scFight.btnBegin, &PetDungeonMissionView::fightStep);
    bindEvent(_ui.wtBottom.scFight.btnAutoing, [] { missionController().openAutoView(); });
    bindEvent(_ui.wtBottom.btnAuto, [this] {
        // A grey button still gets here, so the handler itself turns the click into a hint.
        if (_ui.wtBottom.btnAuto->isGrayEnabled())
            return TipController::get().showMsgOnNode(lang(text::NoRunsLeftVipHint));
        missionController().openAutoView();
    });
    bindEvent(_ui.wtNodes.wtShowcase, &PetDungeonMissionView::onShowcaseClicked);
    bindEvent(_ui.btnLeft, [this] { pageBy(-1); });
    bindEvent(_ui.btnRight, [this] { pageBy(1); });
    bindEvent(_ui.btnHelp,
              [this] { TipController::get().showHelp(lang(text::PetDungeonHelp), _ui.btnHelp->getScreenCenter()); });
    bindEvent(_ui.btnChapterList, [this] { showChapterList(true); });
    bindEvent(_ui.wtChapterList.btnReturn, [this] { showChapterList(false); });
    bindEvent(_ui.pvChapters, zel::ItemAdd, &PetDungeonMissionView::onChapterPageAdd);
    bindEvent(_ui.pvChapters, zel::Scrolling, &PetDungeonMissionView::onScrolling);
    bindEvent(_ui.pvChapters, zel::AutoScrollEnded, &PetDungeonMissionView::onScrollEnded);
}

void PetDungeonMissionView::addAllGlobalEventHandler() {
    // Redraws the chapter on show without turning the page, so when a chapter's last mission is
    // won the view stays there until active() runs or the player pages.
    addGlobalEventHandler<Event::UpdatePetDungeonTopStage>([this] {
        refreshAutoButton();
        refreshMissions(_chapter);
    });
    addGlobalEventHandler<Event::UpdatePetDungeonFightState>(&PetDungeonMissionView::refreshButtons);
    addGlobalEventHandler<Event::UpdatePetDungeonTotalAward, Event::UpdatePetDungeonAutoFightTimes>(
        &PetDungeonMissionView::refreshAutoButton);
    addGlobalEventHandler<Event::GuideNextStep>(&PetDungeonMissionView::onGuideNextStep);
}

void PetDungeonMissionView::active(int, std::optional<int>) {
    PetController::get().sendFormationInfo(PetConst::FormationType::Dungeon);
    refreshButtons();
    refreshMissions(_chapter);
    refreshAutoButton();
    showChapterList(false);
    _ui.labReset->setText("");
    _chapter = PetDungeonStages::chapterOf(nextStage());
    _map.place(_chapter);
    // Chapters count from 1 and pages from 0. The refresh that follows has to come after the jump,
    // because refreshMissions() draws only onto a page the scroller has built.
    _ui.pvChapters->jumpToChildByIndex(_chapter - 1);
    refreshMissions(_chapter);
    refreshAutoButton();
}

void PetDungeonMissionView::deactive() {
    _map.removeFigure();
    enableUpdate(false);
}

void PetDungeonMissionView::refreshButtons() {
    _ui.wtBottom.scFight->setState(missionModel().isAutoFighting() ? RunningPage : BeginPage);
    refreshAutoButton();
}

// Grey means allowed, nothing to collect and no runs left. With 3 of 3 runs used and an award
// waiting the button keeps its colour, so the way to collect stays open. The list's return button
// carries the same red dot, since the bottom bar is hidden while the list is shown.
void PetDungeonMissionView::refreshAutoButton() {
    const auto& auto_ = _ui.wtBottom.btnAuto;
    const bool allowed = missionController().isCanAutoFight();
    auto_->setVisible(allowed);
    const bool grey = !missionController().canGetAward() &&
                      missionModel().getAutoFightTimes() >= missionModel().getAutoFightTimesTotal() && allowed;
    auto_->setGrayEnabled(grey);
    const bool red = petDungeonRedDot();
    UIUtil::setRedDocVisible(auto_, red);
    UIUtil::setRedDocVisible(_ui.wtChapterList.btnReturn, red);
}

// A chapter out of range is dropped and _chapter stays as it was. A valid one is stored before the
// page is looked up, so the number stands even if the page is not built yet; onChapterPageAdd()
// refreshes again once a page arrives.
void PetDungeonMissionView::refreshMissions(int chapter) {
    if (chapter < 1 || chapter > PetDungeonStages::getDungeonChapterMax()) return;
    _chapter = chapter;
    _map.place(chapter);
    const auto page = _ui.pvChapters->getVisitItem(chapter - 1);
    if (!page) return;
    _map.draw(chapter, page);
    if (!_shownOnce) {
        _shownOnce = true;
        _fade.showAtOnce();
        _map.setAlpha(1);
    }
}

void PetDungeonMissionView::onChapterPageAdd(const zel::ItemEvent& event) {
    const layout::PetTurnbattleMission::ChapterPage page{event.item};
    // Pictures are numbered from 1 and repeat when the chapters outnumber them. Were MaxMapResNum
    // 4, page index 3 would take map 4 and index 4 map 1 again.
    const int map = floorMod(event.index, MaxMapResNum) + 1;
    page.imgMap->setPictureName("jpg/pet_dungeon_map" + std::to_string(map) + ".jpg");
    // Marks stay hidden during a fade or scroll, because startFade(true) shows them for the
    // chapter it lands on. On a page added at rest they come on here, for the shown chapter only.
    for (const auto& mark : page.trail) mark->setVisible(false);
    refreshMissions(_ui.pvChapters->getBeginIndex() + 1);
    if (!_fade.isRunning() && !_scrolling) {
        for (const auto& mark : page.trail) mark->setVisible(event.index + 1 == _chapter);
    }
}

void PetDungeonMissionView::fightStep() {
    if (missionModel().isAutoFighting()) return missionController().openAutoView();
    missionController().openPrewarView(PetConst::FormationType::Dungeon);
}

// isPassOver() is asked first, since after the last stage there is no next mission for the hint to
// name. With nine missions a chapter and top stage 13, the hint names stage 14: chapter 2, mission
// 5.
void PetDungeonMissionView::onNodeClicked(int node) {
    if (missionController().isPassOver()) return TipController::get().showMsgOnNode(lang(text::AllStagesCleared));
    if (node != _map.currentNode()) {
        const int next = missionModel().getTopStage() + 1;
        return TipController::get().showMsgOnNode(lang(text::ChallengeTheCurrentMission,
                                                       NumberTexts::toChineseNumber(PetDungeonStages::chapterOf(next)),
                                                       PetDungeonStages::missionOf(next)));
    }
    fightStep();
}

void PetDungeonMissionView::onShowcaseClicked() {
    const int item = _map.showcaseItem();
    const auto row = conf(table::item_data).find(item);
    if (!row) return;
    if (row->type == BagDefine::ItemType::GirlCard) return void(TipController::get().showTipsWithEffectByItemid(item));
    if (item == PetConst::PET_DAN_NEED_ITEM_ID) TipController::get().openBeautyHeartTips(item);
}

void PetDungeonMissionView::pageBy(int step) {
    if (_scrolling) return;
    const int target = _chapter + step;
    if (target < 1 || target > PetDungeonStages::getDungeonChapterMax()) return;
    // Set before the scroll starts, so that the Scrolling events it raises return early from
    // onScrolling() instead of starting a second fade.
    _scrolling = true;
    startFade(false);
    _ui.pvChapters->scrollToChildByIndex(target - 1, PAGE_SECONDS);
}

void PetDungeonMissionView::onScrolling() {
    if (_scrolling) return;
    _scrolling = true;
    startFade(false);
}

void PetDungeonMissionView::onScrollEnded() {
    // Goes before the fade-in, which reads _chapter to pick the page whose marks it shows.
    refreshMissions(_ui.pvChapters->getBeginIndex() + 1);
    startFade(true);
    _scrolling = false;
}

void PetDungeonMissionView::startFade(bool in) {
    for (const auto& [index, page] : _ui.pvChapters->getVisitItems()) {
        const layout::PetTurnbattleMission::ChapterPage cells{page};
        for (const auto& mark : cells.trail) mark->setVisible(in && index + 1 == _chapter);
    }
    in ? _fade.fadeIn() : _fade.fadeOut();
    enableUpdate(true);
}

void PetDungeonMissionView::onUpdate(double) {
    if (_fade.step()) _map.setAlpha(_fade.alpha());
    const auto light = _ui.wtNodes.wtShowcase.imgShowLight;
    // Worked out from _lightHome each time, so the raise does not add up from frame to frame.
    light->setPosition(_map.showcaseKind() == 1 ? _lightHome + engine::Vec2{0, LIGHT_RAISE} : _lightHome);
}

void PetDungeonMissionView::showChapterList(bool shown) {
    _ui.wtChapterList->setVisible(shown);
    for (const Ptr<zel::Widget> part : {Ptr<zel::Widget>(_ui.wtNodes), Ptr<zel::Widget>(_ui.pvChapters),
                                        Ptr<zel::Widget>(_ui.wtTitle), Ptr<zel::Widget>(_ui.wtBottom)})
        part->setVisible(!shown);
    if (shown) fillChapterList();
}

void PetDungeonMissionView::fillChapterList() {
    const int current = PetDungeonStages::chapterOf(nextStage());
    const auto strip = _ui.wtChapterList.svChapters.strip;
    const int chapters = PetDungeonStages::getDungeonChapterMax();
    // Cards are added only up to the chapter count and kept for the next opening. Looking a card
    // up by chapter - 1 below relies on the strip holding nothing else.
    while (countOf(strip->getWidgets()) < chapters)
        strip->createLayout<layout::ChapterCard>("card" + std::to_string(strip->getWidgets().size() + 1));
    // Leaves room for one chapter past the current one: at current 3 the width is 4 * 200 + 20 =
    // 820, which takes in card 4 at 720 but not card 5 at 920.
    strip->setWidth(std::min(STRIP_MOST, static_cast<float>(current + 1) * CARD_PITCH + STRIP_MARGIN));
    for (int chapter = 1; chapter <= chapters; ++chapter) {
        const layout::ChapterCard card{strip->getWidgets().at(static_cast<std::size_t>(chapter - 1))};
        card->setPosition(CARD_FIRST - CARD_PITCH + static_cast<float>(chapter) * CARD_PITCH, strip->getHeight() / 2);
        const auto first = conf(table::pet_dungeon_config).find((chapter - 1) * MissionNumPerChapter + 1);
        card.imgIcon->setPictureName(first ? first->icon : std::string());
        card.labChapter->setText(lang(text::ChapterN, chapter));
        card.labName->setText(PetDungeonStages::getChapterName(chapter));
        const CardState state = chapter > current ? CardLocked : chapter < current ? CardPassed : CardCurrent;
        card.scState->setState(state);
        const std::string condition = lang(text::ChapterLockedUntil, NumberTexts::toChineseNumber(chapter - 1));
        if (state == CardLocked) card.scState.labCondition->setText(condition);
        if (state == CardCurrent) {
            // Counts the stages passed in this chapter alone: with nine missions a chapter, top
            // stage 13 in chapter 2 gives 13 - 9 = 4, shown as 4 of 9. The bounds keep it between
            // 0 and the chapter's size.
            const int cleared = std::max(0, missionModel().getTopStage() - (chapter - 1) * MissionNumPerChapter);
            card.scState.labProgress->setText(
                lang(text::ChapterProgress, std::min(cleared, MissionNumPerChapter), MissionNumPerChapter));
            PropItem::clear(card.scState.cell);
            const ChapterShowcase showcase = PetDungeonStages::getChapterPetAward(chapter);
            if (showcase.awardShow != 0)
                PropItem::createRewardItem(card.scState.cell, {.tid = showcase.awardShow, .num = 1});
        }
        // state and condition are copied, so a click answers as the card was drawn in this fill.
        // The current card only closes the list; the map stays on the chapter it showed.
        bindEvent(card, [this, state, condition] {
            if (state == CardLocked) return TipController::get().showMsgOnNode(condition);
            if (state == CardPassed) return TipController::get().showMsgOnNode(lang(text::ChapterPassed));
            showChapterList(false);
        });
    }
    _ui.wtChapterList.svChapters->jumpToBottom();
    const auto awards = conf(table::award).find(ChapterAwardShowBase + current);
    AwardCells::showNamedRow(_ui.wtChapterList.awardListRow, awards ? awards->index : std::vector<RewardRecord>());
}

// Step 2 of the guide belongs to the challenge button of the pre-battle window, which fightStep()
// opens unless a run is going.
void PetDungeonMissionView::onGuideNextStep() {
    if (GuideController::get().checkGuideById(GuideDefine::GUIDE_ID::PET_PVP_GUIDE, 2)) fightStep();
}
