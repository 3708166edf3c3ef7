/*
 * Fills the remaining panels of the reincarnation tab: the pet dan box, the attribute rows with
 * their gain preview, the reincarnation progress and the pager of what each count grants. The
 * panels keep no pet of their own; they ask the page for it on each call and look up the table row
 * for its current count, giving up or falling back when either is absent. The pager drives the
 * attribute panel: turning to a page above the pet's count previews the gain up to that count.
 * While the page shows the preview of a reincarnation result, the arrows do nothing, so that
 * preview is not overwritten.
 */
#include "zelgame/pet/view/reborn/RebornPanels.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/ui/UIUtil.h"
#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "schema/pet_tables.h"
#include "texts/pet_reborn.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/common/NumberRise.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/topics/ReincarnationRules.h"
#include "zelgame/pet/view/reborn/PetBreakView.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/model/ShopModel.h"
#include "zelgame/shop/model/constData/ShopDefine.h"
#include "zelgame/tip/TipController.h"

namespace {

using AttributeConsts::FIGHT_PET_ATTR_RATE_2;
using AttributeConsts::PET_APTITUDE;

constexpr const char* WHITE = "#ffffff";
constexpr const char* ENOUGH = "#00de2b";
constexpr const char* SHORT = "#fb1a1a";
constexpr const char* MATERIAL_ENOUGH = "#00b011";
constexpr int BLESSING_EFFECT = 70115;
// How far the blessing effect is set back from the end of the bar's filled part.
constexpr float BLESSING_BACK = 35;
constexpr int FIGHTING_FACE = 0;
constexpr int OTHER_FACE = 1;
// Intimacy and rates are held in hundredths of a percent, so 1250 stands for 12.5.
constexpr double HUNDRED = 100;

PetModel& panelModel() {
    return PetController::getModel();
}

std::string coloured(const char* colour, const std::string& text) {
    return fmt::format("<font color='{}'>{}</font>", colour, text);
}

std::int64_t heldOf(int tid) {
    return BagModel::get().getCntByItemTId(tid);
}

/// The intimacy, with what equipment adds, as a whole percent.
std::string aptitudeText(const PetInfoVo& pet) {
    return std::to_string(Common::Rounding(static_cast<double>(pet.getIntimacy()) / HUNDRED)) + "%";
}

/// The fight rate as a percent, written with the game's own point.
std::string fightRateText(std::int64_t rate) {
    std::string text = numberText(static_cast<double>(rate) / HUNDRED);
    std::string written;
    // The text is built anew rather than changed in place, because the full-width point takes more
    // bytes than the ASCII one. "12.5" becomes "12。5".
    for (const char c : text) written += c == '.' ? std::string("。") : std::string(1, c);
    return written;
}

}  // namespace

// ---- Pet dans.

