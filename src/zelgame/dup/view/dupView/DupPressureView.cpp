/*
 * Shows the tower's floors page by page and sends the challenge and sweep requests for the chosen
 * floor. rebuild picks that floor, resets the paged list and scrolls it; the list then asks for
 * its pages through ItemAdd, and onPageAdd fills the cells from the tower's model and the tables.
 * Cells compare their own id with _selectDupId, so the choice has to be made before the list is
 * reset. The boss figures live in _models, keyed by their holder widgets, and have to be taken out
 * when a page or the view goes.
 */
#include "zelgame/dup/view/dupView/DupPressureView.h"

#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "layout/BossTower.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "platform/ui/BitmapLabel.h"
#include "platform/ui/Label.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "schema/award.h"
#include "schema/dup_config.h"
#include "schema/dup_stress2_config.h"
#include "schema/monster.h"
#include "texts/common.h"
#include "texts/dupView.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/frames/FrameEvents.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupPressureVo.h"
#include "zelgame/dup/subcontroller/DupPressureController.h"
#include "zelgame/dup/topics/DupStagePanels.h"
#include "zelgame/dup/view/dupView/DupPressurePreView.h"
#include "zelgame/dup/view/dupView/TowerPages.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guide/GuideSteps.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

using Page = layout::BossTower::WtPage;
// Multiplied into the figure of a climbed floor, about 0.47 on the three colour channels, while a
// floor still to climb keeps full white.
constexpr float DONE_GREY = 120.0F / 255;
constexpr int GUIDE_FIGHT_STEP = 2;
constexpr float SWEEP_BUBBLE_HEIGHT = 62;

Ptr<const DupConfigRow> floorRow(int dupId) {
    return DupMainController::getModel().getDupCfg(dupId);
}

/// The model of a floor's boss: the first monster of its first mission.
std::optional<int> bossModel(int dupId) {
    const auto row = floorRow(dupId);
    // Both lists are tested before front() is called on them, which is undefined on an empty
    // vector.
    if (!row || row->mission_list.empty() || row->mission_list.front().mon_list.empty()) return std::nullopt;
    const auto monster = conf(table::monster).find(row->mission_list.front().mon_list.front().key);
    return monster ? std::optional(monster->res_id) : std::nullopt;
}

}  // namespace

void DupPressureView::onCreate() {
    using namespace GuideDefine::GUIDE_ID;
    followGuide(*this, _ui.wt3.wtBottom.btnFight, {DUP_PRESSURE, 1}, {.hole = _ui.guideNode});
}

void DupPressureView::bindAllEvents() {
    bindEvent(_ui.wt3.btnRank, [] { DupStagePanels::get().requestDupStress2Rank(); });
    bindEvent(_ui.wt3.btnFame, [] { DupPressureController::get().openFameView(); });
    bindEvent(_ui.wt3.wtBottom.btnFight, &DupPressureView::onChallenge);
    // refreshButtons disables the fight button when no floor is next. The press then arrives as
    // DisabledClicked and gets a message instead of a request; the sweep button works the same
    // way.
    bindEvent(_ui.wt3.wtBottom.btnFight, zel::DisabledClicked,
              [] { TipController::get().showMsgOnNode(lang(text::CannotChallengeNow)); });
    bindEvent(_ui.wt3.wtBottom.btnSweep, [this] { DupMainController::get().requestSweepDup(_selectDupId); });
    bindEvent(_ui.wt3.wtBottom.btnSweep, zel::DisabledClicked,
              [] { TipController::get().showMsgOnNode(lang(text::NothingToSweep)); });
    bindEvent(_ui.wt3.btn1,
              [this] { TipController::get().showHelp(lang(text::TowerHelp), _ui.wt3.btn1->getScreenCenter()); });
    bindEvent(_ui.lvTower, zel::ItemAdd, &DupPressureView::onPageAdd);
    bindEvent(_ui.lvTower, zel::ItemRemove, &DupPressureView::onPageRemove);
}

