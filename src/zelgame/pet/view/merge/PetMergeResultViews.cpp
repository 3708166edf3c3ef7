/*
 * Shows the outcome of a merge, with an optional opening show, and a small window of fate
 * attributes for a merge still in preview. PetMergeResults works out which skills are new and
 * which fate values to list, without touching widgets. The result view first fills the whole
 * panel, then may hide it and run doAction to doAction4 as a chain, each step started by the end
 * of the one before. The show moves, scales and fades the same widgets that the next opening uses,
 * so active calls settle before anything else.
 */
#include "zelgame/pet/view/merge/PetMergeResultViews.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/GameConsts.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Color.h"
#include "core/utils/Common.h"
#include "platform/base/Log.h"
#include "platform/engine/action/Action.h"
#include "schema/frame.h"
#include "schema/pet_tables.h"
#include "schema/skill.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/UIModels.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/tip/view/TipPlacement.h"

namespace {

using namespace AttributeConsts;

// The figure grows for 0.3 seconds, rests for 0.2 and settles for 0.5, so the panel appears about
// one second after the show begins.
constexpr double GROW_SECONDS = 0.3;
constexpr double GROWN_REST = 0.2;
constexpr double SETTLE_SECONDS = 0.5;
constexpr float GROWN_SCALE = 1.3F;
constexpr int FIRST_OPACITY = 50;
// The row values below are a base plus a step for each row, counted from 1. The first row starts
// 35 to the right of its place and the sixth 60.
constexpr float ROW_START_OFFSET = 30;
constexpr float ROW_STEP_OFFSET = 5;
constexpr double ROW_WAIT = 0.02;
constexpr double ROW_FADE = 0.05;
constexpr double ROW_MOVE = 0.15;
constexpr double ROW_STEP = 0.05;
constexpr double BADGE_WAIT = 0.6;
constexpr double BADGE_STEP = 0.08;
constexpr double BADGE_FADE = 0.2;
constexpr float RESULT_FIGURE_FEET = 45;
/// The window's own scales (the growth to 1.3) act on the holder.
constexpr float RESULT_FIGURE_SCALE = UIModels::WINDOW_FIGURE_SCALE;
constexpr int RESULT_SKILL_EFFECT = 70142;
constexpr float RESULT_SKILL_EFFECT_SCALE = 0.35F;

/// The fate attributes in the order in which they are listed.
constexpr std::array ALL_FATE_ATTR_TYPE{UPDATE_ATTACK,
                                        UPDATE_DEFENSE,
                                        UPDATE_MAX_HP,
                                        UPDATE_HIT,
                                        UPDATE_EVADE,
                                        UPDATE_CRITICAL,
                                        UPDATE_TENACITY,
                                        ICE_ACK,
                                        FIRE_ACK,
                                        THUNDER_ACK,
                                        POISON_ACK,
                                        ICE_DEF,
                                        FIRE_DEF,
                                        THUNDER_DEF,
                                        POISON_DEF,
                                        UPDATE_DEEPEN_DAMAGE,
                                        UPDATE_REDUCE_DAMAGE,
                                        UPDATE_CRITICAL_DAMAGE,
                                        UPDATE_CRITICAL_REDUCE};

// Holds a pet's star within 1 and the highest quality, so that colours, stars and table lookups
// get a usable value. A star of 0 becomes 1 and is logged.
int validQuality(int star) {
    const int quality = std::clamp(star, 1, Quality::MaxTypeNumber);
    if (quality != star) log_warn("a merged pet has the quality {}", star);
    return quality;
}

std::string upText(std::int64_t difference) {
    return "+" + std::to_string(difference);
}

}  // namespace

