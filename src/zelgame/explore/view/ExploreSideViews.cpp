/*
 * Four windows around the expedition: the log, the party overview, the result of a trip and the
 * quick-finish question. Each fills its widgets from the controller and config tables when it
 * opens, except the result, which is handed its rewards. The log and the party overview draw their
 * cells through item events, so the data those handlers read has to be in place before the list is
 * reset. The quick finish works on the Exp scene alone.
 */
#include "zelgame/explore/view/ExploreSideViews.h"

#include <algorithm>
#include <ctime>

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "schema/explore_cfg.h"
#include "schema/item_data.h"
#include "schema/pet_cfg.h"
#include "texts/explore.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/ItemNames.h"
#include "zelgame/common/UIModels.h"
#include "zelgame/explore/ExploreController.h"
#include "zelgame/explore/model/ExploreModel.h"
#include "zelgame/explore/model/ExploreRules.h"
#include "zelgame/explore/view/ExplorePopupView.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/topics/PetLooks.h"
#include "zelgame/petDungeon/PetDungeonController.h"
#include "zelgame/props/view/PropItem.h"

namespace {

using namespace ExploreDefine;

/// Under the middle of the detail panel, so that the figure, drawn at a window figure's size, stands whole in it.
constexpr float MODEL_DROP = 20;
// The figure is placed at this height less MODEL_DROP, so at 90 - 20 = 70 within its widget.
constexpr float MODEL_FEET = 90;
constexpr int TITLE_EFFECT = 70140;
constexpr auto RESULT_SOUND = "ui_gxhd";

ExploreController& expeditions() {
    return ExploreController::get();
}

}  // namespace

// The log.

void ExploreLogView::bindAllEvents() {
    bindEvent(_ui.root.btn_close, [this] { close(); });
    bindEvent(_ui.root.lvLog, zel::ItemAdd, &ExploreLogView::onRowAdd);
}

// Only the rows in view are drawn, however long the log the server sends.
void ExploreLogView::active() {
    const int count = countOf(expeditions().getExploreLog());
    _ui.root.wtNoRecord->setVisible(count == 0);
    _ui.root.lvLog->jumpToChildByIndex(0);
    // The count comes from the same log that onRowAdd later reads by index, so the two must agree
    // while the window is open.
    _ui.root.lvLog->reset(count);
}

std::string ExploreLogView::dateText(std::int64_t seconds) {
    const Time::Date date = Time::toDate(seconds);
    // Month and day are padded to two digits, so month 3 and day 7 read 03 and 07 and the column
    // keeps its width.
    return fmt::format("{}.{:02}.{:02}", date.year, date.month, date.day);
}

void ExploreLogView::onRowAdd(const zel::ItemEvent& event) {
    const layout::AdventureLog::Root::LogRow row{event.item};
    const ExploreLogEntry& entry = expeditions().getExploreLog().at(static_cast<std::size_t>(event.index));
    // The index starts at 0, so the background shows on the second, fourth and further even rows.
    row.imgBg->setVisible((event.index + 1) % 2 == 0);
    row.labDate->setText(dateText(entry.operate_time));
    const auto scene = ConfigManager::getExploreConfig(entry.explore_id);
    row.labScene->setText(scene ? scene->name : "");
    // A quick finish has its own text in place of a duration. Other entries show the length of
    // their subtype, which is 0 minutes if the scene no longer lists it.
    row.labTime->setText(entry.operate == OperateQuickDone ? lang(text::ExploreQuickDoneLog)
                                                           : ExploreRules::durationText(ExploreRules::durationMinutes(
                                                                 entry.explore_id, entry.sub_type)));
    std::vector<RewardRecord> items;
    for (const ExploreItemEntry& item : entry.extr_item_list) {
        // The server's log may name an item that these tables lack; its cell is left out.
        if (ConfigManager::getItemData(item.key)) items.push_back({.tid = item.key, .num = item.value});
    }
    // The cell size follows the width of the row's own item box, so a change of the layout carries
    // over to the rewards.
    AwardCells::show(row.wtItems, items, {.size = row.itemBox->getWidth() * CellScale});
}

