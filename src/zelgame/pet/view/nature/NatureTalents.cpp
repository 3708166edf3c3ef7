/*
 * Draws the paged grid of the pet's skills and the page of one chosen skill, and asks the server
 * to raise it. The choice lives in the tab rather than here: _skillIndex is a position from 1,
 * with 0 for none, and _dotIndex is a page from 0. A click stores the position, switches the tab
 * to the skill page and lets _skillPage draw it. Raising only sends a request; the grid, the page
 * and the success tip follow when PetSkillChange comes back. Cells are redrawn in place again and
 * again, so filling one also has to undo its earlier look.
 */
#include "zelgame/pet/view/nature/NatureTalents.h"

#include <cmath>

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "layout/AttrLine.h"
#include "layout/PetPageDot.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Checkbox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/bars/StarBar.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/PetProtocol.h"
#include "schema/pet_tables.h"
#include "texts/attributes.h"
#include "texts/common.h"
#include "texts/holyShield.h"
#include "texts/pet.h"
#include "texts/pet_model.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/common/AttributeLines.h"
#include "zelgame/common/Motions.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/PetModelEvents.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/nature/TalentPages.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"
#include "zelgame/pet/view/nature/NatureBooks.h"
#include "zelgame/pet/view/nature/NatureEquipment.h"
#include "zelgame/pet/view/nature/TalentSkillPage.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/tip/TipController.h"

namespace {

using Page = layout::PetAttribute::SkillPanel::SkillGuide::SkillPage;
using SkillPanel = layout::PetAttribute::Page::WtSkillUpGrade;

constexpr float ARROW_BOB = 10;
constexpr double SKILL_ARROW_SECONDS = 0.5;
constexpr float SHAKE_DISTANCE = 20;
constexpr double SHAKE_SECONDS = 0.1;
constexpr double REMIND_SECONDS = 0.5;
constexpr int REMIND_BLINKS = 2;
constexpr int SKILL_EXP_ASK_SECONDS = 10;
constexpr const char* IDLE_PET_KEY = "PetSkillLvUp";
constexpr int SECOND_PALETTE = 2;
// The values are the state numbers given to the dot's layout, so their order matters.
enum Dot { DOT_ON, DOT_OFF };

std::int64_t experience() {
    return TalentSkillPage::experience();
}

bool canRaise(const PetSkillVo& skill, const PetInfoVo& pet) {
    return TalentSkillPage::canRaise(skill, pet);
}

}  // namespace

NatureTalents::NatureTalents(PetNatureView& tab) : NaturePart(tab) {
    const auto pager = _ui.skillPanel.skillGuide.skillPager;
    // Pages of the grid are filled as the pager reports them, so refreshSkillList only has to
    // reset it with a page count.
    pager->subscribeEvent(zel::ItemAdd, {this, [this](const zel::ItemEvent& event) { onSkillItemAdd(event); }});
    pager->subscribeEvent(zel::AutoScrollEnded, {this, [this] { onPageChange(); }});
    onClick(_ui.skillPanel.btnMoreExp, [this] { PetController::get().openExpPoolView(petId()); });
    const auto openManual = [] { PetController::get().openPetSkillManualView(); };
    onClick(_ui.skillPanel.btnSkillDic, openManual);
    const SkillPanel& page = _ui.page.wtSkillUpGrade;
    onClick(page.skillState.none.btnManualPic, openManual);
    onClick(page.skillState.none.btnGoGet, [] { PetController::get().openManualView(); });
    onClick(page.skillState.none.btnGoCombine, [] { PetController::get().openPetMergeView(); });
    onClick(page.skillState.has.btnSearch, [this] {
        // Pet and skill are looked up at the moment of the click, since both change while this one
        // binding stays.
        const auto shown = pet();
        const auto skill = shown ? shown->getSkillByIndex(_tab._skillIndex) : nullptr;
        if (skill) PetController::get().openManualView(skill->getPetId());
    });
    onClick(page.skillState.has.levelArea.btnUp, [this] { onSkillUpClick(); });
    onClick(page.skillState.has.levelArea.autoBuy, [this] { onAutoBuyClick(); });
    onClick(page.skillState.has.levelArea.btnRebirth, [this] { onReincarnationClick(); });
}

