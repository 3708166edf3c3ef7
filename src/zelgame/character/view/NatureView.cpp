/*
 * Draws the player's worn equipment, pets and figure, and switches the side panel between
 * attributes, the stored pieces of a slot, and a pet. Slots are numbered from 1, and 0 stands for
 * no selection. Selecting an equipment slot clears the pet selection and the other way round. The
 * piece list runs through shared state: refreshEquipList fills and sorts _pieces for _listedSlot,
 * then resets the list widget, whose ItemAdd handler reads _pieces by row. active() builds the
 * figure that deactive() removes, so the two have to stay paired.
 */
#include "zelgame/character/view/NatureView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/character.h"
#include "texts/common.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/model/constData/BossFamilyConst.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/view/FameViews.h"
#include "zelgame/character/view/NatureAttributes.h"
#include "zelgame/dup/subcontroller/DupPressureController.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/props/model/constData/PropsDefine.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/model/constData/ShopDefine.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/vip/VipDefine.h"

namespace {

// The required level itself is enough: a piece for level 50 can be worn at level 50. Sorting,
// greying, the red dot and the wear click share this test, so they agree on which pieces count.
bool isWearableNow(const Item& piece) {
    return piece->getMinlv() <= MainPlayData::get().level;
}

// An empty name hides the box and leaves its old picture in place, so no picture is ever looked up
// under an empty name.
void showPictureIfAny(Ptr<zel::Picturebox> box, const std::string& picture) {
    box->setVisible(!picture.empty());
    if (!picture.empty()) box->setPictureName(picture);
}

// The page closes only after the boss view has been opened; when the function is not open, the
// player stays here.
void leaveForBosses(int function, int page) {
    if (!FuncOpenController::get().isFuncOpen(function, true)) return;
    BossFamilyController::get().openEnter(page);
    CharacterController::get().closeChaacterView();
}

void leaveForEssenceShop() {
    ShopController::get().openEnter(ShopDefine::ViewTab::Essence);
    CharacterController::get().closeChaacterView();
}

void openForging() {
    constexpr int FIRST_TAB = 1;
    if (BagModel::get().getPlayerEquipCountOnBody() == 0)
        return TipController::get().showMsgOnNode(lang(text::NothingWornToForge));
    ForgingController::get().openSubView(FIRST_TAB);
}

// Shows the weapon one step ahead of the current suit level, as something to aim for. From level
// 12 on there is no further step, so the current level itself is shown.
void showNextSuitWeapon() {
    constexpr int LAST_SUIT_LEVEL = 12;
    const int level = BagModel::get().getEquipSuitLevel();
    ForgingController::get().openStrengShowView(level < LAST_SUIT_LEVEL ? level + BagModel::SUIT_LEVELS_A_WEAPON
                                                                        : level);
}

}  // namespace

void NatureView::bindAllEvents() {
    // nth counts from 1, so slot 1 is the weapon, the first entry of _slots. The order of that
    // array must match the positions that BagModel uses.
    for (int slot = 1; slot <= countOf(_slots); ++slot)
        bindEvent(nth(_slots, slot), [this, slot] { onEquipemtClick(slot); });
    bindEvent(_ui.equipment.player, &NatureView::onPlayerClick);
    bindEvent(_ui.equipment.imgArtifactBg, [] { showNextSuitWeapon(); });
    bindEvent(_ui.equipment.btnArtifact, [] { TipController::get().showPetArtifactList(); });
    bindEvent(_ui.btnChangeName, [] { CharacterController::get().openRenamePanel(); });
    bindEvent(_ui.btnSearchFame, [] { DupPressureController::get().openFameView(); });
    // The held title is read at the moment of the click, so a title gained while the page is open
    // is the one shown.
    bindEvent(_ui.imgFame,
              [] { game().ui().open<FameCheckTipsView>(FameRecord::ofHeld(MainPlayData::get().getFameTitleId())); });
    bindAttributePanel();
    bindEquipmentPanel();
    bindPets();
}

// Clicks on the rows open help texts, while the two tabs redraw the rows, because
// refreshAttributeView looks up the selected tab itself.
void NatureView::bindAttributePanel() {
    const auto& ui = _ui.rightView.attribute;
    for (const auto& part :
         std::vector<Ptr<zel::Widget>>{ui.btn_attribute, ui.fightLevelRow, ui.baseRow, ui.wtMiddle.lines}) {
        bindEvent(part, [this] { showAttributeHelp(lang(text::PlayerAttributeHelp)); });
    }
    bindEvent(ui.godRow, [this] { showAttributeHelp(NatureAttributes::godHelp()); });
    bindEvent(ui.shieldRow, [this] { showAttributeHelp(lang(text::ShieldHelp)); });
    bindEvent(ui.wtMiddle.scTabElement, &NatureView::refreshAttributeView);
    bindEvent(ui.wtMiddle.scTabSpcAttribute, &NatureView::refreshAttributeView);
}

