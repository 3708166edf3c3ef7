/*
 * Lists the player and pet equipment of the bag, lets the player choose pieces and requests their
 * decomposition. _pieces is the sorted list that the cells index, while _chosen holds ids; changes
 * of the choice end in refreshDecompose, which sums the essence and redraws the visible cells.
 * palyTearDownEffect marks the chosen cells with an effect and raises _isPlayingEffect, which
 * blocks further clicks. After a delay finishTearDown builds the list anew, which clears both the
 * flag and the choice.
 */
#include "zelgame/character/view/EquipTearDownView.h"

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
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/model/constData/ShopDefine.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/view/detail/EquipTipPanel.h"
#include "zelgame/topCurrency/model/constData/TopCurrencyConst.h"

namespace {

constexpr int TEAR_DOWN_EFFECT = 70049;
// Serves twice: as the time the effect is left to play before the list is rebuilt, and as the wait
// after a reconnect or on entering the game.
constexpr double TEAR_DOWN_REBUILD_DELAY = 0.5;
/// The tip of a piece stands left of the middle, clear of the total and the buttons.
constexpr float PIECE_TIP_X = 640 - 250;

// Words the warning for a piece that compares as better. Player equipment names the plain gain. A
// pet piece with a positive share and gain names the attribute and a percentage, where a gain of
// 250 is shown as 2.5; otherwise the second gain is used, or 0 if there is none.
std::string betterPieceQuestion(const PropsVo& piece, const EquipComparison& comparison) {
    if (!piece.isPetEquip()) return lang(text::DecomposeEquipmentAsk, comparison.gain);
    const PercentAttr share = piece.getSpecialAttrPerAdd();
    if (share.value <= 0 || comparison.gain <= 0)
        return lang(text::DecomposeEquipmentAsk, comparison.secondGain.value_or(0));
    return lang(text::DecomposeBetterShareAsk, AttributeConsts::getAttrDes(share.type.value()),
                numberText(static_cast<double>(comparison.gain) / 100) + "%");
}

}  // namespace

void EquipTearDownView::bindAllEvents() {
    bindEvent(_ui.pgv1, zel::ItemAdd, &EquipTearDownView::onItemAdd);
    bindEvent(_ui.wtCheckBoxGreen, &EquipTearDownView::onCheckClick);
    bindEvent(_ui.btnTearDown, &EquipTearDownView::onTearDownClick);
    bindEvent(_ui.btnExchangeEquipment, [] { ShopController::get().openEnter(ShopDefine::ViewTab::Essence); });
    bindEvent(_ui.getway, [this] {
        TipController::get().showHowToBeRich(TipDefine::GoldType::Essence,
                                             TopCurrencyConst::GetWay(TipDefine::GoldType::Essence),
                                             _ui.getway->getDerivedPosition());
    });
}

void EquipTearDownView::addAllGlobalEventHandler() {
    // The rebuild also empties the choice, so after this result the pieces have to be chosen
    // again.
    addGlobalEventHandler<Event::EquipOperateRet>(&EquipTearDownView::refreshEquipList);
    addGlobalEventHandler<Event::MainPlayerGoldsUpdate>(&EquipTearDownView::refreshEssence);
    addGlobalEventHandler<Event::Reconnect, Event::EnterGameEnd>([this] {
        // whileOpen ties the delayed rebuild to the window, so that it does not run on a view
        // closed during the wait.
        game().timer().delayCallback(TEAR_DOWN_REBUILD_DELAY, {whileOpen(), [this] { refreshEquipList(); }});
    });
}

void EquipTearDownView::active() {
    refreshEssence();
    refreshEquipList();
    // Comes after refreshEquipList, which clears the choice. onCheckClick is then called directly
    // to apply the ticked box to the new list.
    _ui.wtCheckBoxGreen->setSelected(true);
    onCheckClick();
}

void EquipTearDownView::deactive() {
    _pieces.clear();
    _ui.pgv1->reset(0);
}

void EquipTearDownView::refreshEssence() {
    _ui.labEssence->setText(MainPlayData::get().essence);
}

void EquipTearDownView::refreshEquipList() {
    _isPlayingEffect = false;
    _chosen.clear();
    // The list is filled and sorted before the reset below, because onItemAdd looks up its piece
    // in it by index.
    _pieces = BagModel::get().getBagItemListByType(BagDefine::ItemType::PlayerEquip);
    for (Item& piece : BagModel::get().getBagItemListByType(BagDefine::ItemType::PetEquip))
        _pieces.push_back(std::move(piece));
    // Descending by colour, then by tid: colour 5 stands before colour 4, and within one colour
    // the higher tid comes first.
    std::ranges::sort(_pieces, std::greater(),
                      [](const Item& piece) { return std::pair(piece->getDefaultcolor(), piece->getTid()); });
    _ui.pgv1->reset(countOf(_pieces));
    _ui.labEmpty->setVisible(_pieces.empty());
    refreshDecompose();
}

