/*
 * Shows one expedition scene and redraws itself from the controller, the model and the config
 * tables. active picks the scene and refreshView rebuilds the window for its state; narrower
 * refreshes follow duration changes, awards and arrivals in the small scene. Requests go out
 * through the controller, and room, subtype and award events bring the window up to date. The box
 * looks are loaded from the model and written back on each deal, while their targets live only in
 * this view.
 */
#include "zelgame/explore/view/ExplorePopupView.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "schema/explore_cfg.h"
#include "schema/pet_cfg.h"
#include "texts/explore.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/explore/ExploreController.h"
#include "zelgame/explore/ExploreEvents.h"
#include "zelgame/explore/model/ExploreModel.h"
#include "zelgame/explore/view/ExploreScene.h"
#include "zelgame/explore/view/ExploreSideViews.h"
#include "zelgame/global/GameData.h"
#include "zelgame/guide/GuideSteps.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/pet/topics/PetLooks.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace ExploreDefine;

constexpr int POPUP_AWARD_EFFECT = 70028;
constexpr int BOX_DROP = 70004;
constexpr int OTHER_DROP = 70000;
constexpr int POPUP_SECONDS_PER_MINUTE = 60;

ExploreController& explore() {
    return ExploreController::get();
}

}  // namespace

ExplorePopupView::ExplorePopupView(const ViewContext& context)
    : View(context),
      _smallScene(std::make_unique<ExploreScene>(_ui.root.wtScene.wtMap, _ui.root.wtScene.wtActors,
                                                 Callback<>{*this, [this] {
                                                                // Runs when a monster or drop has finished its way,
                                                                // so the gain and the boxes are read again at the
                                                                // moment something reaches the party.
                                                                refreshGain();
                                                                refreshEventAward();
                                                            }})) {}

// Defined here because the header only forward-declares ExploreScene, and the unique_ptr needs the
// whole type to delete it.
ExplorePopupView::~ExplorePopupView() = default;

void ExplorePopupView::onCreate() {
    using namespace GuideDefine::GUIDE_ID;
    followGuide(*this, _ui.root.btnStart, {PET_EXPLORE, 2});
    followGuide(*this, _ui.root.btn_close, {PET_EXPLORE, 3});
    UIUtil::addEffect(_ui.root.btnGetAward, POPUP_AWARD_EFFECT);
}

void ExplorePopupView::bindAllEvents() {
    const auto& ui = _ui.root;
    bindEvent(ui.btn_close, [this] { close(); });
    bindEvent(ui.btnStart, &ExplorePopupView::onStart);
    bindEvent(ui.btnGetAward, [this] { explore().sendGetExploreAward(_scene); });
    bindEvent(ui.btnHelp, [this] {
        TipController::get().showHelp(lang(text::ExplorePopupHelp), _ui.root.btnHelp->getDerivedPosition());
    });
    bindEvent(ui.btnParty, [this] { game().ui().open<ExplorePetSelectView>(_scene); });
    bindEvent(ui.wtTrip.btnSweep, [] { game().ui().open<ExploreTipsView>(); });
    for (int choice = 1; choice <= countOf(ui.wtDuration.rbTime); ++choice) {
        bindEvent(nth(ui.wtDuration.rbTime, choice), [this, choice] {
            // The refresh reads the subtype back from the controller, so the buttons show what it
            // holds and not merely what was clicked. The ExploreUpdateSubtype event runs the same
            // refresh again.
            explore().sendChangeSubtypeId(_scene, choice);
            refreshSelectTime();
        });
    }
    // Boxes and durations are numbered from 1, as nth and the model's box state expect. The number
    // is captured by value, so each handler keeps its own.
    for (int box = 1; box <= EventBoxCount; ++box) {
        bindEvent(nth(ui.box, box).imgClaim, [this, box] { claimBox(box); });
        bindEvent(nth(ui.box, box).imgEmpty, [] { TipController::get().showMsgOnNode(lang(text::ExploreBoxEmpty)); });
    }
}

void ExplorePopupView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&ExplorePopupView::onRoomUpdate);
    addGlobalEventHandler(&ExplorePopupView::onHandleTargetEvent);
    addGlobalEventHandler<Event::ExploreUpdateSubtype>(&ExplorePopupView::refreshSelectTime);
}

void ExplorePopupView::active(int scene) {
    _scene = scene;
    _smallScene->clear();
    const auto row = ConfigManager::getExploreConfig(scene);
    // Must be set before refreshView, because onPetAdd compares each pet with it to show the
    // captain mark.
    _leader = explore().getExploreGuild(scene);
    for (int choice = 1; choice <= countOf(_ui.root.wtDuration.rbTime); ++choice) {
        nth(_ui.root.wtDuration.rbTime, choice)
            ->setText(ExploreRules::durationText(ExploreRules::durationMinutes(scene, choice)));
    }
    const int display = row ? row->award_display1 : 0;
    AwardCells::showOne(_ui.root.wtGain.gainItem, RewardRecord{.tid = display}, {.notShowCnt = true});
    _ui.root.dialogTitle->setText(row ? row->name : "");
    // The quick-finish window asks about and finishes the Exp scene alone, so its button is hidden
    // for the others.
    _ui.root.wtTrip.btnSweep->setVisible(scene == ExploreIdType::Exp);
    // Drops the targets of the scene shown before. The looks come back from the model when
    // refreshView reaches refreshEventAward.
    _boxes = {};
    refreshView();
}

