/*
 * Lists pet talents in groups by quality beside a detail panel, from which the selected talent is
 * activated or raised. onShow() sorts the talents, picks one, builds the list once per opening and
 * starts the model's timer; deactive() stops the timer and empties the list. The list tells which
 * groups enter or leave its view, and _sections holds the widgets of those in view, with spares
 * kept for reuse. Clicks send requests through PetController, and incoming events redraw cells and
 * panel. Cells are matched to talents by position, so after the model sorts its talents the groups
 * must be filled again.
 */
#include "zelgame/character/view/growth/PetTalentView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Color.h"
#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "core/utils/Utility.h"
#include "layout/GiftBookGroup.h"
#include "platform/base/Numbers.h"
#include "texts/common.h"
#include "texts/growth.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/character/view/growth/TalentCell.h"
#include "zelgame/common/ItemCost.h"
#include "zelgame/common/WayLinks.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/lotteryBox/LotteryBoxController.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/PetGiftCfg.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/model/constData/PropsDefine.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int TALENT_COLUMNS = 6;
constexpr int TALENT_ROW_HEIGHT = 124;
constexpr int TALENT_ROW_GAP = 5;
constexpr int TALENT_GROUP_PADDING = 7;
constexpr int TALENT_GROUP_HEADER = 42;
constexpr int TALENT_ACTIVATED_EFFECT = 70096;
constexpr engine::Vec2 TALENT_ACTIVATED_OFFSET{5, -5};
constexpr int TALENT_RAISED_EFFECT = 33008;
constexpr engine::Vec2 TALENT_RAISED_OFFSET{5, 5};
constexpr float TALENT_MODEL_SCALE = 0.8F;
constexpr engine::Vec2 TALENT_MODEL_FEET{0, -90};

PetModel& talentBook() {
    return PetController::getModel();
}

std::vector<TalentEntry> talentsOf(int quality) {
    const auto list = talentBook().getTelantDataByColor(quality);
    // A quality without a list gives an empty one, so callers can count and loop without a check.
    return list ? *list : std::vector<TalentEntry>();
}

float talentGroupHeight(int talents) {
    // Rounds up to full rows: 8 talents give (8 + 5) / 6 = 2 rows and a height of 42 + 14 + 248 +
    // 5 = 309. The formula is meant for at least one talent, which buildList() ensures by skipping
    // empty qualities.
    const int rows = (talents + TALENT_COLUMNS - 1) / TALENT_COLUMNS;
    return static_cast<float>(TALENT_GROUP_HEADER + 2 * TALENT_GROUP_PADDING + TALENT_ROW_HEIGHT * rows +
                              TALENT_ROW_GAP * (rows - 1));
}

/// The first that waits to be activated, or else the first of the book.
int firstTalentToShow() {
    if (const auto waiting = talentBook().getHaveRedPointTalentId()) return waiting->picGiftId;
    for (const int quality : BagDefine::PetTalentItemQuality) {
        if (const auto talents = talentsOf(quality); !talents.empty()) return talents.front().picGiftId;
    }
    // Talent ids are not 0, so 0 stands for no talent; selected() turns it into null.
    return 0;
}

// A spare may still carry what it showed before, so the caller has to name and fill it anew.
Shared<zel::Widget> takeSpare(std::vector<Shared<zel::Widget>>& spares, std::string_view layoutFile) {
    if (spares.empty()) return zel::Widget::createFromLayout(layoutFile);
    const auto spare = spares.back();
    spares.pop_back();
    return spare;
}

std::string talentShortage(const PicGiftRow& level) {
    // Tested first, as in showCost(): a level priced in skill experience does not go by its item
    // cost.
    if (level.skill_exp > 0) return lang(text::NotEnoughSkillExp);
    if (level.cost_type == PropsDefine::IDXiSuiDan) return lang(text::TalentLacksXiSuiDan);
    if (level.cost_type == PropsDefine::IDPoZhangDan) return lang(text::TalentLacksPoZhangDan);
    return lang(text::TalentLacksItems);
}

}  // namespace