// The total is summed afresh from the list each time, so it cannot drift from the choice. With
// nothing chosen it is 0 and hidden.
void EquipTearDownView::refreshDecompose() {
    std::int64_t total = 0;
    for (const Item& piece : _pieces) total += _chosen.contains(piece->getId()) ? piece->getEssence() : 0;
    _ui.labTotal->setText(fmt::format("+{}", total));
    _ui.labTotal->setVisible(total > 0);
    _ui.pgv1->updateVisitItems();
}

void EquipTearDownView::onItemAdd(const zel::ItemEvent& event) {
    const layout::EquipmentTearDown::WtItem cell{event.item};
    const Item piece = _pieces.at(event.index);
    const bool isChosen = _chosen.contains(piece->getId());
    PropItem::createItem(cell.icon, piece, {.notTips = true});
    cell.chosen->setVisible(isChosen);
    // Cells are refilled for other pieces, so an effect from an earlier filling is taken off
    // before the new one is considered.
    UIUtil::removeEffect(cell, TEAR_DOWN_EFFECT);
    if (isChosen && _isPlayingEffect) UIUtil::addEffect(cell, TEAR_DOWN_EFFECT, {.once = true});
    bindEvent(cell, [this, piece] { onEquipClick(piece); });
}

void EquipTearDownView::choose(ItemId id) {
    _chosen.insert(id);
    refreshDecompose();
}

void EquipTearDownView::onEquipClick(const Item& clicked) {
    // A copy: refilling the cell drops the handler that holds it.
    const Item piece = clicked;
    if (_isPlayingEffect) return;
    // erase returns 1 for a piece that was chosen, so a second click takes it back without a tip
    // or a question.
    if (_chosen.erase(piece->getId()) > 0) return refreshDecompose();
    if (const auto tip = TipController::get().showPlayerEquipTips(piece).as<EquipTipPanel>()) tip->placeAt(PIECE_TIP_X);
    const EquipComparison comparison = BagController::get().isBatterEquip(*piece);
    // A piece that is no improvement is chosen at once. A better one is chosen only when the
    // player confirms.
    if (!comparison) return choose(piece->getId());
    // The key begins with the player id, which keeps the choice to see no more hints separate for
    // each player.
    TipController::get().showConfirmWithNomoreHint(MainPlayData::get().playerId + "EquipTearDown",
                                                   betterPieceQuestion(*piece, comparison),
                                                   {whileOpen(), [this, id = piece->getId()] { choose(id); }});
}

void EquipTearDownView::onCheckClick() {
    for (const Item& piece : _pieces) {
        // Unbound pieces and better ones are left alone in both directions: ticking the box does
        // not choose them, and clearing it does not drop those chosen by hand.
        if (piece->isBind == 0 || BagController::get().isBatterEquip(*piece)) continue;
        if (_ui.wtCheckBoxGreen->isSelected()) {
            _chosen.insert(piece->getId());
        } else {
            _chosen.erase(piece->getId());
        }
    }
    refreshDecompose();
}

void EquipTearDownView::onTearDownClick() {
    if (_isPlayingEffect) return;
    game().audio().playEffect("ui_bbfj");
    if (_chosen.empty()) return TipController::get().showMsgOnNode(lang(text::ChoosePiecesToDecompose));
    SettingController::get().operationLockView(
        SettingDefine::DropProp,
        [ids = std::vector(_chosen.begin(), _chosen.end())] { BagController::get().requesetEquipResolve(ids); });
}

void EquipTearDownView::palyTearDownEffect() {
    // Must be set before the cells are updated, since onItemAdd adds the effect only while it is
    // true.
    _isPlayingEffect = true;
    _ui.pgv1->updateVisitItems();
    game().timer().delayCallback(TEAR_DOWN_REBUILD_DELAY, {whileOpen(), [this] { finishTearDown(); }});
}

void EquipTearDownView::finishTearDown() {
    refreshEquipList();
    // The rebuilt list starts with nothing chosen, so the box is cleared to match.
    _ui.wtCheckBoxGreen->setSelected(false);
    refreshEssence();
}