void ExplorePopupView::deactive() {
    _smallScene->clear();
    _countdown.stop();
}

void ExplorePopupView::refreshView() {
    const auto record = explore().getExploreSceneInfo(_scene);
    // A scene without a record counts as free, so it offers the start and the choice of duration.
    const int state = record ? record->explore_state : ExploreState::Free;
    // Filled before the list below is built, since onPetAdd looks its pet up here by index. It
    // also holds pets that cannot go, which is why the label sets the able count against the full
    // size.
    _pets = explore().getPartyOrder(_scene);
    _ui.root.labParty->setText(lang(text::ExploreParty, explore().getPetCountCanExplore(_scene), countOf(_pets)));
    refreshStatePanels(state);
    // Stopped whatever the new state is, or a count-down from an earlier trip would go on writing
    // to the panel.
    _countdown.stop();
    if (state == ExploreState::OnExplore && record) {
        // The whole trip in seconds, so a choice of 90 minutes gives 5400. It is the bar's full
        // length, while the time left comes from the record's end and the server's clock.
        const std::int64_t full =
            static_cast<std::int64_t>(ExploreRules::durationMinutes(_scene, explore().getExploreSubtype(_scene))) *
            POPUP_SECONDS_PER_MINUTE;
        // A trip whose end has already passed starts at 0 and not at a negative time.
        startCountdown(std::max<std::int64_t>(0, record->end_explore_time - GameData::get().getServerTime()), full);
    } else if (state == ExploreState::Award) {
        showCountdown(0);
    }
    refreshGain();
    const auto row = ConfigManager::getExploreConfig(_scene);
    // The small scene gets the pets that take part, not _pets, which also lists the greyed ones.
    // Without a config row it falls back to picture 1.
    _smallScene->play(row ? row->tupian : 1, state == ExploreState::Free, explore().getPetIdList(_scene));
    _ui.root.lvPets->setItemCount(countOf(_pets));
    // No item event is bound for this list, so its cells are filled by calling the handler
    // directly with a made-up event per index.
    for (int at = 0; at < countOf(_pets); ++at) onPetAdd({.index = at, .item = _ui.root.lvPets->getItem(at)});
    _ui.root.lvPets->jumpToTop();
    refreshSelectTime();
    refreshEventAward();
}

void ExplorePopupView::refreshStatePanels(int state) {
    const auto& ui = _ui.root;
    // The three states exclude each other, and a state that is none of them hides all six widgets.
    const bool isFree = state == ExploreState::Free;
    const bool isTrip = state == ExploreState::OnExplore;
    const bool isAward = state == ExploreState::Award;
    ui.wtPreview->setVisible(isFree || isTrip);
    ui.wtGain->setVisible(isAward);
    ui.btnGetAward->setVisible(isAward);
    ui.btnStart->setVisible(isFree);
    ui.wtDuration->setVisible(isFree);
    ui.wtTrip->setVisible(isTrip);
}

void ExplorePopupView::refreshSelectTime() {
    const int choice = explore().getExploreSubtype(_scene);
    for (int value = 1; value <= countOf(_ui.root.wtDuration.rbTime); ++value)
        nth(_ui.root.wtDuration.rbTime, value)->setSelected(value == choice);
    const ExploreGainPreview preview = explore().calPetRate(_scene, choice);
    const auto& block = _ui.root.wtPreview;
    block.labBase->setText(std::to_string(preview.baseNum));
    block.labNumRate->setText(ExploreRules::rateText(preview.numRate));
    block.labStarRate->setText(ExploreRules::rateText(preview.starRate));
    block.labGuildRate->setText(ExploreRules::rateText(preview.guildRate));
    const auto row = ConfigManager::getExploreConfig(_scene);
    // The preview cell is built just for an item the tables know; its count is the floored total
    // of the base and the three bonuses.
    if (row && ConfigManager::getItemData(row->award_display1)) {
        PropItem::createRewardItem(block.previewItem,
                                   RewardRecord{.tid = row->award_display1, .num = preview.expectedGain()});
    }
}

void ExplorePopupView::refreshGain() {
    // Both panels get the same sum, because wtGain shows once the trip is over and wtTrip while it
    // runs.
    const std::string gain = std::to_string(explore().getExploreEventAward(_scene));
    _ui.root.wtGain.labGain->setText(gain);
    _ui.root.wtTrip.labTripGain->setText(gain);
}

