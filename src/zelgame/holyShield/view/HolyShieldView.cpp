/*
 * Draws everything from the model according to two fields, the chosen shield and the page.
 * chooseShield and choosePage set them, and showShield then redraws the activation panel or the
 * page they call for. The step buttons only check the cost and pass a request to the controller;
 * the redraw comes later, with Event::UpdataShieldInfo. Changes of the bag redraw as well, because
 * costs and red dots depend on what is held.
 */
#include "zelgame/holyShield/view/HolyShieldView.h"

#include <fmt/format.h>

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "texts/holyShield.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/holyShield/HolyShieldController.h"
#include "zelgame/holyShield/view/ShieldLooks.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int LEVEL_UP_TITLE_EFFECT = 70243;

/// Where each star starts from.
constexpr engine::Vec2 STAR_SPRINGS[] = {{20, 0}, {20, 0}, {0, 20}, {-20, 0}, {-20, 0}};
constexpr double STAR_SWING_SECONDS = 0.2;
constexpr double STAR_SETTLE_SECONDS = 0.1;

HolyShieldModel& shields() {
    return HolyShieldController::getModel();
}

std::string shieldLevelText(int level) {
    return std::to_string(level) + "级";
}

// Hiding the panel when there is no cost keeps the figures of an earlier shield or step from
// staying on screen.
void showCost(const layout::ItemCostPanel& panel, const std::optional<ItemCost>& cost) {
    panel->setVisible(cost.has_value());
    if (cost) cost->show(panel);
}

}  // namespace

void HolyShieldView::bindAllEvents() {
    using Requests = HolyShieldController;
    bindEvent(_ui.btn_close_master, &HolyShieldView::close);
    bindEvent(_ui.pgvShield, zel::ItemAdd, &HolyShieldView::onShieldAdd);
    bindEvent(_ui.btnNature, [this] { choosePage(HolyShieldDefine::LevelPage); });
    bindEvent(_ui.btnSkill, [this] { choosePage(HolyShieldDefine::StarPage); });
    bindEvent(_ui.btnHelp,
              [this] { TipController::get().showHelp(lang(text::HolyShieldHelp), _ui.btnHelp->getDerivedPosition()); });
    // Cost and shield are read at the tap, not when the event is bound, so the check fits the
    // present choice and bag.
    bindEvent(_ui.wtActivate.btnActivate,
              [this] { request(shields().getActiveCost(_chooseIndex), &Requests::reqAegisActivate); });
    bindEvent(_ui.wtUpgrade.btnUpGrade,
              [this] { request(shields().getLevelCost(_chooseIndex), &Requests::reqAegisUpgrade); });
    // Asks for the same cost as the upgrade button: getLevelCost turns to the break row when a
    // break is due, and only then is this button shown.
    bindEvent(_ui.wtUpgrade.btnBreak,
              [this] { request(shields().getLevelCost(_chooseIndex), &Requests::reqAegisBreak); });
    bindEvent(_ui.wtUpStar.btnUpGradeStar,
              [this] { request(shields().getStarCost(_chooseIndex), &Requests::reqAegisStar); });
}

void HolyShieldView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&HolyShieldView::onBagRefresh);
    addGlobalEventHandler(&HolyShieldView::onShieldChange);
}

void HolyShieldView::active(int shieldId, int page) {
    const int count = HolyShieldModel::getShieldCount();
    // Any page other than the star page opens the level page.
    _showType = page == HolyShieldDefine::StarPage ? page : HolyShieldDefine::LevelPage;
    _ui.pgvShield->setItemCount(count);
    // An id outside the list falls back to the first shield.
    chooseShield(shieldId >= 1 && shieldId <= count ? shieldId : 1);
}

void HolyShieldView::onShieldAdd(const zel::ItemEvent& event) {
    const layout::HolyShield::ShieldItem item{event.item};
    // The list counts from 0 and shield ids from 1.
    const int id = event.index + 1;
    const auto shield = shields().getShieldInfoById(id);
    item.spIcon->setState(event.index);
    item.spIcon->setGrayEnabled(!shield);
    item.imgSelect->setVisible(id == _chooseIndex);
    item.imgLock->setVisible(!shield);
    item.labLevel->setVisible(static_cast<bool>(shield));
    item.spbStar->setVisible(static_cast<bool>(shield));
    if (shield) {
        item.labLevel->setText(shieldLevelText(shield->level));
        item.spbStar->setValue(shield->star);
    }
    // An inactive shield can only pass the first test and an active one only the other two, so one
    // dot serves for every kind of step.
    const bool canGrow =
        shields().isShieldCanActive(id) || shields().isShieldCanUpStar(id) || shields().isShieldCanUpLevel(id);
    UIUtil::setRedDocVisible(event.item, canGrow);
    bindEvent(event.item, [this, id] {
        // A tap on the shield already chosen is ignored, so its stars do not spring again.
        if (id != _chooseIndex) chooseShield(id);
    });
}

