/*
 * Fills the two reincarnation popups from the pet model, the config tables and the bag. The tips
 * window has two sources: for the player's own pet it blanks its lines, asks the server for a
 * preview and draws when the matching event arrives, while for another player's pet it draws at
 * once from the record passed in. Both paths end in the same draw call, so the layout is filled in
 * one place. The success popup draws a single time on opening, from a pet that already holds its
 * new count, and its endless light and its figure are taken down on closing.
 */
#include "zelgame/pet/view/reborn/RebornPopups.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "protocol/PetRecords.h"
#include "schema/item_data.h"
#include "schema/pet_tables.h"
#include "texts/pet_reborn.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/common/AttributeLines.h"
#include "zelgame/common/Motions.h"
#include "zelgame/common/UIModels.h"
#include "zelgame/common/WayLinks.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/topics/ReincarnationRules.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace AttributeConsts;

/// Basic, special and element attributes, in the order of the tips' labels.
constexpr std::array TIP_ATTRS{UPDATE_ATTACK,
                               UPDATE_DEFENSE,
                               UPDATE_MAX_HP,
                               UPDATE_HIT,
                               UPDATE_EVADE,
                               UPDATE_CRITICAL,
                               UPDATE_TENACITY,
                               UPDATE_ABSOLUTE_DAMAGE,
                               UPDATE_CRITICAL_REDUCE,
                               UPDATE_DEEPEN_DAMAGE,
                               UPDATE_REDUCE_DAMAGE,
                               ICE_ACK,
                               ICE_DEF,
                               FIRE_ACK,
                               FIRE_DEF,
                               POISON_ACK,
                               POISON_DEF,
                               THUNDER_ACK,
                               THUNDER_DEF};
// States of the power panel: two figures (player, battle) for a pet in the Fight state, three (the
// pet's own as well) for any other state.
constexpr int TWO_POWERS = 0;
constexpr int THREE_POWERS = 1;
constexpr double SUCCESS_LIGHT_TURN = 3;
constexpr float SUCCESS_FIGURE_DROP = -20;
// States of the success popup's badge. It is visible just for a pet in the Fight or Combine state.
constexpr int FIGHTING_BADGE = 0;
constexpr int FITTED_BADGE = 1;

// An attribute missing from the list counts as 0, so a short or empty list still fills each row.
// With duplicates the first entry wins.
std::int64_t valueIn(const std::vector<AttrEntry>& list, int type) {
    const auto entry = std::ranges::find(list, type, &AttrEntry::type);
    return entry == list.end() ? 0 : entry->value;
}

}  // namespace

// ---- Pet dan tips.

void PetBreakTipsView::bindAllEvents() {
    bindEvent(_ui.btn_close, [this] { close(); });
    bindEvent(_ui.btnhelp,
              [this] { TipController::get().showHelp(lang(text::PetDanHelp), _ui.btnhelp->getDerivedPosition()); });
    bindEvent(_ui.btnWay, [this] {
        // The link is copied out first so that no member is read after close(). A link of 0 means
        // the item has no way to be obtained, and the button then just closes the window.
        const int link = _wayLink;
        close();
        if (link != 0) PropsController::get().openGetWayLink({.id = link, .itemTid = PetConst::PET_DAN_NEED_ITEM_ID});
    });
}

void PetBreakTipsView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&PetBreakTipsView::onPreview);
}

// `kind` decides what `pet` holds: the id string for OWN_PET, a PetRecord for anything else.
// Reading it as the wrong type is the caller's error to avoid.
void PetBreakTipsView::active(int kind, const ViewArg& pet) {
    _kind = kind;
    // Names and values are paired by index: row i takes TIP_ATTRS[i] here and again in draw(), so
    // the array's order must match the rows. The double bound lets either side be shorter.
    for (std::size_t i = 0; i < TIP_ATTRS.size() && i < _ui.attrs.attr.size(); ++i)
        _ui.attrs.attr.at(i).labName->setText(getAttrDes(TIP_ATTRS.at(i)));
    // The held count comes from the player's own bag, so it has no meaning beside another player's
    // pet.
    _ui.labOwned->setVisible(kind == OWN_PET);
    if (kind == OWN_PET) {
        _petId = pet.as<std::string>();
        clearLines();
        // Nothing is drawn yet; onPreview does it when the answer comes with this pet's id.
        PetController::get().reqPreViewUseDan(_petId);
        return;
    }
    const auto record = pet.as<PetRecord>();
    _petId = record.id;
    draw(record.reincarnation_count, record.dan_used_num, record.state, record.view_attrs);
}