void DupPressureView::addAllGlobalEventHandler() {
    // A reconnect goes through the full rebuild, so the chosen floor is worked out again from the
    // model and a choice from before the break is not kept.
    addGlobalEventHandler<Event::UpdatePressureView, Event::Reconnect>(&DupPressureView::rebuild);
    addGlobalEventHandler<Event::RefreshPressureRedDoc>(&DupPressureView::refreshRedDots);
    addGlobalEventHandler<Event::GuideNextStep>(&DupPressureView::onGuideNextStep);
}

void DupPressureView::active(const ViewArgs& /*frameArgs*/) {
    rebuild();
    const auto tower = vo();
    // Opening the page marks the tower as looked at while it can be challenged. The mark is set
    // before the events are fired, so that handlers reading the model see it; the first event also
    // leads back to this page's refreshRedDots.
    if (tower && tower->isDupCanChallenge()) {
        tower->setHasTouchTab();
        fireGlobalEvent(Event::RefreshPressureRedDoc{});
        fireGlobalEvent(Event::UpdateFrameSmallRedDot{});
    }
}

void DupPressureView::deactive() {
    _models.clear();
    // The arrow comes from refreshButtons and belongs to the guide controller, so clearing this
    // view's own models does not remove it.
    GuideController::get().removeGuideArrowOf(_ui.wt3.wtBottom.btnSweep);
}

Ptr<DupPressureVo> DupPressureView::vo() const {
    return DupMainController::getModel().getDupVoAs<DupPressureVo>(DupDefine::PressureType);
}

// The 0 stands for no floor, both for a missing model and for a number past the list. Callers use
// it to hide cells, as pages may have more cells than there are floors left.
int DupPressureView::floorId(int floor) const {
    const auto tower = vo();
    if (!tower) return 0;
    const auto id = findNth(tower->getDupIdList(), floor);
    return id ? *id : 0;
}

// Compares ids, not floor numbers, so it relies on ids rising with the floors. With 105 next, 105
// and 106 are still to climb and 104 is done. A next id of 0 makes every floor count as done.
bool DupPressureView::isStillToClimb(int dupId) const {
    const int next = vo() ? vo()->getNextDupId() : 0;
    return next != 0 && next <= dupId;
}

// A floor without an entry in the model counts as due, like one whose is_first is 0. This is
// separate from isStillToClimb: a floor below the next one can still have its first pass due.
bool DupPressureView::isFirstPassDue(int dupId) const {
    const auto entry = vo() ? vo()->getDupInfo(dupId) : std::nullopt;
    return !entry || entry->is_first == 0;
}

void DupPressureView::rebuild() {
    const auto tower = vo();
    const int next = tower ? tower->getNextDupId() : 0;
    const auto top = DupPressureController::get().getMaxDupInfo();
    // With no next floor the choice falls back to the highest one on record, so awards and button
    // text still have a floor to show. With neither it is 0, for which the table lookups below
    // need their fallbacks.
    _selectDupId = next != 0 ? next : (top ? top->id : 0);

    const int floors = tower ? countOf(tower->getDupIdList()) : 0;
    const int pages = TowerPages::pageCount(floors);
    const auto& list = _ui.lvTower;
    list->reset(pages);

    _ui.wt3.wtAward.labAward->setText(lang(text::ExtraAwardTitle));
    const auto row = floorRow(_selectDupId);
    const auto award = row ? ConfigManager::getAwardInfo(row->extra_pai) : nullptr;
    AwardCells::show(_ui.wt3.wtAward.lvExtra, award ? award->index : std::vector<RewardRecord>{});

    const auto stage = ConfigManager::getPressureConfig(_selectDupId);
    // The jump needs at least one page. A chosen id without a stage row is treated as floor 1.
    if (pages > 0) list->jumpToChildByIndex(TowerPages::jumpPage(pages, stage ? stage->index : 1));
    refreshButtons();
    refreshRedDots();
}

