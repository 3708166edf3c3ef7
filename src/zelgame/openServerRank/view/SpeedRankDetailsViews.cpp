/*
 * Gives the shared detail window the extras of two races. In RankDetailsView a selection leads to
 * showLook, where the model's show-all flag decides between the outfit animation, drawn at once
 * from the config, and the whole look, which is requested and drawn when its event comes back.
 * Both kinds of look share one stage, so one is taken off before the other is put there.
 * GirlRankDetailsView decides for each drawn row whether its player can be challenged, and its
 * other button leads to the pet boss formation.
 */
#include "zelgame/openServerRank/view/SpeedRankDetailsViews.h"

#include "core/managers/ConfigManager.h"
#include "core/ui/WidgetEffects.h"
#include "platform/ui/Checkbox.h"
#include "schema/dress.h"
#include "zelgame/common/UIModels.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/openServerRank/OpenServerRankController.h"
#include "zelgame/openServerRank/model/OpenServerRankModel.h"
#include "zelgame/openServerRank/model/constData/OpenServerRankDefine.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petDungeonActivity/PetDungeonActivityController.h"

namespace {

OpenServerRankModel& rankModel() {
    return OpenServerRankController::getModel();
}

}  // namespace

RankDetailsView::RankDetailsView(const ViewContext& context)
    : SpeedRankDetailsView(context, layout::LimiteddupRank::FILENAME, SpeedRankMembers::Personal) {}

void RankDetailsView::bindAllEvents() {
    SpeedRankDetailsView::bindAllEvents();
    bindEvent(_ui.wtRight.ckbShowModel, [this] {
        // The flag goes into the model first, because showLook reads it from there and not from
        // the checkbox.
        rankModel().setIsShowAllModel(_ui.wtRight.ckbShowModel->isSelected());
        if (const SpeedRankEntry* entry = selectedEntry()) showLook(*entry);
    });
}

void RankDetailsView::addAllGlobalEventHandler() {
    SpeedRankDetailsView::addAllGlobalEventHandler();
    addGlobalEventHandler<Event::RefreshRankPlayerModel>([this](const Event::RefreshRankPlayerModel& event) {
        // A look that comes after the selection moved on is of no use.
        const SpeedRankEntry* entry = selectedEntry();
        if (!entry || entry->player_id != event.player_id) return;
        // Clears the outfit as well as an earlier whole look, since the stage keeps what it showed
        // while the request is under way.
        removeLooks();
        const SpeedRankLook& look = event.player_model;
        _wholeLook = UIModels::addSceneModelInStage(
            _ui.wtRight.wtModel,
            {.dress = look.cloth, .ride = look.ride, .weapon = look.weapon, .wing = look.wing, .title_id = look.title},
            {OpenServerRankDefine::PLAYER_ALL_OFFSET_X, OpenServerRankDefine::PLAYER_ALL_OFFSET_Y}, lookRoom());
    });
}

void RankDetailsView::onListDrawn(bool isEmpty) {
    _ui.wtRight->setVisible(!isEmpty);
    _ui.wtRight.ckbShowModel->setSelected(rankModel().getIsShowAllModel());
}

void RankDetailsView::onSettled() {
    if (const auto position = selected()) select(*position);
}

void RankDetailsView::onSelected(int position) {
    if (const SpeedRankEntry* entry = entryAt(position)) showLook(*entry);
}

void RankDetailsView::showLook(const SpeedRankEntry& entry) {
    _ui.wtRight.wtModel.nameLine.labName->setText(entry.player_name);
    _ui.wtRight.wtModel.fightLine.labFight->setText(std::to_string(entry.fight));
    // Nothing is drawn here: the RefreshRankPlayerModel handler draws the look if this player is
    // still the selected one when it arrives.
    if (rankModel().getIsShowAllModel()) return OpenServerRankController::get().reqSpeedRankModel(entry.player_id);
    showOutfit(entry.dress);
}

// The same outfit plays on; another takes its place.
void RankDetailsView::showOutfit(int dressId) {
    const auto dress = ConfigManager::getDress(dressId);
    if (!dress) return;
    if (const auto look = _wholeLook.get()) {
        UIModels::removeModelInUI(look);
        _wholeLook = {};
    }
    // After a whole look _outfit is 0, because removeLooks reset it, so even the outfit shown
    // before that is added again.
    if (dress->show_id == _outfit) return;
    if (_outfit != 0) WidgetEffects::removeEffect(_ui.wtRight.wtModel, _outfit);
    _outfit = dress->show_id;
    if (_outfit != 0) UIModels::fitEffectAtItsPlace(WidgetEffects::addEffect(_ui.wtRight.wtModel, _outfit), lookRoom());
}

engine::Rect RankDetailsView::lookRoom() {
    auto& stage = _ui.wtRight.wtModel;
    return UIModels::stageRoom(*stage, stage.nameLine, stage.fightLine);
}

void RankDetailsView::removeLooks() {
    if (_outfit != 0) WidgetEffects::removeEffect(_ui.wtRight.wtModel, _outfit);
    // Has to go back to 0 together with the effect, or showOutfit would take the same outfit for
    // still playing and add nothing.
    _outfit = 0;
    if (const auto look = _wholeLook.get()) UIModels::removeModelInUI(look);
    _wholeLook = {};
}

void RankDetailsView::deactive() {
    SpeedRankDetailsView::deactive();
    removeLooks();
}

namespace SpeedRankChallenge {

// With own rank 5 and own value1 12, another player at rank 3 with value1 12 is offered; rank 6 is
// not, nor is rank 3 with value1 13.
bool isOffered(const SpeedRankEntry& entry, const std::string& ownId, int ownRank, std::int64_t ownValue1) {
    return entry.player_id != ownId && entry.rank <= ownRank && entry.value1 == ownValue1;
}

}  // namespace SpeedRankChallenge

GirlRankDetailsView::GirlRankDetailsView(const ViewContext& context)
    : SpeedRankDetailsView(context, layout::BeautyBossRank::FILENAME, SpeedRankMembers::Girl) {}

void GirlRankDetailsView::bindAllEvents() {
    SpeedRankDetailsView::bindAllEvents();
    bindEvent(_ui.btnReArrange, [] { PetController::get().openFormationView(PetConst::FormationType::PetBoss); });
}

void GirlRankDetailsView::onRowDrawn(const layout::SpeedRankList::WtRankRow& row, const SpeedRankEntry& entry) {
    const bool offered =
        SpeedRankChallenge::isOffered(entry, MainPlayData::get().getPlayerId(), info().self_rank, info().self_value1);
    row.btnChange->setVisible(offered);
    // Rank and id are copied into the handler, which runs long after this call, when the entry
    // reference may no longer hold.
    bindEvent(row.btnChange, [this, rank = entry.rank, id = entry.player_id] {
        PetDungeonActivityController::get().requestFightWithPlayer(rank, id);
        close();
    });
}