void HolyShieldView::chooseShield(int id) {
    // Must come first, since the list items and showShield read it to know which shield is chosen.
    // The page is left as it was.
    _chooseIndex = id;
    _ui.pgvShield->updateVisitItems();
    _ui.labName->setState(id - 1);
    ShieldLooks::showModel(_ui.wtModel, id);
    showShield();
    springStars();
}

void HolyShieldView::choosePage(int page) {
    _showType = page;
    showShield();
}

void HolyShieldView::springStars() {
    using namespace engine::action;
    for (int position = 1; position <= HolyShieldDefine::MaxStar; ++position) {
        const auto& star = nth(_ui.wtStar, position);
        // A star may still be moving from an earlier choice. It is stopped and put back in its
        // place before the position is read, or a point in mid-flight would be taken for its home.
        star->stopAllActions();
        star->resetAlignment();
        const engine::Vec2 home = star->getPosition();
        const engine::Vec2 spring = nth(STAR_SPRINGS, position);
        star->setPosition(home + spring);
        star->setAlpha(0);
        // The first star starts 20 to one side of its home, swings to 20 on the other side in 0.2
        // seconds and settles in 0.1.
        star->runAction(sequence({moveTo(STAR_SWING_SECONDS, home - spring), moveTo(STAR_SETTLE_SECONDS, home)}));
        // Runs beside the movement and takes the same 0.3 seconds in all.
        star->runAction(engine::action::fadeIn(STAR_SWING_SECONDS + STAR_SETTLE_SECONDS));
    }
}

void HolyShieldView::showShield() {
    const auto shield = shields().getShieldInfoById(_chooseIndex);
    const bool isActive = static_cast<bool>(shield);
    _ui.imgLock->setVisible(!isActive);
    _ui.wtLevel->setVisible(isActive);
    _ui.btnNature->setVisible(isActive);
    _ui.btnSkill->setVisible(isActive);
    _ui.wtActivate->setVisible(!isActive);
    _ui.wtUpgrade->setVisible(isActive && _showType == HolyShieldDefine::LevelPage);
    _ui.wtUpStar->setVisible(isActive && _showType == HolyShieldDefine::StarPage);
    for (int position = 1; position <= HolyShieldDefine::MaxStar; ++position) {
        nth(_ui.wtStar, position)->setVisible(isActive);
        // With three stars, positions 1 to 3 get state 0 and the other two state 1. Testing
        // isActive first keeps the missing record of an inactive shield from being read.
        nth(_ui.wtStar, position)->setState(isActive && position <= shield->star ? 0 : 1);
    }
    // Has to return here, as the lines below read the record.
    if (!isActive) return showActivation();
    _ui.wtLevel->setText(shieldLevelText(shield->level));
    showPage(*shield);
}

void HolyShieldView::showActivation() {
    const auto& panel = _ui.wtActivate;
    // The power shown with these attributes agrees with them, because the model counts an inactive
    // shield as level 1 without breaks or stars.
    showFullColumn(panel.wtCurrent, HolyShieldModel::getFirstAttr(_chooseIndex));
    showCost(panel.wtConsume, shields().getActiveCost(_chooseIndex));
    UIUtil::setRedDocVisible(panel.btnActivate, shields().isShieldCanActive(_chooseIndex));
}

void HolyShieldView::showPage(const HolyShieldRecord& shield) {
    const bool isLevelPage = _showType == HolyShieldDefine::LevelPage;
    _ui.btnNature->setSelected(isLevelPage);
    _ui.btnSkill->setSelected(!isLevelPage);
    UIUtil::setRedDocVisible(_ui.btnNature, shields().isShieldCanUpLevel(shield.id));
    UIUtil::setRedDocVisible(_ui.btnSkill, shields().isShieldCanUpStar(shield.id));
    isLevelPage ? showLevelPage(shield) : showStarPage(shield);
}

void HolyShieldView::showLevelPage(const HolyShieldRecord& shield) {
    const auto& page = _ui.wtUpgrade;
    const bool isFull = shield.level >= HolyShieldDefine::MaxLevel;
    // Never true at the highest level, so a full shield shows neither button.
    const bool isBreak = shields().isBreakDue(shield.id);
    page.wtNext->setVisible(!isFull);
    page.labFull->setVisible(isFull);
    page.btnUpGrade->setVisible(!isFull && !isBreak);
    page.btnBreak->setVisible(isBreak);
    showCost(page.wtConsume, shields().getLevelCost(shield.id));
    page.wtCurrent.labTitle->setText(isFull ? fmt::format("{}级属性", HolyShieldDefine::MaxLevel) : "当前属性");
    // The column for the next step is hidden by now, and there is no step left to mark with a red
    // dot.
    if (isFull) return showFullColumn(page.wtCurrent, shields().getTotalAddAttr(shield.id));

    showColumn(page.wtCurrent);
    showColumn(page.wtNext,
               isBreak ? ShieldStage{.breaks = shield.break_times + 1} : ShieldStage{.level = shield.level + 1});
    page.wtNext.labTitle->setText(isBreak ? lang(text::HolyShieldAfterBreak) : lang(text::HolyShieldNextLevel));
    UIUtil::setRedDocVisible(page.btnUpGrade, shields().isShieldCanUpLevel(shield.id));
    UIUtil::setRedDocVisible(page.btnBreak, shields().isShieldCanUpLevel(shield.id));
}