void NatureView::bindEquipmentPanel() {
    const auto& ui = _ui.rightView.equipDepost;
    bindEvent(ui.pieces, zel::ItemAdd, &NatureView::onEquipItemAdd);
    // This button goes back to the attributes and leaves the mark on the equipment slot; btn_close
    // goes through onPlayerClick, which clears the mark as well.
    bindEvent(ui.equipclose, &NatureView::showAttributePanel);
    bindEvent(ui.btn_close, &NatureView::onPlayerClick);
    bindEvent(ui.btnTearDown, [] { CharacterController::get().openTearDownView(); });
    bindEvent(ui.btnBuild, [] { openForging(); });
    bindEvent(ui.noequip.btn1, [] { leaveForBosses(FuncId::Dup_Stress, BossFamilyConst::ViewIndex::StressDup); });
    bindEvent(ui.noequip.btn2, [] { leaveForBosses(FuncId::BossFamily, BossFamilyConst::ViewIndex::BossFamily); });
    bindEvent(ui.noequip.btn3, [] { leaveForEssenceShop(); });
}

void NatureView::bindPets() {
    const auto& ui = _ui.rightView.wtPet;
    // The loop includes FightPetIndex, so the fighting pet's slot is clicked through the same
    // handler as the fit slots.
    for (int slot = 1; slot <= NaturePets::FightPetIndex; ++slot)
        bindEvent(_pets.getSlot(slot), [this, slot] { onSlotClick(slot); });
    bindEvent(ui.btnBack, &NatureView::onPlayerClick);
    bindEvent(ui.go, [this] { _pets.openPetWindow(); });
    bindEvent(ui.msgstate.wtY.special, [this] { _pets.refreshPanel(); });
    bindEvent(ui.msgstate.wtY.element, [this] { _pets.refreshPanel(); });
}

void NatureView::addAllGlobalEventHandler() {
    using namespace Event;
    addGlobalEventHandler(&NatureView::onPlayerDataUpdate);
    addGlobalEventHandler<BagDel, BagAdd, EquipOperateRet, PlayerLevelChange>(&NatureView::refreshRedDoc);
    addGlobalEventHandler<Reconnect, EnterGameEnd>(&NatureView::onReconnect);
}

// Each opening starts on the attribute panel with nothing marked. The tab has to be chosen before
// onPlayerClick, which draws the attributes according to it. _listedSlot survives from the last
// opening, which does no harm because selectEquipSlot lists again when another panel is showing.
void NatureView::active() {
    _selectedPiece = 0;
    _ui.rightView.attribute.wtMiddle.scTabSpcAttribute->setSelected(true);
    onPlayerClick();
    refreshEquipmentView();
    _pets.refreshSlots();
    _figure = UIUtil::createPlayerFigure(_ui.equipment.player);
    _figure.updateFigure(MainPlayData::get().dress);
    refreshRedDoc();
}

// The pieces and their cells are dropped together, so no row is left that points into an emptied
// _pieces.
void NatureView::deactive() {
    _figure.removeFigure();
    _pieces.clear();
    _ui.rightView.equipDepost.pieces->reset(0);
}

void NatureView::onPlayerDataUpdate(const Event::PlayerDataUpdateCached& event) {
    // These two change all through a fight, and neither is shown.
    const auto isShown = [](const auto& change) {
        return change.first != AttributeConsts::UPDATE_HP && change.first != AttributeConsts::UPDATE_BATTLE_STATE;
    };
    // One shown key is enough to redraw everything: a change of health alone is ignored, while
    // health together with any other key, apart from the battle state, refreshes the page.
    if (std::ranges::any_of(event.keys, isShown)) refreshAttributeView();
}

// The redraw waits half a second for the data that follows a reconnect. It uses this page after
// the delay, which is why whileOpen() is handed over with it. The piece list is rebuilt even when
// another panel is showing.
void NatureView::onReconnect() {
    constexpr double DATA_DELAY = 0.5;
    game().timer().delayCallback(DATA_DELAY, {whileOpen(), [this] {
                                                  refreshEquipmentView();
                                                  refreshAttributeView();
                                                  refreshEquipList();
                                                  refreshRedDoc();
                                              }});
}