void NatureTalents::listen(PetNatureView& tab) {
    using namespace Event;
    listenTo<EquipSkillExpUpdate>(tab, [this] { refreshSkillExp(); });
    // The pool's refresh can change both the experience held and the free draws, so the numbers
    // and the marker are both redrawn.
    listenTo<PetSkillExpPoolRefresh>(tab, [this] {
        refreshSkillExp();
        onRefreshPetSkillExpRedPoint();
    });
    listenTo<RefreshPetRedDoc, PetSkillExpPoolDownTimeRefresh>(tab, [this] { onRefreshPetSkillExpRedPoint(); });
    listenTo<PetSkillManualViewRefresh>(tab, [this] { onRefreshPetSkillManual(); });
    listenTo<PetSkillChange>(tab, [this](const PetSkillChange& event) { onTalentLevelUp(event); });
}

void NatureTalents::reset() {
    // Clears the tick only. The tab's active() sets _autoBuy to false beside this call, and the
    // two have to agree.
    _ui.page.wtSkillUpGrade.skillState.has.levelArea.autoBuy->setSelected(false);
}

void NatureTalents::onShown() {
    onRefreshPetSkillExpRedPoint();
    onRefreshPetSkillManual();
    PetController::get().isOpenPetExpPoolTip();
}

// ---- The panel.

void NatureTalents::refreshSkillList() {
    const auto shown = pet();
    if (!shown) return;
    showDots();
    _ui.skillPanel.skillGuide.skillPager->reset(TalentPages::pageCount(shown->getSkillCount()));
}

void NatureTalents::showDots() {
    const auto shown = pet();
    // Without a pet there is still one page, and so one dot.
    const int pages = shown ? TalentPages::pageCount(shown->getSkillCount()) : 1;
    const Ptr<zel::Widget> dots = _ui.skillPanel.dots;
    dots->destroyAllChildren();
    for (int page = 0; page < pages; ++page) {
        const auto dot = dots->createLayout<layout::PetPageDot>();
        dot->setState(page == _tab._dotIndex ? DOT_ON : DOT_OFF);
    }
}

void NatureTalents::onSkillItemAdd(const zel::ItemEvent& event) {
    const Page page{event.item};
    for (int cell = 1; cell <= TalentPages::CELLS; ++cell) {
        // The page counts from 0 and the cell from 1; the result is a skill position from 1, as
        // getSkillByIndex takes it.
        const int position = TalentPages::positionOf(event.index, cell);
        const Ptr<zel::Widget> widget = nth(page.wtSkillItem, cell);
        // The click keeps the position and not the skill, so it still finds the right one after
        // the pet or its skills change.
        widget->subscribeEvent(zel::Clicked, {this, [this, position] { onSkillClick(position, true); }});
        fillCell(widget, position);
    }
}

void NatureTalents::fillCell(Ptr<zel::Widget> widget, int position) {
    const Page::WtSkillItem cell{widget};
    const auto shown = pet();
    const auto skill = shown ? shown->getSkillByIndex(position) : nullptr;
    for (const Ptr<zel::Widget> part : {Ptr<zel::Widget>(cell.frame), Ptr<zel::Widget>(cell.icon),
                                        Ptr<zel::Widget>(cell.level), Ptr<zel::Widget>(cell.tag)})
        part->setVisible(static_cast<bool>(skill));
    // A cell may be refilled while its arrow is bobbing. Without the stop and the zero offset, a
    // new bob would start from wherever the old one had carried the arrow.
    cell.up->stopAllActions();
    cell.up->setOffset({});
    cell.up->setVisible(false);
    cell.max->setVisible(false);
    cell.choose->setVisible(false);
    // Marks the first free place only: a pet with 5 skills shows it at position 6 and not at 7.
    cell.add->setVisible(!skill && shown && position == shown->getSkillCount() + 1);
    if (!skill) return cell.stars->setValue(0);
    // Colours count from 1 and frame states from 0. Colour 3 gives state 2, while a colour of 0 is
    // raised to 1 and gives state 0; colours above GOD_QUALITY use its frame.
    const int grade = std::clamp(skill->getColor(), 1, PetConst::GOD_QUALITY);
    cell.frame->setState(grade - 1);
    cell.level->setText(skill->getLevel());
    cell.icon->setPictureName(skill->getIconUrl());
    UIUtil::setStarImgByStep(cell.stars, grade);
    cell.tag->setVisible(skill->getSpecialType() > 0);
    if (skill->getSpecialType() > 0)
        cell.tag->setPictureName(fmt::format("img_petskilltag0{}.png", skill->getSpecialType()));
    // The marker needs the skill page to be shown as well, because _skillIndex starts at 1 even
    // while the attributes are in view.
    cell.choose->setVisible(position == _tab._skillIndex && _tab._pageState == PetNatureView::SKILL_PAGE);
    // The arrow and the top-level mark exclude each other. A skill that cannot be raised gets the
    // mark only at the pet's highest skill level; one held back for another reason shows neither.
    if (canRaise(*skill, *shown)) {
        cell.up->setVisible(true);
        Motions::bob(cell.up, ARROW_BOB, SKILL_ARROW_SECONDS);
    } else {
        cell.max->setVisible(skill->getLevel() >= shown->getMaxSkillLv());
    }
}

