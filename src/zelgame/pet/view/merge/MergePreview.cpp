/*
 * Draws the expected result of a merge: seven figures compared with the main pet's, and a paged
 * grid of skills. showSkills computes the skill list and sizes the grid, fillSkillCell draws one
 * cell from that list, and refreshDots lights the dot of the page in view. The list and the
 * selected index are shared by these methods, so a change of either has to be followed by a redraw
 * of the cells.
 */
#include "zelgame/pet/view/merge/MergePreview.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/ui/Events.h"
#include "platform/ui/Picturebox.h"
#include "texts/pet_merge.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/topics/PetLooks.h"

namespace {

using namespace AttributeConsts;

constexpr int SKILLS_A_PAGE = 10;
/// From the middle of one page dot to the next.
constexpr float DOT_SPACING = 24;
/// The quality frames of a skill cell, from green up.
constexpr int SKILL_FRAMES = 5;
constexpr int NEW_SKILL_EFFECT = 70142;
constexpr float NEW_SKILL_EFFECT_SCALE = 0.35F;

}  // namespace

void MergePreview::refreshMergedAttrs(const std::optional<PetRecord>& record, const PetPair& pair) {
    const auto& preview = _ui.preview;
    const bool shows = record && pair.main && pair.sub;
    preview->setVisible(shows);
    _ui.labPreviewHint->setVisible(!shows);
    if (!shows) {
        // The case of both boxes empty is tested first, so the next two each name the one box
        // still empty. The last text is reached only when both pets are chosen and the record has
        // not come.
        const char* hint = !pair.main && !pair.sub ? "选择主美人和副美人后可预览"
                           : !pair.main            ? "选择主美人后可预览"
                           : !pair.sub             ? "选择副美人后可预览"
                                                   : "加载中···";
        return _ui.labPreviewHint->setText(hint);
    }
    const PetRecord& merged = *record;
    const PetInfoVo& main = *pair.main;
    const auto slots = PetMergeAdvice::xinfaSlotsOf(merged.star, merged.reincarnation_count);
    // Each pair is the merged value and the main pet's present one, in the order of the layout's
    // rows. The slots must stay last, because the loop below recognises them by that place.
    const std::array<std::pair<std::int64_t, std::int64_t>, 7> rows{{
        {merged.level, main.getLevel()},
        {merged.apti, main.getAptitude()},
        {merged.intimacy, main.getIntimacy()},
        {PetLooks::getValueByType(merged.attr_list, UPDATE_ATTACK), main.getAttack()},
        {PetLooks::getValueByType(merged.attr_list, UPDATE_DEFENSE), main.getDefense()},
        {PetLooks::getValueByType(merged.attr_list, UPDATE_MAX_HP), main.getLife()},
        {slots.count, main.getOpenedXFSlotCount()},
    }};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = preview.attrs.attr.at(i);
        const auto [value, before] = rows.at(i);
        const bool isSlots = i + 1 == rows.size();
        row.labValue->setText(std::to_string(value) +
                              (isSlots && slots.isByRebirth ? lang(text::MergeRebirthSlots) : ""));
        // Only a rise is shown: a merged level of 60 against 55 gives "+5". For an equal or lower
        // value the text is still set, but its label is hidden.
        row.labUp->setVisible(value > before);
        row.labUp->setText("+" + std::to_string(value - before));
    }
}

void MergePreview::showSkills(const PetPair& pair) {
    // Both pets must be set, as they are dereferenced unchecked. The list and selection are
    // replaced before the grid is reset, since fillSkillCell reads them.
    _skillList = MergedSkills::setSkillMerge(*pair.main, *pair.sub);
    _selectedSkill.reset();
    // Rounds up to whole pages, with at least one: 0 or 10 skills give one page, 11 give (11 + 9)
    // / 10 = 2.
    const int pages = std::max(1, (static_cast<int>(_skillList.size()) + SKILLS_A_PAGE - 1) / SKILLS_A_PAGE);
    // The grid gets full pages of cells, so 11 skills make 20 cells and the last 9 are left blank
    // by fillSkillCell.
    _ui.preview.gdSkills->reset(pages * SKILLS_A_PAGE);
    _ui.preview.gdSkills->jumpToChildByIndex(0);
    _ui.preview.dots->removeAllChildren();
    _ui.preview.dots->setVisible(pages > 1);
    _dots.clear();
    const Ptr<zel::Widget> row = _ui.preview.dots;
    const engine::Vec2 middle{row->getWidth() / 2, row->getHeight() / 2};
    // A single page gets no dots at all, which also leaves refreshDots nothing to do.
    for (int page = 0; page < pages && pages > 1; ++page) {
        const auto dot = row->createChild<zel::Picturebox>(fmt::format("dot{}", page));
        dot->setPictureName("page_dot_off.png");
        // Centres the dots on the row: three pages stand at -24, 0 and 24 from the middle, two
        // pages at -12 and 12.
        const float fromMiddle = static_cast<float>(page) - static_cast<float>(pages - 1) / 2;
        dot->setPosition({middle.x + fromMiddle * DOT_SPACING, middle.y});
        _dots.push_back(dot.get());
    }
    refreshDots();
}

void MergePreview::refreshDots() {
    // The first visible index gives the page, so index 10 is page 1, counted from 0.
    const int current = _ui.preview.gdSkills->getBeginIndex() / SKILLS_A_PAGE;
    for (int page = 0; page < static_cast<int>(_dots.size()); ++page) {
        // The dots are held weakly, because the row widget is their parent; one that is gone is
        // passed over.
        if (const Ptr<zel::Picturebox> dot = _dots.at(page))
            dot->setPictureName(page == current ? "page_dot_on.png" : "page_dot_off.png");
    }
}

bool MergePreview::fillSkillCell(const zel::ItemEvent& event) {
    const layout::PetFuse::Preview::SkillCell cell{event.item};
    const int index = event.index;
    const bool exists = index < static_cast<int>(_skillList.size());
    // Shows or hides all parts of the cell at once. This has to come before the marks below, which
    // then hide themselves again where they do not apply.
    for (const auto& part : event.item->getChildren()) part->setVisible(exists);
    if (!exists) return false;
    const MergedSkill& entry = _skillList.at(index);
    const int colour = entry.skill->getColor();
    // Frames count from 0 and colours from 1. Colour 1 takes frame 0 and colour 5 frame 4, and
    // anything outside is held to the nearest frame.
    cell.imgQuality->setState(std::clamp(colour - 1, 0, SKILL_FRAMES - 1));
    PetController::showPetSkillInNode(cell.icon, entry.skill->getId(), entry.skill->getLevel());
    cell.labLevel->setText(entry.skill->getLevel());
    cell.imgNew->setVisible(entry.isNew);
    cell.imgTear->setVisible(entry.canDecompose == true);
    cell.imgMask->setVisible(entry.isMasked());
    // With nothing selected the optional is empty and equals no index, so no cell is marked.
    cell.imgSelect->setVisible(_selectedSkill == index);
    // Behind the icon, so that the skill stays readable.
    if (entry.isNew)
        UIUtil::addEffect(cell, NEW_SKILL_EFFECT, {.scale = NEW_SKILL_EFFECT_SCALE, .order = -1});
    else
        UIUtil::removeEffect(cell, NEW_SKILL_EFFECT);
    return true;
}

void MergePreview::select(std::optional<int> index) {
    _selectedSkill = index;
    // The mark is drawn only in fillSkillCell, so the cells in view must be filled again for the
    // change to show.
    _ui.preview.gdSkills->updateVisitItems();
}