namespace PetMergeResults {

// Collects the talent skills that the pet did not have before, in descending colour. Skills of
// other types are left out.
std::vector<NewSkill> newSkills(const std::vector<PetSkillEntry>& merged, const PetSkillList& before) {
    std::vector<NewSkill> skills;
    for (const PetSkillEntry& entry : merged) {
        if (entry.type != PetConst::PetSkillType::TalentSkill) continue;
        // Only ids are compared, so a skill that merely changed its level does not count as new.
        if (std::ranges::any_of(before, [&](const PetSkill& skill) { return skill->getId() == entry.id; })) continue;
        const auto row = ConfigManager::getSkill(entry.id);
        if (!row) {
            log_warn("a merged pet has the unknown skill {}", entry.id);
            // Without its table row the skill has no colour to sort or draw by, so it is left out
            // and the rest are still shown.
            continue;
        }
        skills.push_back({entry.id, row->color, entry.level});
    }
    // The comparison also holds for equal colours, so it is not a strict ordering and must not be
    // handed to std::sort.
    Common::bubbleSort(skills, [](const NewSkill& a, const NewSkill& b) { return a.colour >= b.colour; });
    return skills;
}

// Walks the fixed list of types, not the preview, so the order is stable and a type outside that
// list never shows. Values of zero or less are dropped. The gain may be negative: 80 against the
// main pet's 100 gives -20, and the view decides whether to show it.
std::vector<FateRow> fateRows(const std::vector<AttrEntry>& preview, const PetInfoVo& main) {
    std::vector<FateRow> rows;
    for (const int type : ALL_FATE_ATTR_TYPE) {
        const std::int64_t value = PetLooks::getValueByType(preview, type);
        if (value > 0) rows.push_back({type, value, value - main.getFateByKey(type)});
    }
    return rows;
}

}  // namespace PetMergeResults

void PetMergeResultView::active(const PetMergeResult& result, bool isFastShow) {
    const PetRecord& pet = result.pet;
    const auto& ui = _ui.panel;
    const int quality = validQuality(pet.star);
    // The last show may have been cut short, so its actions are stopped and its widgets restored
    // before anything is filled or measured.
    settle();
    ui.figureHolder.figure->removeAllChildren();
    // A dress without an entry in the frame table gets no model, and the holder stays empty.
    if (conf(table::frame).find(pet.dress)) {
        const auto holder = ui.figureHolder.figure;
        UIModels::addModelInWidget(holder, pet.dress, {holder->getWidth() / 2, RESULT_FIGURE_FEET},
                                   RESULT_FIGURE_SCALE);
    }
    ui.labName->setText(PetConst::convertPetName(pet.name));
    UIUtil::setNameColorByStep(ui.labName, quality);
    ui.imgRebirth->setVisible(pet.reincarnation_count > 0);
    // The picture's states count from 0, so the first rebirth is state 0. The test keeps a pet
    // without rebirths from asking for state -1.
    if (pet.reincarnation_count > 0) ui.imgRebirth->setState(pet.reincarnation_count - 1);
    UIUtil::setStarImgByStep(ui.barStar, quality);
    showRows(result);
    updateSkillList(result);
    // These two flags outlive the call because showPanel runs once more at the end of the show,
    // when the result is no longer at hand.
    _hasAwards = !result.awards.empty();
    _hasRebirth = pet.reincarnation_count > 0;
    updateAwardList(result.awards);
    // Leaves the complete panel on screen, which is all that a fast show needs. Otherwise doAction
    // hides it again at once and brings it back step by step.
    showPanel();
    if (!isFastShow) doAction();
}

void PetMergeResultView::deactive() {
    _ui.panel.figureHolder.figure->removeAllChildren();
    _ui.panel.skills.lvSkills->clearItems();
    // Tells the rest of the game that the result was closed; this is fired after a fast show as
    // well as a full one.
    fireGlobalEvent(Event::PET_MERGE_RESULT_CLOSE{});
}

void PetMergeResultView::settle() {
    // A tap closes the window at any moment of its show, which leaves what it moved where the show had it.
    const auto& ui = _ui.panel;
    const auto holder = ui.figureHolder;
    // Actions are stopped before the values are put back, since one still running would go on to
    // overwrite them.
    holder->stopAllActions();
    holder->resetAlignment();
    holder.figure->stopAllActions();
    holder.figure->setScale(1);
    holder.figure->setAlpha(1);
    for (const auto& row : ui.rows.row) {
        for (const Ptr<zel::Widget> part :
             {Ptr<zel::Widget>(row.labName), Ptr<zel::Widget>(row.labValue), Ptr<zel::Widget>(row.labUp)}) {
            part->stopAllActions();
            part->resetAlignment();
            part->setAlpha(1);
        }
    }
}