void NatureView::refreshPlayerInfo() {
    const MainPlayData& player = MainPlayData::get();
    _ui.equipment.labFight->setText(AttributeLines::fightText(player.fight));
    _ui.labName->setText(player.playerName);
    _ui.labLevel->setText(lang(text::LvN, player.transformLevelWithFlyup().text));
    showPictureIfAny(_ui.imgVip, player.vip > 0 ? VipDefine::VipIcons(player.vip) : "");
    showPictureIfAny(_ui.imgFame, UIUtil::getFameTitleIcon(player.fameTitleId));
}

// Also redraws the name, level, fight value and pictures, so a change of player data needs just
// this one call.
void NatureView::refreshAttributeView() {
    refreshPlayerInfo();
    const auto& ui = _ui.rightView.attribute;
    AttributeLines::show(ui.fightLevelRow, NatureAttributes::fightLevel());
    AttributeLines::show(ui.godRow, NatureAttributes::god());
    AttributeLines::show(ui.shieldRow, NatureAttributes::shield());
    AttributeLines::show(ui.baseRow, NatureAttributes::base());
    // Only the element tab is asked; whenever it is not selected, the special attributes are
    // shown.
    AttributeLines::show(ui.wtMiddle.lines, ui.wtMiddle.scTabElement->isSelected() ? NatureAttributes::elements()
                                                                                   : NatureAttributes::special());
    // The god and shield rows are filled above whether shown or not, and their visibility is
    // decided last. A player whose maximum shield is 0 sees no shield row.
    ui.godRow->setVisible(FuncOpenController::get().isFuncOpen(FuncId::GodPetInherit));
    ui.shieldRow->setVisible(MainPlayData::get().shield_max > 0);
}

void NatureView::showAttributeHelp(const std::string& text) {
    TipController::get().showHelp(text, _ui.rightView.attribute.btn_attribute->getDerivedPosition(), "属性说明");
}

void NatureView::showAttributePanel() {
    _pets.select(0);
    // The values of Panel are the state numbers of the right view, so their order must follow the
    // layout.
    _ui.rightView->setState(AttributePanel);
    refreshAttributeView();
}

void NatureView::onPlayerClick() {
    markEquipSlot(0);
    showAttributePanel();
}

// admit comes first, so a click on a locked slot changes neither the marks nor the panel.
void NatureView::onSlotClick(int petSlot) {
    if (!NaturePets::admit(petSlot)) return;
    markEquipSlot(0);
    _pets.select(petSlot);
    _ui.rightView->setState(PetPanel);
}

void NatureView::refreshEquipmentView() {
    for (int slot = 1; slot <= countOf(_slots); ++slot) {
        const auto& ui = nth(_slots, slot);
        const Item worn = BagModel::get().getPlayerEquipOnBodyByPos(slot);
        // Visibility is set for empty slots too, otherwise the icon of a piece just taken off
        // would remain.
        ui.icon->setVisible(static_cast<bool>(worn));
        // The icon is built from the template id alone, without the worn piece's own data. Its
        // tips are switched off because the click on the slot already opens those of the worn
        // piece.
        if (worn) PropItem::createItem(ui.icon, PropsVo::createByData({.itemTid = worn->getTid()}), {.notTips = true});
        // The strength belongs to the slot and not to the piece: a slot strengthened to 5 shows
        // "+5" even while nothing is worn there. At 0 the text is hidden.
        const int strength = BagModel::get().getStrengLevelByPos(slot);
        ui.strength->setText(fmt::format("+{}", strength));
        ui.strength->setVisible(strength != 0);
    }
}

void NatureView::refreshRedDoc() {
    for (int slot = 1; slot <= countOf(_slots); ++slot) {
        UIUtil::setRedDocVisible(nth(_slots, slot), CharacterController::get().isBatterEquipInType(slot));
    }
}

// Goes over all slots, so marking one clears the rest, and 0 matches none of them.
void NatureView::markEquipSlot(int slot) {
    for (int each = 1; each <= countOf(_slots); ++each) nth(_slots, each).choose->setVisible(each == slot);
}

// Clicking the slot that is already listed leaves the list alone but opens the tips of the worn
// piece again.
void NatureView::onEquipemtClick(int slot) {
    game().audio().playEffect("ui_xz");
    selectEquipSlot(slot);
    if (const Item worn = BagModel::get().getPlayerEquipOnBodyByPos(slot))
        TipController::get().showPlayerEquipTips(worn, true);
}

void NatureView::selectEquipSlot(int slot) {
    _pets.select(0);
    markEquipSlot(slot);
    // Selecting the slot that is already on show keeps the scroll position and the chosen piece.
    // The panel is checked as well, since the same slot may be picked after the attributes or a
    // pet have taken its place.
    if (slot == _listedSlot && _ui.rightView->getState() == EquipmentPanel) return;
    _listedSlot = slot;
    // Has to be reset before refreshEquipList, because the cells compare their row with it while
    // they are filled.
    _selectedPiece = 0;
    _ui.rightView->setState(EquipmentPanel);
    _ui.rightView.equipDepost.labSlot->setText(CharacterDefine::EquipmentType(slot));
    refreshEquipList();
    _ui.rightView.equipDepost.pieces->jumpToTop();
}