void NatureTalents::onPageChange() {
    const auto pager = _ui.skillPanel.skillGuide.skillPager;
    // A negative begin index from the pager counts as the first page.
    _tab._dotIndex = std::max(0, pager->getBeginIndex());
    showDots();
    // refillShownPage redraws one page only, so a page that was out of view during a change is
    // brought up to date when it is scrolled to.
    refillShownPage();
}

void NatureTalents::refillShownPage() {
    // The pager may hold no widget for this page; there is nothing to redraw then.
    const auto page = _ui.skillPanel.skillGuide.skillPager->getVisitItem(_tab._dotIndex);
    if (!page) return;
    const Page cells{page};
    for (int cell = 1; cell <= TalentPages::CELLS; ++cell)
        fillCell(nth(cells.wtSkillItem, cell), TalentPages::positionOf(_tab._dotIndex, cell));
}

void NatureTalents::setSkillListIndex() {
    const auto shown = pet();
    if (!shown) return;
    const auto pager = _ui.skillPanel.skillGuide.skillPager;
    for (int position = 1; position <= shown->getSkillCount(); ++position) {
        // Skills must fill the positions from 1 to getSkillCount() without a gap, since the result
        // is used unchecked.
        if (!canRaise(*shown->getSkillByIndex(position), *shown)) continue;
        // Opens the page of the first skill that can be raised, and moves the dot along with it.
        _tab._dotIndex = TalentPages::pageOf(position);
        pager->jumpToChildByIndex(_tab._dotIndex);
        return showDots();
    }
    // No skill can be raised, so the first page is shown. _dotIndex is not touched here:
    // refreshData has set it to 0 and drawn the dots before calling.
    pager->jumpToChildByIndex(0);
}

void NatureTalents::showSkillAreaRemind() {
    using namespace engine::action;
    const auto shown = pet();
    const auto remind = _ui.skillPanel.remind;
    // An earlier blink may still be running, for instance when pets are switched quickly; two at
    // once would fight over the opacity.
    remind->stopAllActions();
    if (!shown || shown->isFree() || !PetController::get().isSkillCalLevelUpOnPet(shown->getId()))
        return remind->setVisible(false);
    remind->setVisible(true);
    // The last run ended faded out, so the opacity has to be restored before the next one.
    remind->setOpacity(engine::OPAQUE);
    // Two blinks of 0.5 s out and 0.5 s in, then a last fade of 0.5 s: the reminder is gone after
    // 2.5 s.
    remind->runAction(sequence(
        {repeat(sequence({fadeOut(REMIND_SECONDS), fadeIn(REMIND_SECONDS)}), REMIND_BLINKS), fadeOut(REMIND_SECONDS)}));
}

void NatureTalents::refreshSkillExp() {
    _ui.skillPanel.labSkillExp->setText(fmt::format("拥有技能经验{}", experience()));
    const auto shown = pet();
    const auto skill = shown ? shown->getSkillByIndex(_tab._skillIndex) : nullptr;
    // The experience line belongs to the skill page and is left alone while another page is shown.
    if (skill && _tab._pageState == PetNatureView::SKILL_PAGE) _skillPage.showExperience(*skill, experience());
    // The experience held decides which skills can be raised, so the arrows of the whole page may
    // change and not just the number.
    refillShownPage();
}