void PetDanPanel::setSpecialAtt() {
    const Pet pet = _page.getPetVo();
    // A missing pet and a count without a table row both end up as a null row, so one check covers
    // them.
    const auto row = pet ? ReincarnationRules::rowOf(pet->getReincarnationCount()) : nullptr;
    if (!row) return;
    PropItem::createItem(_ui.petItemIcon,
                         PropsController::createPropsVo({.itemTid = PetConst::PET_DAN_NEED_ITEM_ID, .cnt = 0}),
                         {.notTips = true});
    const int count = pet->getReincarnationCount();
    const std::int64_t owned = heldOf(PetConst::PET_DAN_NEED_ITEM_ID);
    const int used = panelModel().getPetDanUseNum(pet->getId());
    bool mayUse = false;
    // Used up for good only at the highest count. With 10 used of 10 at a lower count the last
    // branch runs instead, showing the numbers without a red dot, as the next count may raise the
    // limit.
    if (count >= PetConst::MAX_REINCARNATION_NUM && used >= row->dan_limit) {
        _ui.labDan->setText(lang(text::PetDanAllUsed));
        _ui.btnUse->setVisible(false);
    } else if (count == 0) {
        _ui.labDan->setText(lang(text::PetDanNeedsRebirth));
        _ui.btnUse->setVisible(true);
        _ui.btnUse->setGrayEnabled(true);
    } else {
        _ui.labDan->setText(fmt::format(
            "{}{}   {}{}   {}{}", coloured(WHITE, "拥有:"), coloured(owned < 1 ? SHORT : ENOUGH, std::to_string(owned)),
            coloured(WHITE, "已使用:"), coloured(ENOUGH, std::to_string(used)), coloured(WHITE, "使用上限:"),
            coloured(ENOUGH, std::to_string(row->dan_limit))));
        _ui.btnUse->setGrayEnabled(owned < 1);
        _ui.btnUse->setVisible(true);
        // Feeds the red dot only; the button is not greyed by a reached limit, and onUse then
        // explains it.
        mayUse = owned >= 1 && used < row->dan_limit;
    }
    _ui.labGain->setText(fmt::format("{}%", PetConst::PET_ALL_ATT_PERCENT));
    _ui.labPowerCaption->setText(lang(text::PetDanPowerCaption));
    // A free pet never gets the dot, even when a dan could be used on it.
    UIUtil::setRedDocVisible(_ui.btnUse, mayUse && !pet->isFree());
}

// Tests the conditions again in order, each with its own message, rather than relying on how
// setSpecialAtt last drew the button.
void PetDanPanel::onUse() {
    const Pet pet = _page.getPetVo();
    const auto row = pet ? ReincarnationRules::rowOf(pet->getReincarnationCount()) : nullptr;
    if (!row) return;
    const int count = pet->getReincarnationCount();
    const int used = panelModel().getPetDanUseNum(pet->getId());
    auto& tips = TipController::get();
    if (count == 0) return tips.showMsgOnNode(lang(text::PetDanNotYet));
    if (count >= PetConst::MAX_REINCARNATION_NUM && used >= row->dan_limit)
        return tips.showMsgOnNode(lang(text::PetDanAllUsed));
    // The final count was dealt with above, so here a higher count can still follow. A pet of
    // count 2 at its limit is told the limit of count 3; if that row is absent, nothing is shown.
    if (used >= row->dan_limit) {
        if (const auto next = ReincarnationRules::rowOf(count + 1))
            tips.showMsgOnNode(lang(text::PetDanAtLimit, count + 1, next->dan_limit));
        return;
    }
    if (heldOf(PetConst::PET_DAN_NEED_ITEM_ID) < PetConst::PET_DAN_NEED_ITEM_NUM)
        return tips.showMsgOnNode(lang(text::PetDanShort));
    // The id is captured by value, so an answer given later still concerns the pet that was shown
    // at the click.
    const std::string petId = pet->getId();
    PetChecks::confirmIfFree(*pet, PetBreakView::PET_DAN_USE_KEY, lang(text::PetDanFreePetAsk),
                             {_page.whileOpen(), [petId] { PetController::get().reqUsePetDan(petId); }});
}

// ---- The attribute rows.

RebornAttrPanel::RebornAttrPanel(PetBreakView& page, const layout::RebornAttrs& ui) : _page(page), _ui(ui) {
    // Names are written once, as they do not depend on the pet. Row i belongs to attribute i here
    // and in both loops below, and whichever of the two arrays is shorter sets the end.
    const auto& attrs = PetConst::pet_Reincarnation_att;
    for (std::size_t i = 0; i < attrs.size() && i < _ui.rows.row.size(); ++i)
        _ui.rows.row.at(i).labName->setText(AttributeConsts::getAttrDes(attrs.at(i)));
}

