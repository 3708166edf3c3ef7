/*
 * Fills the attribute list and the fight value for the selected row, and builds the panel of
 * totals when `btnCheck` is tapped. updateAttr() reads either the levels of an activity look or
 * the step tables, then has the action area refreshed, so the two change together. Percentage
 * attributes get a line template of their own throughout. showTotal() works independently of the
 * selected row: it starts from what the player has reached in this kind and adds the owned looks.
 */
#include "zelgame/changeAppearance/view/AppearanceAttributes.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/utils/Lang.h"
#include "schema/figure_level.h"
#include "schema/mount_step.h"
#include "schema/player_artifact_data.h"
#include "texts/common.h"
#include "texts/mount.h"
#include "zelgame/changeAppearance/ChangeAppearanceController.h"
#include "zelgame/changeAppearance/model/ChangeAppearanceModel.h"
#include "zelgame/changeAppearance/model/constData/ChangeAppearanceDefine.h"
#include "zelgame/changeAppearance/view/ChangeAppearanceView.h"
#include "zelgame/common/StepUpResult.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/mount/MountController.h"
#include "zelgame/mount/model/vo/mountVo.h"

namespace {

namespace Define = ChangeAppearanceDefine;
namespace Kind = ChangeAppearanceDefine::MOUNT_TYPE;
using NatureList = layout::Transform::WtNature;
using TotalList = layout::Transform::WtTips;

/// A line of the total panel, and how far the panel grows with it.
constexpr float TOTAL_LINE_HEIGHT = 46;
constexpr float TOTAL_PANEL_PADDING = 60;
/// The prefix of a percentage attribute that counts for the pet.
constexpr int PET_TARGET = 1;

// One line of the total panel while it is being summed. `target` keeps percentages of one type
// apart when they count for different receivers.
struct TotalEntry {
    int type = 0;
    std::int64_t value = 0;
    int target = 0;
};

int targetOf(const AppearanceRow& row) {
    return row.is_pet == 0 ? PET_TARGET : 0;
}

// Percentage kinds are stored in hundredths of a percent, so 250 stands for 2.5 percent; the
// others are shown as plain integers.
std::string valueText(int type, std::int64_t value) {
    return Define::isPercentKind(type) ? percentText(value) : std::to_string(value);
}

}  // namespace

// The page is passed as the owner of the subscription, because this class is not an Owner itself.
void AppearanceAttributes::bind() {
    _page.ui().wtCenter.btnCheck->subscribeEvent(zel::Clicked, {_page, [this] { showTotal(); }});
}

// Depends on the page's kind alone, so it needs a call when the kind changes, not on each
// selection. The total of TYPE_ZQ carries the name of the mount tab in place of the kind's name.
void AppearanceAttributes::setTitles() {
    const int kind = _page.kind();
    const int name = Define::kindNameText(kind);
    _page.ui().wtNature.lb_title->setText(lang(name) + lang(text::WordAttributes));
    const int totalName = kind == Kind::TYPE_ZQ ? text::MountTabName : name;
    _page.ui().wtTips.wtCheckTotal.labTitle->setText(lang(totalName) + lang(text::WordTotalAttributes));
}

// The list is filled for `index`, but the action area reads the page's own selection. The page's
// selected index must therefore be set before this call, as showBodyByIndex() does.
void AppearanceAttributes::updateAttr(int index) {
    _page.isActList() ? updateHuanhuaAttr(index) : updateStepAttr(index);
    _page.actions().refreshRightGetWayShow();
}