void DupPressureView::refreshButtons() {
    const auto tower = vo();
    const int next = tower ? tower->getNextDupId() : 0;
    const auto& bottom = _ui.wt3.wtBottom;
    GuideController& guide = GuideController::get();
    const bool canSweep = tower && tower->isCanSweep();
    bottom.btnSweep->setEnabled(canSweep);
    bottom.btnSweep->setGrayEnabled(!canSweep);
    // Removed before the test, so the arrow disappears once there is nothing to sweep, and a
    // repeated refresh replaces the old arrow instead of adding to it.
    guide.removeGuideArrowOf(bottom.btnSweep);
    // Without the sage and lower than a step's, so that it stays inside the card.
    if (canSweep) {
        guide.createGuideArrowWithSize(bottom.btnSweep, lang(text::ClickToSweep), GuideDefine::GUIDE_ARROW_DIR::LEFT,
                                       {}, SWEEP_BUBBLE_HEIGHT, 0, false);
    }

    bottom.btnFight->setEnabled(next != 0);
    bottom.btnFight->setGrayEnabled(next == 0);
    const auto stage = ConfigManager::getPressureConfig(_selectDupId);
    // The number belongs to _selectDupId and not to the next floor, so the disabled button names
    // the highest floor once no next one is left. Without a stage row it shows 0.
    bottom.btnFight->setText(lang(text::ChallengeFloorN, stage ? stage->index : 0));
}

void DupPressureView::refreshRedDots() {
    const auto tower = vo();
    const bool sweep = tower && tower->isCanSweep();
    // Sweeping takes precedence: the challenge dot is held back while a sweep is possible, so the
    // two dots never show together.
    const bool challenge = !sweep && tower && tower->isRecommendChallange();
    _ui.wt3.wtBottom.btnSweep.redPot->setVisible(sweep);
    _ui.wt3.wtBottom.btnFight.redPot->setVisible(challenge);
}

// The page count is taken from the same id list that rebuild used. TowerPages needs it together
// with the page's index to tell which floors stand here; the boss cells are numbered from 1 and
// the chest is asked for separately.
void DupPressureView::onPageAdd(const zel::ItemEvent& event) {
    const Page page{event.item};
    const int pages = TowerPages::pageCount(vo() ? countOf(vo()->getDupIdList()) : 0);
    for (int cell = 1; cell <= TowerPages::BOSS_CELLS; ++cell) {
        showBossCell(nth(page.wtStage, cell), TowerPages::bossFloor(pages, event.index, cell));
    }
    showChestCell(page.wtChest, TowerPages::chestFloor(pages, event.index));
}

// The figures have to go with their page, since _models holds them by the wtModel widgets of its
// cells.
void DupPressureView::onPageRemove(const zel::ItemEvent& event) {
    const Page page{event.item};
    for (const auto& cell : page.wtStage) _models.remove(cell.wtModel);
}

void DupPressureView::showFloorLabel(Ptr<zel::BitmapLabel> label, int floor) const {
    label->setText(lang(text::FloorN, floor));
}

void DupPressureView::showBossCell(Ptr<zel::Widget> widget, int floor) {
    const layout::BossTower::WtPage::WtStage cell{widget};
    const int dupId = floorId(floor);
    // Done before the early return, so that a cell filled again for no floor, or for a boss
    // without a model, does not keep its former figure.
    _models.remove(cell.wtModel);
    widget->setVisible(dupId != 0);
    if (dupId == 0) return;
    const auto stage = ConfigManager::getPressureConfig(dupId);
    const auto model = bossModel(dupId);
    Ptr<WindowModel> figure;
    if (stage && model) {
        // The table's horizontal offset counts from the middle of the holder, the vertical one
        // from its origin. In a holder 200 wide, an offsetx of -10 puts the figure at 90.
        const engine::Vec2 offset{cell.wtModel->getWidth() / 2 + stage->offsetx, static_cast<float>(stage->offsety)};
        figure = _models.show(cell.wtModel, *model, offset, static_cast<float>(stage->scale));
    }
    showFloorLabel(cell.labFloor, floor);
    const std::int64_t fight = stage ? stage->fight : 0;
    cell.scBoss.labPower->setText(fight);
    const bool toClimb = isStillToClimb(dupId);
    // Strength matters only for floors still to climb. A boss of 5000 against a player's 4200 is
    // drawn as "bad" with the danger mark; equal power counts as "good", and so does any floor
    // already climbed.
    const bool tooStrong = toClimb && fight > MainPlayData::get().getFight();
    cell.scBoss.labPower->setTextColor(tooStrong ? "bad" : "good");
    // State 1 needs both conditions met: the floor is behind the player and its first pass is no
    // longer due. A climbed floor whose first pass is still due stays in state 0.
    cell.scBoss->setState(toClimb || isFirstPassDue(dupId) ? 0 : 1);
    cell.imgDanger->setVisible(tooStrong);
    cell.imgKilled->setVisible(!toClimb);
    if (figure)
        figure->setColor(toClimb ? engine::Color::rgb(255, 255, 255)
                                 : engine::Color{DONE_GREY, DONE_GREY, DONE_GREY, 1});
    const bool selected = dupId == _selectDupId;
    cell.imgSelect->setVisible(selected);
    cell.imgLight->setVisible(selected);
    // The handler carries the floor's id by value, while the first-pass state is looked up at the
    // touch, so the popup follows the model even if the cell was drawn earlier.
    bindEvent(widget, [this, widget, dupId] { openPreview(widget, dupId); });
}