// The party overview.

void ExplorePetSelectView::bindAllEvents() {
    bindEvent(_ui.root.btn_close, [this] { close(); });
    bindEvent(_ui.root.btnConfirm, [this] { close(); });
    bindEvent(_ui.root.gvPets, zel::ItemAdd, &ExplorePetSelectView::onPetAdd);
    bindEvent(_ui.root.scOwned.btnToGet, [this] {
        // Copied first, so the pet stays fixed while the handler opens one window and closes
        // others. The expedition windows and the pet dungeon's entry are closed after the manual
        // has been opened.
        const int tid = _selected;
        PetController::get().openManualView(tid);
        close();
        game().ui().close<ExplorePopupView>();
        PetDungeonController::get().closeEnter();
    });
}

bool ExplorePetSelectView::counts(int tid) const {
    const std::vector<int> party = expeditions().getPetIdList(_scene);
    // The same membership test that greys the pets in the scene window, so both windows agree on
    // who takes part.
    return std::ranges::find(party, tid) != party.end();
}

void ExplorePetSelectView::active(int scene) {
    // The scene and the pets are set before the reset, since onPetAdd reads both for each cell it
    // fills.
    _scene = scene;
    _pets = expeditions().getPartyOrder(scene);
    _ui.root.gvPets->reset(countOf(_pets));
    // Comes after the reset so that the first pet is marked in cells that already exist. With no
    // pets, 0 clears the name and the figure.
    select(_pets.empty() ? 0 : _pets.front());
}

void ExplorePetSelectView::onPetAdd(const zel::ItemEvent& event) {
    const layout::AdventurePetRecord::Root::PetCell cell{event.item};
    const int tid = _pets.at(static_cast<std::size_t>(event.index));
    const auto row = ConfigManager::getPetCfg(tid);
    // Leaving here also skips the click binding, so a pet without a config row cannot be selected.
    if (!row) return;
    cell.labName->setText(row->name);
    UIUtil::setNameColorByStep(cell.labName, row->color);
    PetLooks::showPetHead(cell.head, std::to_string(row->head), row->color);
    cell.imgCaptain->setVisible(tid == expeditions().getExploreGuild(_scene));
    cell.imgChosen->setVisible(tid == _selected);
    cell->setGrayEnabled(!counts(tid));
    // The template id is captured and not the index, so a click selects the pet the cell was
    // filled with.
    bindEvent(cell, [this, tid] { select(tid); });
}

void ExplorePetSelectView::select(int tid) {
    _selected = tid;
    // The chosen mark depends on _selected, so the visible cells are updated once it has changed;
    // that moves the mark from the old pet to the new one.
    _ui.root.gvPets->updateVisitItems();
    const auto row = ConfigManager::getPetCfg(tid);
    _ui.root.labName->setText(row ? row->name : "");
    if (row) UIUtil::setNameColorByStep(_ui.root.labName, row->color);
    // The earlier figure is taken out before another is added, or the two would stand in the same
    // place. Without a config row _model becomes null and the panel stays empty.
    if (const auto shown = _model.get()) UIModels::removeModelInUI(shown);
    _model = row ? UIModels::addModelInWidget(_ui.root.wtModel, row->dress,
                                              {_ui.root.wtModel->getWidth() / 2, MODEL_FEET - MODEL_DROP},
                                              UIModels::WINDOW_FIGURE_SCALE)
                 : nullptr;
    // The test for 0 keeps the mark hidden when no pet is selected, even if the scene's leader is
    // also 0.
    _ui.root.imgLeader->setVisible(tid != 0 && tid == expeditions().getExploreGuild(_scene));
    _ui.root.scOwned->setState(counts(tid) ? Counting : Lacking);
}

// The trip's award.