void PetTalentView::bindAllEvents() {
    bindEvent(_ui.plTalents, zel::ItemEnter, &PetTalentView::onGroupEnter);
    bindEvent(_ui.plTalents, zel::ItemLeave, &PetTalentView::onGroupLeave);
    bindEvent(_ui.wtDetail.scForm.btnUnActi, &PetTalentView::onBtnUnActiClicked);
    bindEvent(_ui.wtDetail.scForm.btnLvUp, &PetTalentView::onBtnLvUpClicked);
    bindEvent(_ui.wtDetail.btnGetWay, &PetTalentView::showGetWay);
    bindEvent(_ui.wtGetWay, [this] { _ui.wtGetWay->setVisible(false); });
    bindEvent(_ui.wtDetail.wtModel, &PetTalentView::showCardTip);
}

// The model sits in the detail panel, which initRightView() hides when there is no talent, so
// selected() is used here without a check. The panel's buttons rely on the same.
void PetTalentView::showCardTip() {
    // Some pets come from elsewhere than a card, as the skill box's guardian does.
    const int card = selected()->getConfigData()->item_id;
    if (card != 0) TipController::get().showTipsWithEffectByItemid(card);
}

void PetTalentView::addAllGlobalEventHandler() {
    // The event is deduced from the handler's parameter. refreshTime() has none, so its event is
    // named.
    addGlobalEventHandler(&PetTalentView::onGiftUpdate);
    addGlobalEventHandler(&PetTalentView::onGiftLevelUp);
    addGlobalEventHandler(&PetTalentView::onManualChange);
    addGlobalEventHandler(&PetTalentView::onActivated);
    addGlobalEventHandler(&PetTalentView::onRefreshPetTalentDownTime);
    addGlobalEventHandler<Event::PetTalentViewRefresh>(&PetTalentView::refreshTime);
}

void PetTalentView::active() {
    CharacterController::get().setBgImg("jpg/fullscreenBg02.jpg");
    _ui.wtGetWay->setVisible(false);
}

void PetTalentView::onShow() {
    View::onShow();
    // Sorting comes first, because the talent picked next may be the first one in the sorted
    // order.
    talentBook().sortAllTelantData();
    _selectedId = firstTalentToShow();
    // _isBuilt keeps a repeated onShow() from building the list again and losing the scroll
    // position.
    if (!_isBuilt) buildList(selected() ? selected()->getQuality() : 0);
    talentBook().startTalentTimer();
    // Comes last, since it fills the groups in view and the panel for the chosen talent.
    selectTalent(_selectedId);
}

void PetTalentView::deactive() {
    talentBook().stopTalentTimer();
    CharacterController::get().setBgImg(CharacterDefine::USUAL_BACKGROUND);
    _ui.plTalents->clearAllItems();
    _spareCells.clear();
    // Makes the next onShow() build the list again.
    _isBuilt = false;
}

void PetTalentView::buildList(int shownQuality) {
    std::vector<std::pair<int, float>> groups;
    float bottom = 0;
    float shownBottom = 0;
    for (const int quality : BagDefine::PetTalentItemQuality) {
        const int count = countOf(talentsOf(quality));
        // An empty quality gets no group, and so no header either.
        if (count == 0) continue;
        groups.emplace_back(quality, talentGroupHeight(count));
        bottom += groups.back().second;
        if (quality == shownQuality) shownBottom = bottom;
    }
    _isBuilt = true;
    _ui.plTalents->setItems(groups);
    _ui.plTalents->updateInnerSize();
    // Brings the lower edge of the wanted group to the lower edge of the view. If that group ends
    // at 798 in a view 500 high, the offset is 298; if it ends at 309, the difference is negative
    // and the list stays at the top, as it does when no group matches.
    _ui.plTalents->jumpToOffset(std::max(0.0F, shownBottom - _ui.plTalents->getHeight()));
}

// The area's id is the quality that buildList() passed to setItems().
void PetTalentView::onGroupEnter(const zel::AreaEvent& area) {
    Section& section = _sections[area.id];
    section.widget = takeSpare(_spareSections, layout::GiftBookGroup::FILENAME);
    section.widget->setName(fmt::format("pagedLayout{}", area.id));
    const layout::GiftBookGroup group{section.widget.get()};
    // Qualities start at 1, states at 0.
    group.spQuality->setState(area.id - 1);
    for (int position = 1; position <= countOf(talentsOf(area.id)); ++position) {
        section.cells.push_back(takeSpare(_spareCells, layout::GiftBookCell::FILENAME));
        section.cells.back()->setName(fmt::format("{}wtSkill{}", area.id, position));
        group.wtTalents->addChild(section.cells.back());
    }
    _ui.plTalents->placeItem(section.widget.get(), area);
    // Needs the complete section, since fillGroup() looks cells up by position.
    fillGroup(area.id);
}