void RebornAttrPanel::refreshPetAtt(bool animate) {
    const Pet pet = _page.getPetVo();
    if (!pet) return;
    const auto& attrs = PetConst::pet_Reincarnation_att;
    for (std::size_t i = 0; i < attrs.size() && i < _ui.rows.row.size(); ++i) {
        const auto& row = _ui.rows.row.at(i);
        const std::int64_t value = pet->getAttrByKey(attrs.at(i));
        // The starting number is read from the label itself, so this has to come before setText. A
        // label that holds no number yet starts from the new value, which means no rise.
        if (animate) NumberRise::show(row.labValue, parseInteger(row.labValue->getText()).value_or(value), value);
        row.labValue->setText(value);
    }
    const auto& face = _ui.face;
    face.labSpecialAttribute.labValue->setText(aptitudeText(*pet));
    // The pet's own rate and the player's are added before the conversion: 250 and 100 make 350,
    // written as 3。5.
    face.petArrtRate.labValue->setText(
        fightRateText(pet->getAttrByKey(FIGHT_PET_ATTR_RATE_2) + MainPlayData::get().fightPetAttrRate));
    face->setState(pet->getState() == PetConst::PetState::Fight ? FIGHTING_FACE : OTHER_FACE);
}

void RebornAttrPanel::refreshFight() {
    if (const Pet pet = _page.getPetVo()) _ui.labFight->setText(pet->getFight());
}

// Shows what the pet would gain from its present count up to targetCount, which may lie several
// counts ahead. The labels stay until removePreview hides them.
void RebornAttrPanel::showPetNextUpArrt(int targetCount) {
    const Pet pet = _page.getPetVo();
    if (!pet) return;
    const int base = pet->getReincarnationCount();
    const auto& attrs = PetConst::pet_Reincarnation_att;
    // A gain of zero or less hides its label; the text is still set but not seen.
    const auto showGain = [](Ptr<zel::Label> label, std::int64_t gain, const std::string& text) {
        label->setVisible(gain > 0);
        label->setText("+" + text);
    };
    for (std::size_t i = 0; i < attrs.size() && i < _ui.rows.row.size(); ++i) {
        const std::int64_t gain = ReincarnationRules::attrGain(attrs.at(i), base, targetCount);
        showGain(_ui.rows.row.at(i).labNext, gain, std::to_string(gain));
    }
    const std::int64_t aptitude = ReincarnationRules::attrGain(PET_APTITUDE, base, targetCount);
    showGain(_ui.face.labSpecialAttribute.labNext, aptitude, numberText(static_cast<double>(aptitude) / HUNDRED) + "%");
    const std::int64_t rate = ReincarnationRules::attrGain(FIGHT_PET_ATTR_RATE_2, base, targetCount);
    showGain(_ui.face.petArrtRate.labNext, rate, numberText(static_cast<double>(rate) / HUNDRED));
    // The fight gain also depends on whether the pet is fighting and on the player's rate, so it
    // is computed apart from the single attributes.
    const std::int64_t power = ReincarnationRules::getPetUpFight(
        base, targetCount, pet->getState() == PetConst::PetState::Fight, MainPlayData::get().fightPetAttrRate);
    showGain(_ui.labFightNext, power, std::to_string(power));
}

// Needs no pet: it only hides the labels, and the next preview writes their texts again.
void RebornAttrPanel::removePreview() {
    for (const auto& row : _ui.rows.row) row.labNext->setVisible(false);
    _ui.face.labSpecialAttribute.labNext->setVisible(false);
    _ui.face.petArrtRate.labNext->setVisible(false);
    _ui.labFightNext->setVisible(false);
}

// ---- The reincarnation panel.