void ExploreResultView::bindAllEvents() {}

void ExploreResultView::showEvents(Ptr<zel::ListView> list) const {
    // This list is filled by hand and not through item events, so all its cells exist at once.
    // _events must be set beforehand.
    list->setItemCount(countOf(_events));
    for (int at = 0; at < countOf(_events); ++at) {
        const layout::AdventureResult::ScLook::EventCell cell{list->getItem(at)};
        showTripAward(cell.itemBox, cell.rlabName, _events.at(static_cast<std::size_t>(at)));
    }
    list->jumpToTop();
}

void ExploreResultView::showTripAward(Ptr<zel::Widget> cell, Ptr<zel::RichLabel> name, const RewardRecord& reward) {
    // An item the tables lack is left before either widget is touched, because both the name and
    // the cell need its data.
    if (!ConfigManager::getItemData(reward.tid)) return;
    name->setText(qualityColoredItemName(reward.tid));
    PropItem::createRewardItem(cell, reward);
}

void ExploreResultView::active(std::vector<RewardRecord> tripAwards, std::vector<RewardRecord> eventAwards) {
    game().audio().playEffect(RESULT_SOUND);
    UIUtil::addEffect(_ui.titleAnim, TITLE_EFFECT);
    // Stored first, because the choice of layout and showEvents both read the member; eventAwards
    // is moved from and not used again.
    _events = std::move(eventAwards);
    const auto& look = _ui.scLook;
    if (!tripAwards.empty() && !_events.empty()) {
        // The look's state is chosen before its widgets are filled, and each state has its own
        // cell and list. Of the trip awards the first one is shown, while all event awards go into
        // the list.
        look->setState(Both);
        showTripAward(look.tripCell, look.rlabTripName, tripAwards.front());
        showEvents(look.lvEvents);
    } else if (!tripAwards.empty()) {
        look->setState(TripOnly);
        showTripAward(look.tripOnlyCell, look.rlabTripOnlyName, tripAwards.front());
    } else if (!_events.empty()) {
        look->setState(EventsOnly);
        showEvents(look.wtEventsOnly.lvEventsOnly);
    }
}

void ExploreResultView::deactive() {
    // Takes off the effect that active puts on the title, so each opening starts with a fresh one.
    UIUtil::removeEffect(_ui.titleAnim, TITLE_EFFECT);
}

// The quick finish.

void ExploreTipsView::bindAllEvents() {
    bindEvent(_ui.root.btn_close, [this] { close(); });
    bindEvent(_ui.root.btnCancel, [this] { close(); });
    bindEvent(_ui.root.btnConfirm, [this] {
        // The scene is fixed here just as in the price and the gain below, so what is asked and
        // what is finished stay the same.
        expeditions().sendQuickDoneExplore(ExploreIdType::Exp);
        close();
    });
}

void ExploreTipsView::active() {
    auto& controller = expeditions();
    // Set before the item check, so the question and its price appear even when the award item is
    // unknown. The price is worked out once on opening and does not follow the running time.
    _ui.root.rlabText->setText(lang(text::ExploreQuickDoneAsk, controller.getQuickCost(ExploreIdType::Exp)));
    const auto row = ConfigManager::getExploreConfig(ExploreIdType::Exp);
    const auto item = row ? ConfigManager::getItemData(row->award_display1) : nullptr;
    if (!item) return;
    // The cell hides its count because the amount is written out in labGain.
    PropItem::createRewardItem(_ui.root.itemBox, RewardRecord{.tid = item->id}, {.notShowCnt = true});
    // Uses the duration chosen for the trip, so the amount is the preview for that subtype with
    // all three bonuses included.
    const ExploreGainPreview preview =
        controller.calPetRate(ExploreIdType::Exp, controller.getExploreSubtype(ExploreIdType::Exp));
    _ui.root.labGain->setText(lang(text::ExploreGainLine, item->name, preview.expectedGain()));
}