void PetTalentView::onGroupLeave(const zel::AreaEvent& area) {
    // The section leaves the map first, so later refreshes no longer reach its widgets. A group
    // without an entry is ignored.
    const auto section = _sections.extract(area.id);
    if (!section) return;
    // Cells are detached from the group before it becomes a spare itself; otherwise a reused group
    // would bring its old cells along.
    for (const auto& cell : section.mapped().cells) _spareCells.push_back(cell->detach());
    _spareSections.push_back(section.mapped().widget->detach());
}

// Reads the talents in their present order, so after a sort the same cells show other talents.
// There must be a cell for each talent, and cells were created for the count at the time the group
// entered.
void PetTalentView::fillGroup(int quality) {
    const Section& section = _sections.at(quality);
    const auto talents = talentsOf(quality);
    int activeCount = 0;
    for (int position = 1; position <= countOf(talents); ++position) {
        const int talentId = nth(talents, position).picGiftId;
        const Pet talent = talentBook().getPetTalentDataById(talentId);
        if (talent && TalentCell::isActive(*talent)) ++activeCount;
        fillCell(layout::GiftBookCell{nth(section.cells, position).get()}, talentId, true);
    }
    layout::GiftBookGroup{section.widget.get()}.labCount->setText(fmt::format("{}/{}", activeCount, talents.size()));
}

void PetTalentView::fillCell(const layout::GiftBookCell& cell, int talentId, bool withEffects) {
    const Pet talent = talentBook().getPetTalentDataById(talentId);
    // A talent without pet data leaves its place in the group empty.
    cell->setVisible(static_cast<bool>(talent));
    if (!talent) return;
    TalentCell::fill(cell, talentId, *talent);
    cell.imgSelect->setVisible(talentId == _selectedId);
    // Bound at each filling, because the cell may have shown another talent before.
    bindEvent(cell, [this, talentId] { onPetGiftClick(talentId); });
    if (!withEffects || _justActivated != talentId) return;
    // The mark is cleared as it is used, so the effect plays once. If the talent's group is out of
    // view, the mark waits until that group enters and is filled.
    _justActivated.reset();
    UIUtil::addEffect(cell.wtEffects, TALENT_ACTIVATED_EFFECT,
                      {.offset = TALENT_ACTIVATED_OFFSET, .once = true, .remove = true});
}

// Gives null when the talent's group is not in view. The position found counts from 0, hence the +
// 1 for nth().
Ptr<zel::Widget> PetTalentView::findCell(int talentId) const {
    for (const auto& [quality, section] : _sections) {
        const auto talents = talentsOf(quality);
        const auto found = std::ranges::find(talents, talentId, &TalentEntry::picGiftId);
        if (found != talents.end()) return nth(section.cells, found - talents.begin() + 1).get();
    }
    return nullptr;
}

// Fills each group in view completely, selection marks included, not just its times.
void PetTalentView::refreshTime() {
    for (const auto& [quality, section] : _sections) fillGroup(quality);
}

void PetTalentView::onGiftUpdate(const Event::PetGiftUpdata& gift) {
    refreshTimeByTanlentId(gift.tid, false);
}

void PetTalentView::onGiftLevelUp(const Event::PetGiftLvup& gift) {
    refreshTimeByTanlentId(gift.tid, true);
}

void PetTalentView::onManualChange(const Event::PetManualFlagValueChange& change) {
    // Sorting may move talents to other positions, so the cells have to be filled again
    // afterwards.
    talentBook().sortAllTelantData(change.tid);
    refreshTime();
}