void ReincarnationPanel::refreshReincarnationState(bool animate) {
    const Pet pet = _page.getPetVo();
    const int state = pet ? panelModel().getReincarnationState(pet->getId()) : ReincarnationState::NoSuchPet;
    // The panel's state is set even without a pet. The labels, material and bar are filled only in
    // the Possible state with a row for the count; every other case just takes the blessing effect
    // away.
    _ui->setState(state);
    const auto row = pet ? ReincarnationRules::rowOf(pet->getReincarnationCount()) : nullptr;
    if (state != ReincarnationState::Possible || !row) return removeBlessing();
    const int count = pet->getReincarnationCount();
    _ui.labFrom->setText(fmt::format("{}转", count));
    _ui.labTo->setText(fmt::format("{}转", count + 1));
    PropItem::createItem(_ui.wtItem, PropsController::createPropsVo({.itemTid = row->material_tid, .cnt = 0}),
                         {.notTips = true});
    const std::int64_t owned = heldOf(row->material_tid);
    _ui.labCount->setText(
        coloured(owned < row->material_num ? SHORT : MATERIAL_ENOUGH, fmt::format("{}/{}", owned, row->material_num)));
    // The dot needs enough material for one attempt and a pet that is not free.
    UIUtil::setRedDocVisible(_ui.btnAutoAction, owned >= row->material_num && !pet->isFree());
    const std::int64_t progress = pet->getReincarnationExp();
    if (animate) {
        // The label reads like "30/100", so the part before the slash is the old progress. Without
        // a slash find yields npos and the whole text is taken. This must happen before the label
        // is rewritten below.
        const auto before = parseInteger(_ui.labProgress->getText().substr(0, _ui.labProgress->getText().find('/')));
        NumberRise::show(_ui.labProgress, before.value_or(progress), progress);
    }
    _ui.labProgress->setText(fmt::format("{}/{}", progress, row->reincarnation_exp));
    const double percent = ReincarnationRules::barPercent(progress, *row);
    _ui.bar->setValue(percent);
    // An empty bar has no filled end for the effect to sit on, so any earlier effect is removed.
    if (percent <= 0) return removeBlessing();
    const auto effect = UIUtil::addEffectRo(_ui.blessing, BLESSING_EFFECT);
    // Moves the effect along with the fill: a bar 400 wide at 50 percent gives 200 - 35 = 165.
    _ui.blessing->setOffset({static_cast<float>(_ui.bar->getWidth() * percent / HUNDRED) - BLESSING_BACK, 0});
    (void)effect;
}

void ReincarnationPanel::removeBlessing() {
    UIUtil::removeEffect(_ui.blessing, BLESSING_EFFECT);
}

// Swaps the two start buttons for the cancel button; it changes the display only and neither
// starts nor stops the runner.
void ReincarnationPanel::showAutoButtons(bool autoRunning) {
    _ui.btnAction->setVisible(!autoRunning);
    _ui.btnAutoAction->setVisible(!autoRunning);
    _ui.btnCancel->setVisible(autoRunning);
}

void ReincarnationPanel::showAutoBuyTick() {
    _ui.wtCheckBox->setSelected(panelModel().getIsAutoBuyItem());
}

// False without a pet or a table row, so a caller can take true to mean that one attempt's
// material is in the bag.
bool ReincarnationPanel::hasMaterial() const {
    const Pet pet = _page.getPetVo();
    const auto row = pet ? ReincarnationRules::rowOf(pet->getReincarnationCount()) : nullptr;
    return row && heldOf(row->material_tid) >= row->material_num;
}

// Collects the held and needed material with the balance and current price in both currencies, and
// leaves the decision to canBuyMissing. Nothing is bought here.
bool ReincarnationPanel::canPayMissing() const {
    const Pet pet = _page.getPetVo();
    const auto row = pet ? ReincarnationRules::rowOf(pet->getReincarnationCount()) : nullptr;
    if (!row) return false;
    const auto& shop = ShopController::getModel();
    const auto& player = MainPlayData::get();
    return ReincarnationRules::canBuyMissing(
        heldOf(row->material_tid), row->material_num,
        {.gold = player.gold,
         .bindGold = player.bindGold,
         .goldPrice = shop.getNowPrice(row->material_tid, ShopDefine::PayType::Gold),
         .bindGoldPrice = shop.getNowPrice(row->material_tid, ShopDefine::PayType::BindGold)});
}

// ---- The privilege pager.