void ExplorePopupView::refreshEventAward() {
    auto& model = ExploreController::getModel();
    // The looks are loaded first so that a box keeps its place between refreshes. With the looks
    // holding, empty, holding and two events, the events go to boxes 1 and 3 and box 2 stays
    // empty.
    for (int box = 1; box <= EventBoxCount; ++box) nth(_boxes, box).look = model.getBoxState(_scene, box);
    ExploreRules::dealBoxes(_boxes, model.getExploreEventList(_scene));
    // Dealing may have emptied or filled boxes, so the looks are stored again for the next refresh
    // or the next opening of the window.
    for (int box = 1; box <= EventBoxCount; ++box) model.setBoxState(_scene, box, nth(_boxes, box).look);
    showBoxes();
}

void ExplorePopupView::showBoxes() {
    for (int box = 1; box <= EventBoxCount; ++box) {
        const bool holds = nth(_boxes, box).look == BoxHoldsEvent;
        nth(_ui.root.box, box).imgClaim->setVisible(holds);
        nth(_ui.root.box, box).imgEmpty->setVisible(!holds);
        nth(_ui.root.box, box).redPot->setVisible(holds);
    }
}

void ExplorePopupView::claimBox(int box) {
    ExploreEventBox& held = nth(_boxes, box);
    if (held.look != BoxHoldsEvent) return;
    // The target must be sent before the reset below, as held refers to the box itself and its
    // target is 0 afterwards.
    explore().sendGetExploreTargetAward(_scene, held.target);
    held = {};
    // The model has to learn of it too, since refreshEventAward takes the looks from there and
    // would otherwise bring the box back as holding.
    ExploreController::getModel().setBoxState(_scene, box, BoxEmpty);
    showBoxes();
    fireGlobalEvent(Event::ExploreAwardEvent{});
}

void ExplorePopupView::onPetAdd(const zel::ItemEvent& event) {
    const layout::AdventurePopup::Root::PetCell cell{event.item};
    const int tid = _pets.at(static_cast<std::size_t>(event.index));
    const auto row = ConfigManager::getPetCfg(tid);
    // A pet without a config row leaves its cell unfilled, but the cell still takes its place in
    // the list.
    if (!row) return;
    const std::vector<int> party = explore().getPetIdList(_scene);
    // Membership in the scene's travelling party decides the grey tint.
    const bool counts = std::ranges::find(party, tid) != party.end();
    cell.labName->setText(row->name);
    UIUtil::setNameColorByStep(cell.labName, row->color);
    PetLooks::showPetHead(cell.petBox.head, std::to_string(row->head), row->color);
    cell.petBox.imgCaptain->setVisible(tid == _leader);
    cell.petBox->setGrayEnabled(!counts);
}

void ExplorePopupView::onRoomUpdate(const Event::ExploreUpdateMyRoom& event) {
    // An update without a list is ignored, and one that names other scenes leaves this window as
    // it is.
    if (!event.exploreIdList) return;
    const std::vector<int>& scenes = *event.exploreIdList;
    if (std::ranges::find(scenes, _scene) != scenes.end()) refreshView();
}

void ExplorePopupView::onHandleTargetEvent(const Event::ExploreAwardEvent& event) {
    // An award event with id 0 belongs to no scene and is dropped along with those of other
    // scenes.
    if (event.explore_id != _scene || event.explore_id == 0) return;
    refreshGain();
    refreshEventAward();
    const auto row = ConfigManager::getExploreConfig(_scene);
    if (!row) return;
    const auto target = std::ranges::find(row->target_list, event.explore_target_id, &ExploreTarget::id);
    const int kind = target != row->target_list.end() ? target->event_type : 0;
    // Monster targets bring no drop; the gain and boxes were already refreshed above. Of the
    // remaining kinds, EventBoxOther has its own effect and the rest share BOX_DROP.
    if (kind == EventMonster) return;
    _smallScene->drop(kind == EventBoxOther ? OTHER_DROP : BOX_DROP);
}

void ExplorePopupView::startCountdown(std::int64_t secondsLeft, std::int64_t fullLength) {
    // Set before the start because the tick callback reads it. If 3700 seconds are left of a
    // nominal 3600, the length becomes 3700, so the bar never begins below zero. An unknown
    // duration of 0 is covered the same way.
    _fullLength = std::max(fullLength, secondsLeft);
    _countdown.start(secondsLeft, [this](std::int64_t left) { showCountdown(left); });
}

void ExplorePopupView::showCountdown(std::int64_t secondsLeft) {
    const auto& trip = _ui.root.wtTrip;
    trip.labTime->setText(Time::getHMSByTime(static_cast<double>(secondsLeft)));
    // The bar shows time spent: 900 seconds left of 3600 gives 2700 out of 3600. The lower bound
    // of 1 keeps the maximum from being zero.
    trip.pbTime->setValue(static_cast<double>(_fullLength - secondsLeft),
                          static_cast<double>(std::max<std::int64_t>(_fullLength, 1)));
}

void ExplorePopupView::onStart() {
    // The guide's start comes through here as well, so it meets the same check for a party that
    // can travel.
    if (explore().getPetCountCanExplore(_scene) == 0)
        return TipController::get().showMsgOnNode(lang(text::ExploreNoPet));
    explore().sendStartExplore(_scene);
}

void ExplorePopupView::guideStartExplore() {
    onStart();
    // The start's step moves the guide on by itself; its close button carries the next step.
    checkFollowedGuides(*this);
}