void PetTalentView::refreshTimeByTanlentId(int tid, bool isLevelUp) {
    // The event names a pet, while cells and selection go by talent id, which the pet's row gives
    // as pic_gift.
    const auto kind = ConfigManager::getPetCfg(tid);
    if (!kind) return;
    // The panel stays in view when the list is scrolled away from its talent.
    initRightView();
    const auto widget = findCell(kind->pic_gift);
    const Pet talent = talentBook().getPetTalentDataById(kind->pic_gift);
    // With the cell out of view, the sound, the effect and the message are left out as well.
    if (!widget || !talent) return;
    const layout::GiftBookCell cell{widget};
    // Without effects, so a mark set by onActivated() is not used up here.
    fillCell(cell, kind->pic_gift, false);
    Audio::get().playEffect(isLevelUp ? "ui_jnsj" : "xf_tfsj");

    const auto level = ConfigManager::getPetGiftCfg(kind->pic_gift, talent->getGiftLevel());
    if (!isLevelUp || !level) return;
    UIUtil::addEffect(cell.wtEffects, TALENT_RAISED_EFFECT,
                      {.offset = TALENT_RAISED_OFFSET, .once = true, .remove = true});
    const auto name =
        fmt::format("<font color = {}>{}</font>", nth(Quality::PropNameColor, talent->getQuality() + 1), level->name);
    TipController::get().showMsgOnNode(lang(text::TalentRaised, name, talent->getGiftLevel()));
}

// A tick redraws the award of a single cell and spares the group a full refill. It is dropped if
// the group is not in view or the index finds no cell.
void PetTalentView::onRefreshPetTalentDownTime(const Event::PetTalentDownTimeRefresh& tick) {
    const auto section = _sections.find(tick.color);
    if (section == _sections.end()) return;
    if (const auto cell = findNth(section->second.cells, tick.telantIndex)) {
        TalentCell::showAward(layout::GiftBookCell{cell->get()}, *tick.petInfo);
    }
}

void PetTalentView::onActivated(const Event::PetAcitveGift& gift) {
    if (!talentBook().getPetTalentDataById(gift.giftId)) return;
    TipController::get().showMsgOnNode(lang(text::TalentActivated, PetSkillVo(gift.giftId).getName()));
    // Set before the refresh, which is what plays the effect.
    _justActivated = gift.giftId;
    refreshTime();
}

void PetTalentView::onPetGiftClick(int talentId) {
    selectTalent(talentId);
    const Pet talent = selected();
    if (!TalentCell::hasAward(*talent)) return;
    const std::int64_t dueAt = talent->getGiftNextAwardTime();
    // A time of 0 means that none is set, so it never counts as due. At server time 1200 an award
    // due at 1000 is ready and one due at 1300 is not.
    const bool isDue = dueAt > 0 && dueAt <= GameData::get().getServerTime();
    if (talent->getSkillAwardType() == PetConst::GiftEffectType::DailyGoldExchange) {
        // The gold exchange opens its window instead of claiming at once, and an active talent may
        // open it even with no time set.
        if (isDue || (dueAt == 0 && TalentCell::isActive(*talent))) PetController::get().openPleasePayView(talent);
    } else if (isDue) {
        PetController::get().reqPicGiftAward(talent->getType(), talentId);
    }
}

void PetTalentView::selectTalent(int talentId) {
    // Set before both refreshes, since the selection marks and the panel read it.
    _selectedId = talentId;
    refreshTime();
    initRightView();
}

Pet PetTalentView::selected() const {
    return _selectedId == 0 ? nullptr : talentBook().getPetTalentDataById(_selectedId);
}

void PetTalentView::initRightView() {
    const auto& panel = _ui.wtDetail;
    const Pet talent = selected();
    panel->setVisible(static_cast<bool>(talent));
    if (!talent) return;
    const int quality = talent->getQuality();
    panel.labTitle->setText(
        fmt::format("{}天赋·{}", nth(BagDefine::TalentItemColorToStr, quality), PetSkillVo(_selectedId).getName()));
    panel.labTitle->setTextColor(Color::parseStr(nth(BagDefine::TalentItemColorValue, quality)));
    panel.spbQuality->setValue(quality);
    panel.labPetName->setText(utility::convertCNStrVertical(talent->getPetOriginalName()));
    UIUtil::setNameColorByStep(panel.labPetName, quality);
    // std::exchange() stores the new model and returns the old one. The old model's widgets are
    // destroyed when the two differ, and stay when the panel is refreshed for the same model.
    if (std::exchange(_shownModel, talent->getModel()) != talent->getModel()) panel.wtModel->destroyAllChildren();
    UIUtil::addEffectRo(panel.wtModel, _shownModel, {.offset = TALENT_MODEL_FEET, .scale = TALENT_MODEL_SCALE});
    showForm(*talent);
}