void NatureTalents::markChosen(bool shown) {
    // Position 0 means that no skill is chosen, as after onPetClick.
    if (_tab._skillIndex <= 0) return;
    const auto page = _ui.skillPanel.skillGuide.skillPager->getVisitItem(TalentPages::pageOf(_tab._skillIndex));
    // A page without a widget needs no marker now: fillCell sets it from _skillIndex when the page
    // is made.
    if (!page) return;
    const Page cells{page};
    nth(cells.wtSkillItem, TalentPages::cellOf(_tab._skillIndex)).choose->setVisible(shown);
}

// ---- Choosing a skill.

void NatureTalents::onSkillClick(int position, bool byTouch) {
    // A call from code, through selectSkillSlot, selects quietly: no sound, no closing of the
    // books, no change to the equipment marker and no shaking button.
    if (byTouch) {
        game().audio().playEffect("ui_xz");
        _tab._books->hideExpView();
        _tab._equipment->markSlot(false);
    }
    // The old marker has to go before the position changes, because markChosen finds its cell
    // through _skillIndex.
    markChosen(false);
    _tab._skillIndex = position;
    _tab.showPage(PetNatureView::SKILL_PAGE);
    markChosen(true);
    refreshSkillPage();
    const auto shown = pet();
    const auto skill = shown ? shown->getSkillByIndex(position) : nullptr;
    // The shake points to the level-up button, and only where a press would be worth it.
    if (byTouch && skill && canRaise(*skill, *shown))
        Motions::shakeSideways(_ui.page.wtSkillUpGrade.skillState.has.levelArea.btnUp, SHAKE_DISTANCE, 1,
                               SHAKE_SECONDS);
}

void NatureTalents::selectSkillSlot(int position) {
    onSkillClick(position, false);
}

void NatureTalents::guideSelectSKill() {
    // Takes the first cell of the page in view, which need not be the pet's first skill, and
    // behaves like a real touch. The tutorial is checked afterwards, when the skill page with its
    // button is already up.
    onSkillClick(TalentPages::positionOf(_tab._dotIndex, 1), true);
    _tab.checkGuide();
}

void NatureTalents::refreshSkillPage() {
    const auto shown = pet();
    if (!shown) return;
    const auto skill = shown->getSkillByIndex(_tab._skillIndex);
    // An empty position is passed on as null rather than skipped, so the page is redrawn for it
    // too.
    _skillPage.show(*shown, skill ? &*skill : nullptr, _tab._autoBuy);
}

// ---- Raising a skill.

void NatureTalents::onSkillUpClick() {
    const auto shown = pet();
    const auto skill = shown ? shown->getSkillByIndex(_tab._skillIndex) : nullptr;
    if (!skill) return;
    const std::int64_t cost = skill->getLevelUpExp();
    TipController& tips = TipController::get();
    // Three outcomes when experience is short. With a cost of 500 and 300 held, the player is sent
    // to the experience pool unless auto-buy is on; with auto-buy, the price from autoBuyGold(500,
    // 300) is compared with the gold held; only if that is enough does the request go out.
    if (cost > experience() && !_tab._autoBuy) {
        // The pet's id is copied into the answer, so the pool opens for this pet even if another
        // is chosen while the question stands.
        tips.showConfirm("提示", lang(text::SkillExpShortAsk),
                         {_tab.openOwner(), [id = shown->getId()] { PetController::get().openExpPoolView(id); }}, {},
                         {.countdown = SKILL_EXP_ASK_SECONDS});
        return;
    }
    if (cost > experience()) {
        const MainPlayData& player = MainPlayData::get();
        // Bound and free gold count together, and holding exactly the price is enough.
        if (TalentPages::autoBuyGold(cost, experience()) > player.gold + player.bindGold) {
            tips.showConfirm(lang(text::PromptTitle), lang(text::RechargeAsk),
                             {_tab.openOwner(), [] { ChargeController::get().openEnter(); }});
            return;
        }
    }
    sendLevelUp(*skill);
}