void HolyShieldView::showStarPage(const HolyShieldRecord& shield) {
    const auto& page = _ui.wtUpStar;
    const bool isFull = shield.star >= HolyShieldDefine::MaxStar;
    // The bonus below is that of the star to be gained: two stars show the bonus of the third. At
    // five there is no next one, so the present bonus is shown.
    const int shownStar = isFull ? HolyShieldDefine::MaxStar : shield.star + 1;
    page.wtNext->setVisible(!isFull);
    page.pbNextStar->setVisible(!isFull);
    page.imgNext->setVisible(!isFull);
    page.labFull->setVisible(isFull);
    page.btnUpGradeStar->setVisible(!isFull);
    showCost(page.wtConsume, shields().getStarCost(shield.id));
    page.pbCurrentStar->setValue(shield.star);
    page.pbNextStar->setValue(shownStar);
    page.simgName->setState(shield.id - 1);
    page.blabAddPer->setText("+" + ShieldLooks::percentText(HolyShieldModel::getStarBonus(shield.id, shownStar)));
    if (isFull) return showFullColumn(page.wtCurrent, shields().getTotalAddAttr(shield.id));

    showColumn(page.wtCurrent);
    showColumn(page.wtNext, ShieldStage{.star = shownStar});
    UIUtil::setRedDocVisible(page.btnUpGradeStar, shields().isShieldCanUpStar(shield.id));
}

// The present state is fetched even when a next one is drawn, since the arrows come from comparing
// the two.
void HolyShieldView::showColumn(const layout::HolyShieldColumn& column, const std::optional<ShieldStage>& next) {
    const bool isLevelPage = _showType == HolyShieldDefine::LevelPage;
    const ShieldStage stage = next.value_or(ShieldStage{});
    const auto current = shields().getTotalAddAttr(_chooseIndex);
    column.lvAttr->destroyAllChildren();
    int position = 0;
    for (const AttrEntry& attribute : shields().getTotalAddAttr(_chooseIndex, stage)) {
        // Both lists ascend by type, so the same position means the same attribute as long as the
        // two states have the same types.
        const auto before = findNth(current, ++position);
        // On the level page only attributes that are new or higher get the arrow; on the star page
        // all of the next column do. Without a next stage none does.
        const bool rises = next && (!isLevelPage || !before || attribute.value > before->value);
        const auto row = ShieldLooks::addAttrRow(column.lvAttr, attribute, isLevelPage);
        row.imgArrow->setVisible(rises);
        if (rises) row.labVaule->setTextColor("good");
    }
    column.powerNum->setText(UIUtil::toChangeFightShow(shields().getTotalAddFight(_chooseIndex, stage)));
}

void HolyShieldView::showFullColumn(const layout::HolyShieldColumn& column, const std::vector<AttrEntry>& attributes) {
    column.lvAttr->destroyAllChildren();
    for (const AttrEntry& attribute : attributes) ShieldLooks::addAttrRow(column.lvAttr, attribute, true);
    // This is the power of the present state, so the attributes passed in must belong to that
    // state too.
    column.powerNum->setText(shields().getTotalAddFight(_chooseIndex));
}

// Without a cost the shield has no such step and the tap does nothing. A cost that is not held
// stops here with a message and the item's tip, so no request goes out for it.
void HolyShieldView::request(const std::optional<ItemCost>& cost, void (HolyShieldController::*send)(int)) {
    if (!cost) return;
    if (cost->isHeld()) return (HolyShieldController::get().*send)(_chooseIndex);
    TipController::get().showMsgOnNode(cost->coloredName() + "不足");
    cost->showTip();
}

void HolyShieldView::onBagRefresh(const Event::BagRefresh& change) {
    // Spares the redraw for bag changes that cannot alter a cost or a red dot here.
    if (!HolyShieldModel::touchesMaterial(change)) return;
    _ui.pgvShield->updateVisitItems();
    showShield();
}

void HolyShieldView::onShieldChange(const Event::UpdataShieldInfo& change) {
    _ui.pgvShield->updateVisitItems();
    // An event without an id stands for all shields and so counts as the chosen one. A change to
    // another shield needs only the list refreshed.
    if (change.id.value_or(_chooseIndex) != _chooseIndex) return;
    showShield();
    // Activation also arrives as Level, and the test for a level above 1 keeps the effect from
    // playing at level 1. The type is tested first because after All the chosen shield may have no
    // record to read.
    if (change.type == HolyShieldDefine::Level && shields().getShieldInfoById(_chooseIndex)->level > 1) playLevelUp();
}

void HolyShieldView::playLevelUp() {
    // Relies on the model already holding the new level, as the gains are measured against the
    // level below it.
    const LevelUpGains gains{.attrs = shields().getLastLevelGains(_chooseIndex)};
    PetController::get().playLvupEffect(gains, getName(), LEVEL_UP_TITLE_EFFECT);
}