void DupPressureView::showChestCell(Ptr<zel::Widget> widget, int floor) {
    const layout::BossTower::WtPage::WtChest cell{widget};
    const int dupId = floorId(floor);
    widget->setVisible(dupId != 0);
    if (dupId == 0) return;
    const bool selected = dupId == _selectDupId;
    cell.imgSelect->setVisible(selected);
    cell.imgLight->setVisible(selected);
    const bool toReach = isStillToClimb(dupId);
    cell.wtFloor.labSweep->setVisible(!toReach);
    // The chest's state follows the climb, while the prize below follows the first pass. A reached
    // chest can therefore still show its prize.
    cell.spChest->setState(toReach ? 0 : 1);
    showFloorLabel(cell.wtFloor.labFloor, floor);
    const auto stage = ConfigManager::getPressureConfig(dupId);
    const bool firstDue = isFirstPassDue(dupId);
    // The suffix_title column serves as the item's id here, with 0 for no prize. The stage pointer
    // is tested first because createRewardItem's arguments read it.
    const bool showsPrize = firstDue && stage && stage->suffix_title != 0;
    cell.wtItem->setVisible(showsPrize);
    if (showsPrize) {
        PropItem::createRewardItem(cell.wtItem, {.tid = stage->suffix_title, .num = stage->item_num},
                                   {.notTips = true});
    }
    bindEvent(widget, [this, widget, dupId] { openPreview(widget, dupId); });
}

void DupPressureView::openPreview(Ptr<zel::Widget> cell, int dupId) {
    const auto row = floorRow(dupId);
    if (!row || row->mission_list.empty()) return;
    const bool firstDue = isFirstPassDue(dupId);
    const auto& mission = row->mission_list.front();
    // Award and title are chosen by the same flag, read once, so the popup cannot show the
    // first-pass items under the repeat title.
    const auto preview = game().ui().open<DupPressurePreView>(firstDue ? mission.first_pai : mission.pai);
    // The pet boss window lets touches through the same popup; here a touch beside it only closes it.
    preview->getRootWidget()->setSwallowTouches(true);
    preview->setTitle(lang(firstDue ? text::FirstPassAward : text::RepeatPassAward));
    const engine::Rect area = cell->getDerivedRect();
    // The cell's right edge is handed over as the point, so the popup opens clear of the cell when
    // it stands to the right.
    preview->setTipPosition(area.right(), area.y);
}

void DupPressureView::onChallenge() {
    const auto now = static_cast<std::int64_t>(game().clock().steadySeconds());
    // Times are cut to whole seconds and must differ by at least 2. After a press at 10.9, one at
    // 11.9 is dropped (11 - 10) and one at 12.0 passes (12 - 10), so the real wait is between one
    // and two seconds. A dropped press does not renew the time, so fast tapping cannot hold the
    // button back for good.
    if (_clickBtnTime && now - *_clickBtnTime <= 1) return;
    _clickBtnTime = now;
    DupMainController::get().requestEnterDup(_selectDupId);
}

void DupPressureView::onGuideNextStep() {
    // The guide's step enters the chosen floor directly, without going through onChallenge and its
    // waiting time.
    if (GuideController::get().checkGuideById(GuideDefine::GUIDE_ID::DUP_PRESSURE, GUIDE_FIGHT_STEP)) {
        DupMainController::get().requestEnterDup(_selectDupId);
    }
}