void NatureTalents::sendLevelUp(const PetSkillVo& skill) {
    const auto shown = pet();
    // The request names the level the skill has now, not the one it is to reach. The shown pet is
    // used unchecked here; onSkillUpClick has made sure of it.
    const CS_PET_SKILL_LV_UP request{
        .pet_id = shown->getId(), .skill_id = skill.getId(), .level = skill.getLevel(), .slot = 0};
    // A pet that is not idle is raised at once, while an idle one needs the player's consent
    // first.
    if (!shown->isFree()) return sendNetMsg(request);
    // The player's id is part of the key, so one player's wish not to be asked again does not
    // silence the question for another on the same device.
    TipController::get().showConfirmWithNomoreHint(MainPlayData::get().playerId + IDLE_PET_KEY,
                                                   lang(text::RaiseIdlePetSkillAsk),
                                                   {_tab.openOwner(), [request] { sendNetMsg(request); }});
}

void NatureTalents::onAutoBuyClick() {
    const auto box = _ui.page.wtSkillUpGrade.skillState.has.levelArea.autoBuy;
    // The box has ticked itself already.
    if (!box->isSelected()) {
        _tab._autoBuy = false;
        return;
    }
    // The tick is taken back until operationLockView calls back, which then sets the flag and the
    // tick together. If the callback never comes, both stay off.
    box->setSelected(false);
    SettingController::get().operationLockView(SettingDefine::SafetyLockType::ShopBuy, [this] {
        _tab._autoBuy = true;
        _ui.page.wtSkillUpGrade.skillState.has.levelArea.autoBuy->setSelected(true);
    });
}

void NatureTalents::onTalentLevelUp(const Event::PetSkillChange& event) {
    const auto shown = pet();
    // The event may concern a pet other than the one shown.
    if (!shown || event.id != shown->getId()) return;
    // Experience and page are redrawn before the skill is looked up, so they are right even if the
    // pet no longer has it.
    refreshSkillExp();
    if (_tab._pageState == PetNatureView::SKILL_PAGE) refreshSkillPage();
    const auto skill = shown->getSkillById(event.sId);
    if (!skill) return;
    game().audio().playEffect("ui_jnsj");
    // A fractional gain in power is rounded up, so 12.3 is reported as 13.
    const auto gain = toInt<std::int64_t>(std::ceil(static_cast<double>(skill->getFight() - skill->getPreFight())));
    std::int64_t playerGain = gain;
    // Both sides start with the full gain and are then cut by the kind of skill. For a gain of 40
    // from an attribute skill whose list for the player is empty, the tip gets 0 for the player
    // and 40 for the pet.
    std::int64_t petGain = gain;
    if (skill->getType() == TalentSkillPage::DESCRIBED_GENRE) playerGain = 0;
    if (skill->getType() == TalentSkillPage::ATTRIBUTE_GENRE) {
        if (skill->getAddAttrList().empty()) playerGain = 0;
        if (skill->getAddAttrToPetList().empty()) petGain = 0;
    }
    // The sound plays either way, but the tip needs the tab to be found among the open views.
    if (game().ui().findView<PetNatureView>()) TipController::get().petSkillUpSuccess(playerGain, petGain);
}

void NatureTalents::onReincarnationClick() {
    TipController::get().showConfirm("提示", _skillPage.getRebirthText() + "，" + lang(text::GoRebirthAsk),
                                     {_tab.openOwner(), [] { PetController::get().openPetReincarnationView(); }}, {},
                                     {.sureText = "前往转生"});
}

// ---- The panel's markers.

void NatureTalents::onRefreshPetSkillExpRedPoint() {
    const PetController& control = PetController::get();
    const bool hasFreeDraws = control.isPetExpPoolViewShowRed();
    UIUtil::setRedDocVisible(_ui.skillPanel.btnMoreExp, hasFreeDraws);
    // The two markers never show together: free draws take precedence over the multiplier.
    _ui.skillPanel.btnMoreExp.crit->setVisible(!hasFreeDraws && control.isPetExpPoolViewMultipleView());
}

void NatureTalents::onRefreshPetSkillManual() {
    // Both buttons open the same manual, so they share one marker state.
    const bool canTake = PetController::get().isPetSkillManualViewRedPoint();
    UIUtil::setRedDocVisible(_ui.skillPanel.btnSkillDic, canTake);
    UIUtil::setRedDocVisible(_ui.page.wtSkillUpGrade.skillState.none.btnManualPic, canTake);
}