void NatureView::selectEquipCellById(ItemId itemId) {
    const auto found = std::ranges::find(_pieces, itemId, [](const Item& piece) { return piece->getId(); });
    // Rows count from 0: the third piece gives 2, and an id that is not in _pieces gives 0.
    _selectedPiece = found == _pieces.end() ? 0 : static_cast<int>(found - _pieces.begin());
    // The mark is set while a cell is being filled, so the visible cells must be refreshed for it
    // to move.
    _ui.rightView.equipDepost.pieces->updateVisitItems();
}

void NatureView::refreshEquipList() {
    _pieces = BagModel::get().getPlayerEquipInDepotByType(_listedSlot);
    // Pairs are compared from the left and in descending order, so wearable pieces come first and
    // the higher fight value decides within each group. At level 50, a level 40 piece with 500
    // stands above a level 60 piece with 900.
    std::ranges::sort(_pieces, std::greater(),
                      [](const Item& piece) { return std::pair(isWearableNow(piece), piece->getFight()); });
    // The reset must follow the sort, because the cells fetch their pieces from _pieces by row.
    // _selectedPiece stays a plain row number here; selectEquipCellById is the way to follow one
    // piece into a new order.
    _ui.rightView.equipDepost.pieces->reset(countOf(_pieces));
    _ui.rightView.equipDepost.noequip->setVisible(_pieces.empty());
}

void NatureView::onEquipItemAdd(const zel::ItemEvent& event) {
    const layout::Nature::RightView::EquipDepost::Piece cell{event.item};
    const Item piece = _pieces.at(event.index);
    const Item worn = BagModel::get().getPlayerEquipOnBodyByPos(_listedSlot);
    // The gain is measured against the worn piece: 500 against 620 gives -120, shown as 120 in red
    // with the down icon. With nothing worn, the whole fight value is the gain and is shown even
    // when it is 0; an equal piece shows no number.
    const std::int64_t gain = piece->getFight() - (worn ? worn->getFight() : 0);
    cell.labFight->setVisible(!worn || gain != 0);
    cell.labFight->setText(gain < 0 ? -gain : gain);
    cell.labFight->setIcon(gain < 0 ? "img_down.png" : "img_up.png");
    UIUtil::setNameColorByStep(cell.labFight, gain < 0 ? PropsDefine::PropType::Red : PropsDefine::PropType::Green,
                               NameColors::ExceptBag);
    cell.labName->setText(piece->getName());
    cell.labLevel->setText(fmt::format("{}级", piece->getMinlv()));
    PropItem::createItem(cell.icon, piece, {.notTips = true});
    cell.btnWare->setGrayEnabled(!isWearableNow(piece));
    cell.choose->setVisible(event.index == _selectedPiece);
    // The first row is enough: the sort puts the strongest wearable piece there, so if that one
    // brings no gain, no other wearable piece does.
    UIUtil::setRedDocVisible(cell.btnWare, event.index == 0 && isWearableNow(piece) && gain > 0);
    bindEvent(cell, [this, index = event.index] { onEquipCellClick(index); });
    // The piece itself is captured, not its row, so the button wears what the cell shows.
    bindEvent(cell.btnWare, [this, piece] { onWareClick(piece); });
}

void NatureView::onEquipCellClick(int index) {
    const Item piece = _pieces.at(index);
    selectEquipCellById(piece->getId());
    // With something worn in this slot the two pieces are compared; otherwise the clicked piece is
    // shown alone.
    if (const Item worn = BagModel::get().getPlayerEquipOnBodyByPos(_listedSlot)) {
        TipController::get().showPlayerEquipCompair(worn, piece);
    } else {
        TipController::get().showPlayerEquipTips(piece);
    }
}

void NatureView::onWareClick(const Item& piece) {
    // The button is merely greyed for a piece above the player's level, so the level is tested
    // again here and the reason is told.
    if (!isWearableNow(piece)) return TipController::get().showMsgOnNode(lang(text::LevelTooLowToWear));
    const auto wear = [id = piece->getId()] { BagController::get().reqOnEquip(id); };
    // A bound piece is requested at once. Wearing any other would bind it, so the player is asked
    // first, and the request is sent only from the confirmation.
    if (piece->ifBind()) return wear();
    TipController::get().showConfirm("提示", lang(text::WearBindsAsk), {whileOpen(), wear});
}