// Picks one of three forms. An inactive talent shows what it does at its highest level, one at its
// top level shows its present effect, and one in between shows the present and next effects with
// the cost.
void PetTalentView::showForm(const PetInfoVo& talent) {
    const auto& panel = _ui.wtDetail;
    const PetSkillVo skill(_selectedId, talent.getGiftLevel());
    const auto addText = [&panel](const std::string& text) {
        panel.lvTexts->addItem<layout::GiftBook::WtDetail::TextItem>().labText->setText(text);
    };
    panel.lvTexts->clearItems();
    if (!TalentCell::isActive(talent)) {
        panel.scForm->setState(Activate);
        // Gray until the pet is collected; onBtnUnActiClicked() makes the same test and then names
        // the pet that is needed.
        panel.scForm.btnUnActi->setGrayEnabled(!TalentCell::isCollected(talent));
        UIUtil::setRedDocVisible(panel.scForm.btnUnActi, TalentCell::isCollected(talent));
        return addText(lang(text::TalentEffectTop) + skill.getMaxLevelDes());
    }
    addText(lang(text::TalentEffectNow) + skill.getDes());
    if (talent.getGiftLevel() >= talent.getGiftMaxLevel()) return panel.scForm->setState(TopLevel);
    addText(lang(text::TalentEffectNext) + skill.getNextDes());
    panel.scForm->setState(LevelUp);
    showCost(talent);
}

void PetTalentView::showCost(const PetInfoVo& talent) {
    const auto& form = _ui.wtDetail.scForm;
    // The row of the present level carries the price of raising it.
    const PicGiftRow& level = *ConfigManager::getPetGiftCfg(_selectedId, talent.getGiftLevel());
    // Skill experience is not an item, so the cell is hidden and name and count are written by
    // hand.
    form.wtCost.costCell->setVisible(level.skill_exp == 0);
    if (level.skill_exp == 0) {
        ItemCost{level.cost_type, level.cost_num}.show(form.wtCost);
    } else {
        form.wtCost.costName->setText("心法经验");
        form.wtCost.costName->setTextColor("text");
        UIUtil::setPropNumberColor(form.wtCost.costCount, MainPlayData::get().equipSkillExp, level.skill_exp);
    }
    const bool isPaid = PetModel::canPayGiftLevel(talent);
    UIUtil::setRedDocVisible(form.wtCost.costCell, isPaid);
    // For a pet with isTop4Pet() the button gets no dot even when the level can be paid; the cost
    // cell still does.
    UIUtil::setRedDocVisible(form.btnLvUp, isPaid && !talent.isTop4Pet());
}

void PetTalentView::onBtnUnActiClicked() {
    const Pet talent = selected();
    if (TalentCell::isCollected(*talent)) return PetController::get().reqActiveTalent(talent->getType(), _selectedId);
    TipController::get().showMsgOnNode(lang(text::TalentNeedsPet, talent->getPetOriginalName()));
}

void PetTalentView::onBtnLvUpClicked() {
    const Pet talent = selected();
    // The same test that sets the dots in showCost(). When it fails, the message is chosen by the
    // kind of price the level has.
    if (PetModel::canPayGiftLevel(*talent)) return PetController::get().reqPicGiftLvup(talent->getType(), _selectedId);
    TipController::get().showMsgOnNode(
        talentShortage(*ConfigManager::getPetGiftCfg(_selectedId, talent->getGiftLevel())));
}

void PetTalentView::showGetWay() {
    const PetCfgRow& kind = *selected()->getConfigData();
    // The list is kept between openings, so the former ways are removed before new ones are added.
    _ui.wtGetWay.lvWays->clearItems();
    for (const WayLink& pair : WayLinks::pair(kind.map_description, kind.connect)) {
        const auto way = _ui.wtGetWay.lvWays->addItem<layout::GiftBook::WtGetWay::WayItem>();
        way.btnWay->setText(pair.name);
        // Link and pet id are copied into the handler, since the loop's pair is gone by the time
        // of the click.
        bindEvent(way.btnWay, [this, link = pair.linkId, tid = kind.id] {
            _ui.wtGetWay->setVisible(false);
            // This source opens its window through its own controller; the others go through the
            // general link with the pet's id.
            if (link == BagDefine::Source::QINGYUAN_BOX) return LotteryBoxController::get().openEnterByMaterial();
            PropsController::get().openGetWayLink({.id = link, .itemTid = tid});
        });
    }
    _ui.wtGetWay->setVisible(true);
}