void PetBreakTipsView::onPreview(const Event::UpdatePetBreakTipsView& event) {
    // Drops a late answer for a pet shown earlier, and previews that arrive while another player's
    // pet is on show.
    if (_kind != OWN_PET || event.pet_id != _petId) return;
    const Pet pet = PetController::getModel().getPetInfo(event.pet_id);
    if (!pet) return;
    // Only the attribute values come from the event; count, dans used and state are read from the
    // model as they stand when it arrives.
    draw(pet->getReincarnationCount(), PetController::getModel().getPetDanUseNum(pet->getId()), pet->getState(),
         event.attr_list);
}

// A window opened again keeps what it showed; until the preview comes, nothing of another pet is shown.
void PetBreakTipsView::clearLines() {
    for (const auto& label :
         {_ui.labUsed, _ui.labOwned, _ui.labEffect, _ui.labNext, _ui.power.two.labPlayer, _ui.power.two.labBattle,
          _ui.power.three.labPlayer, _ui.power.three.labBattle, _ui.power.three.labPet})
        label->setText("");
    for (const auto& attr : _ui.attrs.attr) attr.labValue->setText("");
}

void PetBreakTipsView::draw(int count, int used, int state, const std::vector<AttrEntry>& attrs) {
    // The lambda runs at once, and its early returns end just the dan lines. The powers and
    // attributes below are drawn even when the count has no row or the item has no data.
    [&] {
        const auto row = ReincarnationRules::rowOf(count);
        if (!row) return;
        _ui.labUsed->setText(lang(text::PetDanUsed, used, row->dan_limit));
        _ui.labOwned->setText(lang(text::PetDanOwned, BagModel::get().getCntByItemTId(PetConst::PET_DAN_NEED_ITEM_ID)));
        _ui.labEffect->setText(lang(text::PetDanEffect, PetConst::PET_ALL_ATT_PERCENT));
        const auto item = ConfigManager::getItemData(PetConst::PET_DAN_NEED_ITEM_ID);
        if (!item) return;
        const auto ways = WayLinks::pair(item->getdes, item->connect);
        _ui.btnWay->setText(ways.empty() ? std::string() : ways.front().name);
        _wayLink = ways.empty() ? 0 : ways.front().linkId;
        // Below the top count the line tells the next count's limit: a pet at count 2 shows the
        // dan_limit of row 3.
        if (count >= PetConst::MAX_REINCARNATION_NUM) {
            _ui.labNext->setText(lang(text::PetDanTopLimit));
        } else if (const auto next = ReincarnationRules::rowOf(count + 1)) {
            _ui.labNext->setText(lang(text::PetDanNextLimit, used, count + 1, next->dan_limit));
        }
    }();
    const bool fighting = state == PetConst::PetState::Fight;
    _ui.power->setState(fighting ? TWO_POWERS : THREE_POWERS);
    const std::int64_t player = valueIn(attrs, PET_DAN_TO_PLAYER_FIGHT);
    const std::int64_t battle = valueIn(attrs, PET_DAN_TO_BATTLE_FIGHT);
    // Both layouts get the player and battle figures whatever the state, so the one that setState
    // picked is filled; the pet's own figure exists in the three-power layout alone.
    _ui.power.two.labPlayer->setText(player);
    _ui.power.two.labBattle->setText(battle);
    _ui.power.three.labPlayer->setText(player);
    _ui.power.three.labBattle->setText(battle);
    _ui.power.three.labPet->setText(valueIn(attrs, PET_DAN_TO_PET_FIGHT));
    for (std::size_t i = 0; i < TIP_ATTRS.size() && i < _ui.attrs.attr.size(); ++i)
        _ui.attrs.attr.at(i).labValue->setText(
            AttributeLines::valueText(TIP_ATTRS.at(i), valueIn(attrs, TIP_ATTRS.at(i))));
    game().audio().playEffect("ui_fyjq");
}