void PetMergeResultView::showRows(const PetMergeResult& result) {
    const PetRecord& pet = result.pet;
    // Without a snapshot from before the merge, the gains are measured against a default one.
    const PetSnapshot before = result.before.value_or(PetSnapshot{});
    const auto& ui = _ui.panel;
    const std::int64_t fight = result.getAttribite(PET_FIGHT);
    ui.wtFight.labFight->setText(fight);
    const bool fightRose = fight > before.fight;
    ui.wtFight.imgFightUp->setVisible(fightRose);
    ui.wtFight.labFightUp->setVisible(fightRose);
    ui.wtFight.labFightUp->setText(upText(fight - before.fight));

    // Looked up by the clamped quality. If there is no row, the aptitude's highest value is given
    // as 0.
    const auto ceiling = ConfigManager::getPetColorAptiCfg(validQuality(pet.star));
    // Each pair is the text to show and the gain over the snapshot, in the order of the layout's
    // rows. An aptitude of 1200 with a ceiling of 1500 reads "1200(最高1500)".
    const std::array<std::pair<std::string, std::int64_t>, 6> rows{{
        {std::to_string(pet.level), pet.level - before.level},
        {fmt::format("{}(最高{})", pet.apti, ceiling ? ceiling->apti_max : 0), pet.apti - before.aptitude},
        {fmt::format("{}({})", pet.intimacy, PetLooks::getIntimacyDes(pet.intimacy)), pet.intimacy - before.intimacy},
        {std::to_string(result.getAttribite(UPDATE_ATTACK)), result.getAttribite(UPDATE_ATTACK) - before.attack},
        {std::to_string(result.getAttribite(UPDATE_DEFENSE)), result.getAttribite(UPDATE_DEFENSE) - before.defense},
        {std::to_string(result.getAttribite(UPDATE_MAX_HP)), result.getAttribite(UPDATE_MAX_HP) - before.life},
    }};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = ui.rows.row.at(i);
        row.labValue->setText(rows.at(i).first);
        row.labUp->setVisible(rows.at(i).second > 0);
        row.labUp->setText(upText(rows.at(i).second));
    }
    // Rows 1 and 2 are aptitude and intimacy in the array above. A change of its order has to be
    // followed here, or the wrong values get the colours.
    UIUtil::setNameColorByStep(ui.rows.row.at(1).labValue, PetLooks::getAptitudeLevel(pet.apti));
    UIUtil::setNameColorByStep(ui.rows.row.at(2).labValue, PetLooks::getIntimacyLevel(pet.intimacy));
}

void PetMergeResultView::updateSkillList(const PetMergeResult& result) {
    using Skill = layout::PetFuseresult::Panel::Skills::Skill;
    const auto& ui = _ui.panel.skills;
    ui.lvSkills->clearItems();
    // Without a snapshot the list of earlier skills is empty, so each known talent of the merged
    // pet counts as new.
    const auto skills =
        PetMergeResults::newSkills(result.pet.skills, result.before ? result.before->skillList : PetSkillList());
    for (const auto& skill : skills) {
        const auto cell = ui.lvSkills->addItem<Skill>();
        cell.imgQuality->setState(std::clamp(skill.colour, 0, Quality::MaxTypeNumber - 1));
        UIUtil::setStarImgByStep(cell.barStar, skill.colour);
        UIUtil::addEffect(cell, RESULT_SKILL_EFFECT, {.scale = RESULT_SKILL_EFFECT_SCALE, .order = -1});
        PetController::showPetSkillInNode(cell.icon, skill.id, skill.level);
        cell.labLevel->setText(skill.level);
    }
    // Exactly one of the two shows: the list, or the notice that no skill was gained.
    ui.lvSkills->setVisible(!skills.empty());
    ui.labNoSkill->setVisible(skills.empty());
}

void PetMergeResultView::updateAwardList(const std::vector<RewardRecord>& awards) {
    const auto cells = AwardCells::show(_ui.panel.awards.cells, awards);
    _ui.panel.awards->setVisible(!awards.empty());
}

// Starts the show: everything in the panel is hidden but the figure's holder, which is set in the
// middle.
void PetMergeResultView::doAction() {
    const auto& ui = _ui.panel;
    for (const auto& child : ui->getChildren()) child->setVisible(false);
    const auto holder = ui.figureHolder;
    // Must be read before the holder is moved, as doAction3 brings it back here. It is the right
    // place only because settle restored the holder beforehand.
    _figurePlace = holder->getPosition();
    holder->setVisible(true);
    holder->setPosition(ui->getWidth() / 2, ui->getHeight() / 2);
    doAction2();
}

// Grows the figure from nothing to 1.3 times its size while it fades in, then lets it rest a
// moment. The scale acts on the inner figure and the later move on its holder, so the two do not
// get in each other's way.
void PetMergeResultView::doAction2() {
    using namespace engine::action;
    const auto figure = _ui.panel.figureHolder.figure;
    figure->setScale(0);
    figure->setAlpha(static_cast<float>(FIRST_OPACITY) / engine::OPAQUE);
    figure->runAction(sequence({spawn({scaleTo(GROW_SECONDS, GROWN_SCALE), engine::action::fadeIn(GROW_SECONDS)}),
                                delay(GROWN_REST), call({whileOpen(), [this] { doAction3(); }})}));
}

