/*
 * Draws the achievement page in one pass from the account's achieved stage, targetAwakenLv. active
 * hands that stage to the pet list, to the column for what it gives and to the column for what the
 * next one gives, and then counts the pets that have reached the next stage. Both columns go
 * through linesOf, which turns a table row into lines, and showLines, which fits them to the rows
 * of the layout.
 */
#include "zelgame/pet/view/awaken/PetAwakenAchivementView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/pet_growth.h"
#include "texts/common.h"
#include "texts/pet_awaken.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/topics/AwakenRules.h"
#include "zelgame/pet/view/awaken/AwakenLooks.h"

namespace {

using AwakenRules::LEVELS_PER_STAGE;
using AwakenRules::LineTag;

struct Line {
    std::string text;
    LineTag tag = LineTag::None;
};

Ptr<const PetAwakenTargetRow> targetRow(int stage) {
    // The table is keyed by awakening level and not by stage: stage 2 is found under 2 *
    // LEVELS_PER_STAGE. Stage 0 is not looked up and gives null.
    return stage > 0 ? conf(table::pet_awaken_target_cfg).find(stage * LEVELS_PER_STAGE) : nullptr;
}

/// The character's lines, then the pets', each compared with the same kind of the row before when there is one.
std::vector<Line> linesOf(Ptr<const PetAwakenTargetRow> row, Ptr<const PetAwakenTargetRow> before, bool compare) {
    std::vector<Line> lines;
    if (!row) return lines;
    const auto add = [&](const std::vector<AttrEntry>& list, const std::vector<AttrEntry>& current, bool forPets) {
        for (const AttrEntry& entry : list) {
            lines.push_back({AwakenRules::attrLine(forPets, entry),
                             compare ? AwakenRules::compareWithCurrent(entry, current) : LineTag::None});
        }
    };
    // Takes the place of a missing earlier row: at achieved stage 0 the next stage's entries are
    // compared with an empty list.
    const std::vector<AttrEntry> none;
    add(row->attr_list, before ? before->attr_list : none, false);
    add(row->battle_attr_list, before ? before->battle_attr_list : none, true);
    return lines;
}

template <class Rows>
void showLines(const Rows& rows, const std::vector<Line>& lines) {
    // The layout has a fixed number of rows. Lines past it are dropped with a warning, and rows
    // past the lines are hidden: 3 lines on 5 rows hide the last 2.
    if (lines.size() > rows.size()) log_warn("the achievement view shows {} lines of {}", rows.size(), lines.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows.at(i)->setVisible(i < lines.size());
        if (i < lines.size()) rows.at(i).labText->setText(lines.at(i).text);
    }
}

}  // namespace

void PetAwakenAchivementView::bindAllEvents() {
    bindEvent(_ui.btn_close, [this] { close(); });
}

void PetAwakenAchivementView::active() {
    const int achieved = static_cast<int>(MainPlayData::get().targetAwakenLv);
    showPets(achieved);
    showCurrent(achieved);
    showNext(achieved);
    const int reaching = AwakenRules::countReaching(PetController::getModel().getFightAndCombinePet(), achieved + 1);
    _ui.labProgress->setText(lang(text::AwakenProgressTitle, AwakenRules::colouredStageName(achieved + 1), reaching));
}

void PetAwakenAchivementView::showPets(int achieved) {
    _ui.lvPets->clearItems();
    for (const Pet& pet : PetController::getModel().getFightAndCombinePet()) {
        const auto cell = _ui.lvPets->addItem<layout::PetAwakingChainEffect::PetCell>();
        PetLooks::showQualityLook(*pet, {.name = cell.labName, .head = cell.head});
        // A stage above LAST_STAGE_PICTURE shows the last picture.
        cell.imgStage->setState(std::clamp(AwakenRules::stageOf(pet->awakenLv), 0, AwakenLooks::LAST_STAGE_PICTURE));
        cell.labLevel->setText(lang(text::StepN, AwakenRules::levelInStage(pet->awakenLv)));
        const auto progress = AwakenRules::cellProgress(pet->awakenLv, achieved);
        cell.bar->setValue(progress.bar, LEVELS_PER_STAGE);
        cell.labBar->setText(fmt::format("{}/{}", progress.label, LEVELS_PER_STAGE));
    }
}

void PetAwakenAchivementView::showCurrent(int achieved) {
    const auto& column = _ui.current;
    column.labTitle->setText(lang(text::AwakenAchievementTitle, AwakenRules::colouredStageName(achieved)) + "(当前)");
    // Without comparison every tag is None, so this column sets no New or Up marks.
    const auto lines = linesOf(targetRow(achieved), nullptr, false);
    showLines(column.line, lines);
    column.labNone->setVisible(lines.empty());
}

void PetAwakenAchivementView::showNext(int achieved) {
    const auto& column = _ui.next;
    // Once the last stage is achieved the title and the lines are empty, which hides all the rows:
    // with 5 stages, achieved 4 still has a next one and 5 has none.
    const bool hasNext = achieved < AwakenRules::achievementStageCount();
    column.labTitle->setText(hasNext ? lang(text::AwakenAchievementTitle, AwakenRules::colouredStageName(achieved + 1))
                                     : std::string());
    const auto lines = hasNext ? linesOf(targetRow(achieved + 1), targetRow(achieved), true) : std::vector<Line>();
    showLines(column.line, lines);
    // Rows past the lines are hidden already, so their marks may stay as they are.
    for (std::size_t i = 0; i < column.line.size() && i < lines.size(); ++i) {
        column.line.at(i).imgNew->setVisible(lines.at(i).tag == LineTag::New);
        column.line.at(i).imgUp->setVisible(lines.at(i).tag == LineTag::Up);
    }
}