// ---- Success popup.

void PetReincarnationSuccessView::bindAllEvents() {
    bindEvent(_ui.panel.btnConfirm, [this] { close(); });
}

void PetReincarnationSuccessView::active(const std::string& petId) {
    // Light and sound start before the pet is looked up, so they play even if the pet is gone and
    // the rest stays undrawn.
    Motions::turnForever(_ui.panel.imgLight, SUCCESS_LIGHT_TURN);
    game().audio().playEffect("ui_qhcg");
    const Pet pet = PetController::getModel().getPetInfo(petId);
    if (!pet) return;
    const auto& panel = _ui.panel;
    // Takes down the figure of an earlier opening, which would otherwise stand beside the new one.
    UIModels::removeModelInUI(_model.get());
    _model = PetLooks::showFigureCentred(panel.wtModel, *pet, SUCCESS_FIGURE_DROP);
    const int state = pet->getState();
    panel.imgState->setVisible(state == PetConst::PetState::Fight || state == PetConst::PetState::Combine);
    // Any state but Fight selects the fitted badge, which is harmless because the line above hides
    // it unless the state is Combine.
    panel.imgState->setState(state == PetConst::PetState::Fight ? FIGHTING_BADGE : FITTED_BADGE);
    const int count = pet->getReincarnationCount();
    panel.imgBadge->setVisible(count > 0);
    // Badge states start at 0 for the first reincarnation: count 3 uses state 2. A count of 0
    // would give -1, hence the check.
    if (count > 0) panel.imgBadge->setState(count - 1);
    panel.labName->setText(pet->getName());
    UIUtil::setNameColorByStep(panel.labName, PetLooks::validQuality(pet->getQuality()));
    UIUtil::setStarImgByStep(panel.stars, pet->getQuality());
    showLines(*pet);
    panel.labFight->setText(pet->getFight());
    // The pet already has its new count, so the gain is measured from the one before: at count 3,
    // from 2 to 3.
    const std::int64_t gain = ReincarnationRules::getPetUpFight(count - 1, count, state == PetConst::PetState::Fight,
                                                                MainPlayData::get().fightPetAttrRate);
    panel.labGain->setText(fmt::format("+{}", gain));
}

// The layout has a fixed set of rows; those past the last line are hidden and skipped before
// lines.at(i) could throw.
void PetReincarnationSuccessView::showLines(const PetInfoVo& pet) {
    const auto lines = ReincarnationRules::successLines(pet.getReincarnationCount(), pet.getState());
    const auto& rows = _ui.panel.rows.line;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows.at(i)->setVisible(i < lines.size());
        if (i >= lines.size()) continue;
        const auto& line = lines.at(i);
        rows.at(i).labText->setText(lang(line.text, line.value));
        // A line without an increase hides the arrow and blanks the rise, so nothing remains from
        // an earlier opening.
        rows.at(i).imgUp->setVisible(line.increase.has_value());
        // The aptitude is a percent, in its rise as in its value.
        const std::string unit = line.text == text::RebornAptitude ? "%" : "";
        rows.at(i).labRise->setText(line.increase ? numberText(*line.increase) + unit : std::string());
        // The scale follows the number of lines, so all shown rows share one size.
        rows.at(i)->setScale(ReincarnationRules::successScale(lines.size()));
    }
}

void PetReincarnationSuccessView::deactive() {
    // The turn never ends by itself, so it is stopped here.
    _ui.panel.imgLight->stopAllActions();
    UIModels::removeModelInUI(_model.get());
}
