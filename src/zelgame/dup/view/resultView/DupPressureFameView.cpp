/*
 * Lists the tower's fame titles and compares the one held with the one selected. active() builds
 * the list order and the first selection, and the list then makes its cells through onFameAdd().
 * Touching a title not yet held goes through select(), which redraws the marks and the details.
 * Positions count from 1 and index _titleList, while title ids index the table, so the two must
 * not be mixed. Titles are taken as ranked by id: holding one counts as holding all lower ones.
 */
#include "zelgame/dup/view/resultView/DupPressureFameView.h"

#include <array>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/IconPaths.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "schema/dup_stress2_config.h"
#include "schema/title.h"
#include "texts/dupView.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupPressureVo.h"
#include "zelgame/dup/view/resultView/FameTitles.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"

namespace {

constexpr int SHOWN_ATTRIBUTES = 3;

Ptr<const SuffixTitleRow> titleRow(int id) {
    return ConfigManager::getFameTitleData(id);
}

// Returns the highest id and not the number of rows: ids 1, 2 and 4 give 4. An empty table gives
// 0.
int titleCount() {
    int count = 0;
    for (const SuffixTitleRow& row : ConfigManager::getFameTitleData()) count = std::max(count, row.id);
    return count;
}

// A missing row, or a row with fewer than k attributes, counts as 0, so the differences can still
// be worked out.
std::int64_t attributeValue(Ptr<const SuffixTitleRow> row, int k) {
    const auto entry = row ? findNth(row->attr, k) : nullptr;
    return entry ? entry->value : 0;
}

}  // namespace

int DupPressureFameView::heldId() {
    return MainPlayData::get().getFameTitleId();
}

void DupPressureFameView::bindAllEvents() {
    bindEvent(_ui.wt9.btnClose, &DupPressureFameView::close);
    bindEvent(_ui.wt9.wt8.imgBossTower, &DupPressureFameView::goToTower);
    bindEvent(_ui.wt9.lvFame, zel::ItemAdd, &DupPressureFameView::onFameAdd);
}

void DupPressureFameView::active() {
    const int count = titleCount();
    // The check on count keeps an empty table from passing as a full set, since a held id of 0
    // would satisfy 0 >= 0.
    const bool holdsAll = count > 0 && heldId() >= count;
    _titleList = FameTitles::listOrder(heldId(), count);
    // With every title held the last position is selected; otherwise the first one in the list is.
    _selectIndex = holdsAll ? count : 1;
    auto& details = _ui.wt9.wt8;
    // These parts describe a next title, so they hide when there is none. They differ in type and
    // are converted to a common pointer for the loop.
    for (const Ptr<zel::Widget> widget : {Ptr<zel::Widget>(details.labMissing), Ptr<zel::Widget>(details.imgArrow),
                                          Ptr<zel::Widget>(details.wtNext), Ptr<zel::Widget>(details.labNeed)}) {
        widget->setVisible(!holdsAll);
    }
    // The cells read _titleList and _selectIndex as they are made, so both are set before this
    // reset.
    _ui.wt9.lvFame->reset(countOf(_titleList));
    _ui.wt9.lvFame->jumpToChildByIndex(0);
    showDetails();
}

void DupPressureFameView::onFameAdd(const zel::ItemEvent& event) {
    const layout::BossTowerJingHoFame::Wt9::WtFame cell{event.item};
    // The list counts its items from 0 and positions count from 1, so item 0 is position 1.
    const int position = event.index + 1;
    const int id = nth(_titleList, position);
    const auto row = titleRow(id);
    cell.imgSelect->setVisible(position == _selectIndex);
    cell.imgFame->setPictureName(IconPaths::getFameTitleUrl(id));
    cell.labHeld->setVisible(id <= heldId());
    cell.labMission->setText(lang(text::FameNeedsFloor, row ? row->mission : 0));
    bindEvent(event.item, [this, position, id] {
        // With title 3 held, titles 1 to 3 ignore a touch and title 4 can be selected.
        if (id > heldId()) select(position);
    });
}

void DupPressureFameView::select(int position) {
    _selectIndex = position;
    // The cells are redrawn so that the mark moves from the old position to the new one.
    _ui.wt9.lvFame->reset();
    showDetails();
}

void DupPressureFameView::showDetails() {
    const auto current = titleRow(heldId());
    const auto selectedId = findNth(_titleList, _selectIndex);
    const auto selected = selectedId ? titleRow(*selectedId) : nullptr;
    const auto tower = DupMainController::getModel().getDupVoAs<DupPressureVo>(DupDefine::PressureType);
    const auto passed = tower ? ConfigManager::getPressureConfig(tower->getPassDupId()) : nullptr;
    // Takes both the floor of the held title and the index of the last passed stage, each 0 when
    // unknown.
    const int reached = FameTitles::floorsReached(current ? current->mission : 0, passed ? passed->index : 0);
    auto& details = _ui.wt9.wt8;
    if (selected) {
        // The missing floors are the title's floor less the floor reached: 50 needed and 42
        // reached leaves 8.
        details.labMissing->setText(lang(text::FloorsToNextFame, selected->name, selected->mission - reached));
        details.labNeed->setText(lang(text::NextFameRequirement, selected->mission));
    }

    auto& cur = details.wtCur;
    // A title the table does not know shows no picture.
    const bool showsTitle = heldId() != 0 && current;
    cur.imgFame->setVisible(showsTitle);
    if (showsTitle) cur.imgFame->setPictureName(IconPaths::getFameTitleUrl(heldId()));
    const std::array curLines{cur.rlabAttr1, cur.rlabAttr2, cur.rlabAttr3};
    for (int k = 1; k <= SHOWN_ATTRIBUTES; ++k) {
        const auto entry = current ? findNth(current->attr, k) : nullptr;
        // An attribute the title lacks gets an empty text, which also clears what an earlier title
        // left in that line.
        nth(curLines, k)
            ->setText(entry ? fmt::format("<font color='#eacfaf'>{}：</font><font color='#ffffff'>{}</font>",
                                          AttributeConsts::getAttrDes(entry->type), entry->value)
                            : std::string());
    }
    const std::int64_t currentPower = current ? FameTitles::powerOf(current->attr) : 0;
    const std::int64_t nextPower = selected ? FameTitles::powerOf(selected->attr) : 0;
    cur.labPower->setText(fmt::format("战力 {}", currentPower));

    auto& next = details.wtNext;
    if (selectedId) next.imgFame->setPictureName(IconPaths::getFameTitleUrl(*selectedId));
    const std::array nextLines{next.labAttr1, next.labAttr2, next.labAttr3};
    for (int k = 1; k <= SHOWN_ATTRIBUTES; ++k) {
        const std::int64_t value = attributeValue(selected, k);
        // Attributes are compared by place: 300 in the selected title against 200 in the same
        // place of the current one reads "300 (+100)". Both rows must therefore list their
        // attributes in the same order.
        nth(nextLines, k)->setText(fmt::format("{} (+{})", value, value - attributeValue(current, k)));
    }
    next.labPower->setText(fmt::format("战力 {} (+{})", nextPower, nextPower - currentPower));
}

void DupPressureFameView::goToTower() {
    UI& ui = game().ui();
    if (ui.isOpened("NatureView") && ui.findView("CharacterView")) ui.close("CharacterView");
    close();
    // An already open tower page is kept, and this window has merely closed above it.
    if (!ui.isOpened("DupPressureView")) DupMainController::get().openEnter(DupDefine::PressureType);
}