void PrivilegePager::rebuild() {
    const Pet pet = _page.getPetVo();
    // The old pages go before the pet is checked, so without a pet the pager is left empty.
    _ui.pager->clearItems();
    if (!pet) return;
    const bool fighting = pet->getState() == PetConst::PetState::Fight;
    // Pages are added from count 1 upwards, so page index p shows count p + 1; centre and
    // previewPage depend on this offset.
    for (int count = 1; count <= PetConst::MAX_REINCARNATION_NUM; ++count) {
        const auto page = _ui.pager->addItem<layout::RebornPrivilege::Page>();
        page.labTitle->setText(fmt::format("{}转", count));
        // State 0 marks the counts the pet has already reached, state 1 those still ahead.
        page.imgState->setState(count <= pet->getReincarnationCount() ? 0 : 1);
        const auto lines = ReincarnationRules::privilegeLines(count, fighting);
        for (std::size_t i = 0; i < page.line.size(); ++i) {
            const auto& line = page.line.at(i);
            line->setVisible(i < lines.size());
            // A page has a fixed set of line widgets; those beyond the count's privileges have
            // just been hidden and have no entry to read.
            if (i >= lines.size()) continue;
            line.labText->setText(lang(lines.at(i).text, lines.at(i).value));
            line.imgUp->setVisible(ReincarnationRules::showsArrow(lines.at(i), count, pet->getReincarnationCount()));
            line->setScale(ReincarnationRules::privilegeScale(lines.size()));
        }
    }
    _ui.pager->jumpToPage(0);
}

void PrivilegePager::centre() {
    _ui.pager->jumpToPage(0);
    // Killing the earlier timer means that repeated calls leave a single jump pending.
    _page.killTimer(_timerID_3);
    _timerID_3 = _page.setTimer(0.01, [this] {
        // The callback kills its own timer and clears the id, so the jump happens once and stop
        // has nothing left to cancel.
        _page.killTimer(_timerID_3);
        _timerID_3 = 0;
        const Pet pet = _page.getPetVo();
        // The pet is read when the timer fires, not when it was set. Count 2 opens page index 2,
        // which describes count 3, the next one to reach; at the highest count the clamp keeps the
        // last page.
        const int page = std::clamp(pet ? pet->getReincarnationCount() : 0, 0, PetConst::MAX_REINCARNATION_NUM - 1);
        _ui.pager->jumpToPage(page);
        showArrows(page);
    });
}

// Cancels a jump that centre has scheduled but that has not run yet.
void PrivilegePager::stop() {
    _page.killTimer(_timerID_3);
    _timerID_3 = 0;
}

void PrivilegePager::showArrows(int page) {
    _ui.btnLeft->setVisible(page > 0);
    _ui.btnRight->setVisible(page < PetConst::MAX_REINCARNATION_NUM - 1);
}

// Takes a page index from 0. A count the pet already has offers no gain, so its page clears the
// preview instead.
void PrivilegePager::previewPage(int page) {
    const Pet pet = _page.getPetVo();
    const int count = page + 1;
    if (pet && count > pet->getReincarnationCount()) {
        _page.attrs().showPetNextUpArrt(count);
    } else {
        _page.attrs().removePreview();
    }
}

void PrivilegePager::onLeft() {
    // The result preview uses the same labels, and previewPage would replace or hide them.
    if (_page.isShowingResultPreview()) return;
    const int page = _ui.pager->getCurrentPage();
    if (page <= 0) return _ui.pager->jumpToPage(0);
    _ui.pager->scrollToPage(page - 1, 0.2);
    // Arrows and preview follow the target page worked out above, rather than asking the pager
    // again once the scroll has begun.
    showArrows(page - 1);
    previewPage(page - 1);
}

void PrivilegePager::onRight() {
    if (_page.isShowingResultPreview()) return;
    const int page = _ui.pager->getCurrentPage();
    const int last = PetConst::MAX_REINCARNATION_NUM - 1;
    // On the last page there is nowhere further to go, so the pager is only set firmly on it, and
    // arrows and preview stay as they are.
    if (page >= last) return _ui.pager->jumpToPage(last);
    _ui.pager->scrollToPage(page + 1, 0.2);
    showArrows(page + 1);
    previewPage(page + 1);
}