void PetMergeResultView::doAction3() {
    using namespace engine::action;
    const auto holder = _ui.panel.figureHolder;
    holder.figure->runAction(scaleTo(SETTLE_SECONDS, 1));
    // The figure shrinks to its normal size over the same half second as this move. The next step
    // hangs on the move alone.
    holder->runAction(sequence({moveTo(SETTLE_SECONDS, _figurePlace), call({whileOpen(), [this] { doAction4(); }})}));
}

void PetMergeResultView::doAction4() {
    // The panel has to be visible again before its rows are animated, since they fade in through
    // alpha and not through visibility.
    showPanel();
    startOpenAction();
}

void PetMergeResultView::showPanel() {
    const auto& ui = _ui.panel;
    // Shows all parts without distinction, so the two optional ones must be set after the loop, or
    // an empty award box and a rebirth mark without rebirths would appear.
    for (const auto& child : ui->getChildren()) child->setVisible(true);
    ui.awards->setVisible(_hasAwards);
    ui.imgRebirth->setVisible(_hasRebirth);
}

void PetMergeResultView::startOpenAction() {
    using namespace engine::action;
    const auto& rows = _ui.panel.rows.row;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Counted from 1, so later rows take longer: the first fades in over 0.1 seconds and moves
        // for 0.2, a sixth takes 0.35 and 0.45. They start together and arrive one after another.
        const double r = static_cast<double>(i + 1);
        for (const Ptr<zel::Widget> part :
             {Ptr<zel::Widget>(rows.at(i).labName), Ptr<zel::Widget>(rows.at(i).labValue)}) {
            // The final place is read before the label is shifted, because the move has to end
            // there. A label left shifted by an earlier show would drift further each time, which
            // settle prevents.
            const engine::Vec2 place = part->getPosition();
            part->setAlpha(0);
            part->setPosition(place + engine::Vec2{ROW_START_OFFSET + ROW_STEP_OFFSET * static_cast<float>(r), 0});
            part->runAction(sequence({delay(ROW_WAIT), spawn({engine::action::fadeIn(ROW_FADE + ROW_STEP * r),
                                                              moveTo(ROW_MOVE + ROW_STEP * r, place)})}));
        }
        const auto badge = rows.at(i).labUp;
        // Only the alpha changes here, so a badge that showRows hid for want of a gain stays
        // hidden. The first appears after 0.68 seconds, the sixth after 1.08.
        badge->setAlpha(0);
        badge->runAction(sequence({delay(BADGE_WAIT + BADGE_STEP * r), engine::action::fadeIn(BADGE_FADE)}));
    }
}

void PetFateAttrView::active(const PetRecord& preview, const Pet& main) {
    refreshPgvAttr(preview, main);
}

void PetFateAttrView::standUnder(engine::Rect button) {
    placeUnder(*_ui.panel, button);
}

void PetFateAttrView::refreshPgvAttr(const PetRecord& preview, const Pet& main) {
    using Row = layout::PetFuseFateAttribute::Panel::Row;
    const auto& ui = _ui.panel;
    ui.lvAttrs->clearItems();
    // Without a main pet there is nothing to compare with, so no rows are made and the empty
    // notice shows, even if the preview has fate values.
    const auto rows =
        main ? PetMergeResults::fateRows(preview.fate_attr, *main) : std::vector<PetMergeResults::FateRow>();
    for (const auto& fate : rows) {
        const auto row = ui.lvAttrs->addItem<Row>();
        const auto display = AttributeConsts::Attr(fate.type);
        row.labName->setText(getAttrDes(fate.type));
        row.labValue->setText(fate.value);
        // An attribute without a fate colour of its own keeps the colours of the row's layout.
        if (display && !display->fateColor.empty()) {
            const engine::Color colour = Color::parseStr(display->fateColor);
            row.labName->setTextColor(colour);
            row.labValue->setTextColor(colour);
        }
        // A gain of zero or less is hidden, so a fate value lower than the main pet's shows only
        // the value itself.
        row.labGain->setVisible(fate.gain > 0);
        row.labGain->setText("+" + std::to_string(fate.gain));
    }
    ui.lvAttrs->setVisible(!rows.empty());
    ui.labEmpty->setVisible(rows.empty());
}
