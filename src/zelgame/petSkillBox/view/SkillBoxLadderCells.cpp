/*
 * Draws the box cells from the model's states and prices them with the stones that the caller
 * passes in. Two positions are kept apart: the active box comes from the model and decides the
 * costs and the advance widgets, while the open box is the one that drawJustOpened last marked.
 * The advance widgets are drawn after the boxes, as they change what drawBox has shown or hidden.
 */
#include "zelgame/petSkillBox/view/SkillBoxLadderCells.h"

#include "core/utils/Lang.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "texts/common.h"
#include "texts/petSkillBox.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/petSkillBox/PetSkillBoxController.h"
#include "zelgame/petSkillBox/model/PetSkillBoxModel.h"
#include "zelgame/petSkillBox/model/constData/PetSkillBoxDefine.h"
#include "zelgame/petSkillBox/view/SkillBoxLooks.h"

using namespace PetSkillBoxDefine;
using engine::Color;

using namespace SkillBoxLooks;

namespace {

constexpr auto STATE_COLOR = Color::hex(0x3a2535);
constexpr auto CURRENT_COLOR = Color::hex(0x1568d8);
constexpr auto COST_COVERED_COLOR = Color::hex(0x00de2b);
constexpr auto COST_SHORT_COLOR = Color::hex(0xfc1b1b);
constexpr int STATE_TEXTS[] = {text::NotOpened, text::SkillBoxStateOpened, text::SkillBoxStateCurrent};
constexpr int JUST_OPENED_PICTURE = 3;

std::int64_t keys() {
    return model().getKeyCnt();
}

}  // namespace

Ptr<zel::Widget> SkillBoxLadderCells::cell(int box) const {
    return nth(_ui.conBox, box);
}

// When the model has no current box, the last one taken stays.
void SkillBoxLadderCells::takeCurrentBox() {
    if (const auto current = model().currentBox()) _activeBoxIdx = *current;
}

void SkillBoxLadderCells::drawBoxes(std::int64_t stones) {
    takeCurrentBox();
    for (const SkillBoxRecord& box : model().getBoxDataList()) drawBox(box.index, box.state);
    drawCosts(stones);
    drawAdvance();
}

// The state indexes both the text and the picture, so it must be 0, 1 or 2.
void SkillBoxLadderCells::drawBox(int box, int state, bool justOpened) {
    const auto& cell = nth(_ui.conBox, box);
    const bool isCurrent = state == STATE_CURRENT;
    cell.imgSelect->setVisible(isCurrent);
    cell.cost->setVisible(isCurrent);
    cell.imgArrow->setVisible(isCurrent);
    cell.imgGrey->setVisible(!isCurrent);
    cell.labState->setText(lang(STATE_TEXTS[state]));
    cell.labState->setTextColor(isCurrent ? CURRENT_COLOR : STATE_COLOR);
    const auto& pictures = boxPictures(box);
    cell.imgBox->setPictureName(justOpened ? pictures[JUST_OPENED_PICTURE] : pictures.at(std::size_t(state)));
}

// The fourth box, while it is not the active one, shows the price of advancing: in keys when the
// player holds enough, else in gold. The other cases give the ladder's cost against the stones.
SkillBoxLadderCells::Cost SkillBoxLadderCells::costOf(int box, std::int64_t stones) const {
    if (box != HIGHER_POS || _activeBoxIdx == HIGHER_POS) return {SkillBoxLadder::costOf(box), stones};
    if (keys() >= KEY_COST_NUM) return {KEY_COST_NUM, keys()};
    return {SkillBoxLadder::advanceGold(), MainPlayData::get().getGold()};
}

bool SkillBoxLadderCells::stonesCoverCurrent(std::int64_t stones) const {
    return SkillBoxLadder::costOf(_activeBoxIdx) <= stones;
}

void SkillBoxLadderCells::drawCosts(std::int64_t stones) {
    for (int box = 1; box <= BOX_COUNT; ++box) {
        const auto& cell = nth(_ui.conBox, box);
        const Cost cost = costOf(box, stones);
        cell.cost.labCost->setText(cost.cost);
        cell.cost.labCost->setTextColor(cost.held >= cost.cost ? COST_COVERED_COLOR : COST_SHORT_COLOR);
    }
}

void SkillBoxLadderCells::drawAdvance() {
    const auto& fourth = nth(_ui.conBox, HIGHER_POS);
    fourth.btnAdvance->setVisible(false);
    // drawBox hides the cost of a box that is not current, so the fourth's is shown again here.
    // The picture uses the same key test as costOf, so that it fits the number beside it.
    fourth.cost->setVisible(true);
    fourth.cost.imgCurrency->setPictureName(keys() >= KEY_COST_NUM ? "img_wudaoKey.png" : "img_money.png");
    if (_activeBoxIdx < HIGHER_POS) fourth.btnAdvance->setVisible(true);
    if (_activeBoxIdx == HIGHER_POS) fourth.cost.imgCurrency->setPictureName("zhuwen_lingyu.png");
    if (_activeBoxIdx > HIGHER_POS) fourth.cost->setVisible(false);
    // The guide comes last and overrides the rest: no advance button, and no cost while the active
    // box is below the fourth.
    if (model().isGuiding()) {
        fourth.btnAdvance->setVisible(false);
        fourth.cost->setVisible(_activeBoxIdx >= HIGHER_POS);
    }
}

void SkillBoxLadderCells::drawJustOpened(int box, std::int64_t stones) {
    if (box < 1 || box > BOX_COUNT) return;
    // With box 2 marked, opening 3 puts 2 in STATE_LEFT; with 4 marked, opening 1 puts 4 in
    // STATE_CLOSED. Opening the marked box again skips this step.
    if (_openBoxIdx != box) drawBox(_openBoxIdx, box > _openBoxIdx ? STATE_LEFT : STATE_CLOSED);
    _openBoxIdx = box;
    drawBox(box, STATE_CURRENT, true);
    drawCosts(stones);
    drawAdvance();
}