void AppearanceAttributes::updateHuanhuaAttr(int index) {
    const auto row = findNth(_page.shownList(), index);
    const auto& ui = _page.ui();
    ui.wtNature.lvAttr->clearItems();
    // The sign of a rise is hidden before the early return, so that a missing row does not keep
    // the one of the previous look.
    ui.wtFight.imgUp->setVisible(false);
    ui.wtFight.TotalFightPowerUp->setVisible(false);
    if (!row) return;
    const auto owned = ChangeAppearanceController::getModel().getActFigureInfoByModelId(_page.kind(), row->modelId);
    // A look not owned is previewed at level 1. It gets no next level, so no rise is shown for it;
    // an owned look at its last level has none either.
    const auto current = row->level(owned ? owned->stren_lv : 1);
    const auto next = owned && current ? row->level(owned->stren_lv + 1) : nullptr;
    ui.wtFight.fight->setText(current ? current->combatnum : 0);
    // With a fight value of 1200 now and 1500 at the next level, the rise is 300 and both its
    // nodes show. A rise of 0 or less hides them.
    const std::int64_t rise = next ? next->combatnum - current->combatnum : 0;
    ui.wtFight.imgUp->setVisible(rise > 0);
    ui.wtFight.TotalFightPowerUp->setVisible(rise > 0);
    ui.wtFight.TotalFightPowerUp->setText(rise);
    if (!current) return;
    // Sorted as a copy, since the level entry is shared table data. The stable sort leaves
    // attributes of equal type in the table's order.
    auto attributes = current->attr;
    std::ranges::stable_sort(attributes, {}, &FigureAttribute::type);
    for (std::size_t position = 0; position < attributes.size(); ++position) {
        const FigureAttribute& attr = attributes.at(position);
        const std::int64_t increase =
            next && position < next->attr.size() ? next->attr.at(position).value - attr.value : 0;
        const bool isPercent = Define::isPercentKind(attr.type);
        // Generic, because the two line templates are different types with the same field names.
        const auto fill = [&](const auto& line) {
            const std::string prefix = isPercent && targetOf(*row) == PET_TARGET ? lang(text::WordPet) : "";
            line.attrName->setText(prefix + AttributeConsts::getAttrDes(attr.type));
            line.attrValue->setText(valueText(attr.type, attr.value));
            // Without a next level the column is blank. With one that adds nothing, it shows a
            // zero and the arrow stays hidden.
            line.nextAttValue->setText(next ? valueText(attr.type, increase) : "");
            line.attrArrow->setVisible(next && increase > 0);
        };
        isPercent ? fill(ui.wtNature.lvAttr->addItem<NatureList::AttItem2>())
                  : fill(ui.wtNature.lvAttr->addItem<NatureList::AttItem1>());
    }
    // The lines on raised pill limits below are for mounts and wings; the list of a weapon ends
    // here.
    if (_page.kind() == Kind::TYPE_SB) return;
    for (const auto& [bonus, nameText] : {std::pair(row->add_grow_dan, text::GrowPillLimitRaise),
                                          std::pair(row->add_apti_dan, text::AptiPillLimitRaise)}) {
        // A look that does not raise this limit gets no line for it.
        if (bonus <= 0) continue;
        const auto line = ui.wtNature.lvAttr->addItem<NatureList::AttItem2>();
        line.attrName->setText(lang(nameText));
        line.attrValue->setText(fmt::format("+{}", bonus));
        line.nextAttValue->setText("");
        line.attrArrow->setVisible(false);
    }
}

// Shows what the step at `index` gives, whether or not the player has reached it. If the table has
// no entry for it, the list stays empty and the fight value is 0.
void AppearanceAttributes::updateStepAttr(int index) {
    const auto& ui = _page.ui();
    const int kind = _page.kind();
    ui.wtNature.lvAttr->clearItems();
    ui.wtFight.imgUp->setVisible(false);
    ui.wtFight.TotalFightPowerUp->setVisible(false);
    std::vector<std::pair<int, std::int64_t>> attributes;
    std::int64_t fight = 0;
    if (kind == Kind::TYPE_SB) {
        if (const auto tier = conf(table::player_artifact_data).find(index)) {
            for (const FigureAttribute& attr : tier->artifact) attributes.emplace_back(attr.type, attr.value);
            fight = tier->combat;
        }
    } else if (const auto step = MountController::getMountConfig(kind, index)) {
        for (const MountStepAttr& attr : step->attr) attributes.emplace_back(attr.type, attr.value);
        // Each list holds an attribute type followed by its value; one with fewer than two numbers
        // is passed over. These lines come after the step's own attributes.
        for (const IntList& pair : step->pet_attr) {
            if (pair.values.size() >= 2) attributes.emplace_back(pair.values[0], pair.values[1]);
        }
        fight = step->combatnum;
    }
    ui.wtFight.fight->setText(fight);
    const std::string prefix = kind == Kind::TYPE_SB ? "" : lang(text::WordPet);
    for (const auto& [type, value] : attributes) {
        const bool isPercent = Define::isPercentKind(type);
        const auto fill = [&](const auto& line) {
            // A weapon's percentage has no prefix, and then no comma before its name either.
            const std::string name = AttributeConsts::getAttrDes(type);
            line.attrName->setText(isPercent && !prefix.empty() ? fmt::format("{},{}", prefix, name) : name);
            line.attrValue->setText(valueText(type, value));
            // Steps have no preview of the next one, so this column and the arrow are cleared on
            // every line.
            line.nextAttValue->setText("");
            line.attrArrow->setVisible(false);
        };
        isPercent ? fill(ui.wtNature.lvAttr->addItem<NatureList::AttItem2>())
                  : fill(ui.wtNature.lvAttr->addItem<NatureList::AttItem1>());
    }
}

