// The cost labels under the two draw buttons of the girl box and the super box windows: the free draw, the cards or
// the gold of one draw, and the gold of ten, in red where the gold falls short.
#pragma once

#include <cstdint>

#include "core/ui/UIUtil.h"
#include "platform/engine/math/Color.h"
#include "zelgame/beautyLottery/model/vo/LotteryBoxState.h"
#include "zelgame/global/MainPlayData.h"

namespace DrawCosts {

inline constexpr engine::Color ONCE_COLOUR = engine::Color::hex(0x265495);
inline constexpr engine::Color TEN_TIMES_COLOUR = engine::Color::hex(0x95621f);
inline constexpr engine::Color SHORT_COLOUR = engine::Color::hex(0xff1e1e);
inline constexpr auto GOLD_PICTURE = "img_money.png";
/// The draw cards of the girl box and of the super box.
inline constexpr auto GIRL_CARD_PICTURE = "img_beautyLotteryCard.png";
inline constexpr auto SUPER_CARD_PICTURE = "img_moneyGodTicket.png";
inline constexpr float RED_DOT_OFFSET = 8;

/// `Ui` is a window's layout with the draw buttons' widgets under their shared names.
template <class Ui>
void show(const Ui& ui, const LotteryBoxState& box, const char* cardPicture) {
    const std::int64_t gold = MainPlayData::get().getGold();
    const bool isFree = box.hasOnceFreeCount();
    const bool hasCard = box.hasEnoughConsumeItemInBag();
    ui.lblOnceFree->setVisible(isFree);
    ui.conOnceCost->setVisible(!isFree);
    if (hasCard) {
        ui.conOnceCost.lblOnceCost->setText(box.getOnceConsumeItemCount());
        ui.conOnceCost.imgOnceCost->setPictureName(cardPicture);
    } else {
        ui.conOnceCost.lblOnceCost->setText(box.getOnceGoldCost());
        ui.conOnceCost.imgOnceCost->setPictureName(GOLD_PICTURE);
    }
    ui.conOnceCost.lblOnceCost->setTextColor(hasCard || box.getOnceGoldCost() <= gold ? ONCE_COLOUR : SHORT_COLOUR);
    ui.conTenTimesCost->setVisible(true);
    ui.conTenTimesCost.lblTenTimesCost->setText(box.getTenTimesGoldCost());
    ui.conTenTimesCost.lblTenTimesCost->setTextColor(box.getTenTimesGoldCost() <= gold ? TEN_TIMES_COLOUR
                                                                                       : SHORT_COLOUR);
    UIUtil::setRedDocVisible(ui.btnOnce, isFree || hasCard, RED_DOT_OFFSET, RED_DOT_OFFSET);
}

/// Both draw buttons take touches, or neither.
template <class Ui>
void setTouchable(const Ui& ui, bool touchable) {
    ui.btnOnce->setTouchEnabled(touchable);
    ui.btnTenTimes->setTouchEnabled(touchable);
}

}  // namespace DrawCosts