// A figure's attribute joins the first entry of its type once, however many entries of that type there are.
void AppearanceAttributes::showTotal() {
    // Sums in three passes: the base of the kind, then the owned looks, then the percentages that
    // were put off in between.
    const int kind = _page.kind();
    const auto& tips = _page.ui().wtTips;
    std::vector<TotalEntry> entries;
    if (kind == Kind::TYPE_SB) {
        // The base is the tier the player has reached, not the one selected on the page.
        const auto tier = conf(table::player_artifact_data).find(ChangeAppearanceModel::getShowIndexByType(kind));
        if (tier) {
            for (const FigureAttribute& attr : tier->artifact)
                entries.push_back({attr.type, attr.value, attr.target_type});
        }
    } else if (const auto record = MountController::get().getInfoByType(kind)) {
        for (const MountAttr& attr : record->curPro) entries.push_back({attr.type, attr.value, 0});
    }
    // Percentages whose type already has an entry wait here until all looks have been walked,
    // because they are matched by type and target, while the walk finds entries by type alone.
    std::vector<TotalEntry> queued;
    const ChangeAppearanceModel& looks = ChangeAppearanceController::getModel();
    for (const auto& [modelId, owned] : looks.getActFigureInfo(kind)) {
        // A look that has run out adds nothing, though its record is still in the list.
        if (ChangeAppearanceModel::isRunOut(owned)) continue;
        const auto row = looks.findActModel(kind, modelId);
        const auto level = row ? row->level(owned.stren_lv) : nullptr;
        // Skips an owned look whose row or level is not in the tables.
        if (!level) continue;
        for (const FigureAttribute& attr : level->attr) {
            const auto first = std::ranges::find(entries, attr.type, &TotalEntry::type);
            if (first == entries.end()) {
                // The first look to bring a type opens its entry; later ones with that type are
                // added to it or queued.
                entries.push_back({attr.type, attr.value, attr.target_type});
            } else if (Define::isPercentKind(attr.type)) {
                queued.push_back({attr.type, attr.value, targetOf(*row)});
            } else {
                // Plain values are added by type alone, whatever their target.
                first->value += attr.value;
            }
        }
    }
    // Say the entries hold 100 of a type for target 0. A queued 50 for target 0 makes it 150, and
    // a queued 30 for target 1 opens an entry of its own. A further 20 for target 1 then finds
    // that new entry and makes it 50.
    for (const TotalEntry& entry : queued) {
        const auto same = std::ranges::find_if(
            entries, [&](const TotalEntry& held) { return held.type == entry.type && held.target == entry.target; });
        // The cast to void gives both branches the same type, as push_back() returns nothing.
        same == entries.end() ? entries.push_back(entry) : void(same->value += entry.value);
    }
    // Brings entries of one type next to each other; being stable, it keeps the base ahead of what
    // the looks added.
    std::ranges::stable_sort(entries, {}, &TotalEntry::type);
    tips.lvAddTotalAttr->clearItems();
    for (const TotalEntry& entry : entries) {
        const bool isPercent = Define::isPercentKind(entry.type);
        const std::string name = AttributeConsts::getAttrDes(entry.type);
        const auto fill = [&](const auto& line, const std::string& shown) {
            line.attrName->setText(shown);
            line.attrValue->setText(valueText(entry.type, entry.value));
        };
        if (isPercent) {
            // Weapons never get the pet prefix here, whatever the target of the entry.
            const bool forPet = kind != Kind::TYPE_SB && entry.target == PET_TARGET;
            fill(tips.lvAddTotalAttr->addItem<TotalList::AttItemSp>(), (forPet ? lang(text::WordPet) : "") + name);
        } else {
            fill(tips.lvAddTotalAttr->addItem<TotalList::AttItemCm>(), name);
        }
    }
    // The background grows with the lines: 5 entries give 5 * 46 + 60 = 290, and an empty total
    // leaves the padding of 60.
    tips.imgPanelBg->setHeight(static_cast<float>(entries.size()) * TOTAL_LINE_HEIGHT + TOTAL_PANEL_PADDING);
    _page.showPropPanel(tips);
}
