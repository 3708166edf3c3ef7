/*
 * Fills the window that reports a figure just gained or strengthened. The record handed to active
 * is stored first, because the name, figure and attribute steps all read the type and level from
 * it, while the table row found for it supplies what they draw. Showing the window plays a sound
 * and starts a turning light; closing it stops the light and removes the figure.
 */
#include "zelgame/changeAppearance/view/ChangeAppearanceLvUpView.h"

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "schema/figure_level.h"
#include "texts/common.h"
#include "zelgame/changeAppearance/ChangeAppearanceController.h"
#include "zelgame/changeAppearance/model/ChangeAppearanceModel.h"
#include "zelgame/changeAppearance/model/constData/ChangeAppearanceDefine.h"
#include "zelgame/global/AttributeConsts.h"

namespace {

constexpr double LIGHT_TURN_SECONDS = 5;
constexpr int TITLE_ACTIVATED = 0;
constexpr int TITLE_STRENGTHENED = 1;

}  // namespace

void ChangeAppearanceLvUpView::bindAllEvents() {
    bindEvent(_ui.Panel.close, &ChangeAppearanceLvUpView::close);
}

// The old figure and lines are cleared before the row is looked up, so a record without a table
// row doesn't leave the previous result standing.
void ChangeAppearanceLvUpView::active(bool isNew, ActFigureRecord record) {
    _isNew = isNew;
    _record = record;
    _ui.Panel.titleIcon->setState(isNew ? TITLE_ACTIVATED : TITLE_STRENGTHENED);
    removeFigure();
    _result.clearLines();
    const auto row = ChangeAppearanceController::getModel().findActModel(record.type, record.figure_id);
    if (!row) return;
    showName(*row);
    showFigure(*row);
    showAttributes(*row);
}

void ChangeAppearanceLvUpView::onShow() {
    View::onShow();
    Audio::get().playEffect(Audio::CONSUME_LV_UP);
    _result.startLight(LIGHT_TURN_SECONDS);
}

void ChangeAppearanceLvUpView::deactive() {
    _result.stopLight();
    removeFigure();
}

void ChangeAppearanceLvUpView::showName(const AppearanceRow& row) {
    const bool isWeapon = _record.type == ChangeAppearanceDefine::MOUNT_TYPE::TYPE_SB;
    const std::string picture = (isWeapon ? "icons/trump/" : "icons/mounts/") + row.art_name + ".png";
    // A look with a time limit (type_time above 0) is shown without a level.
    _result.showName(picture, row.type_time > 0 ? std::nullopt : std::optional(_record.stren_lv));
}

void ChangeAppearanceLvUpView::removeFigure() {
    _ui.Panel.result.bg.showBody->destroyAllChildren();
}

void ChangeAppearanceLvUpView::showFigure(const AppearanceRow& row) {
    const auto holder = _ui.Panel.result.bg.showBody;
    // Wings are built from two pieces, each with its own id and offset; the other kinds are a
    // single effect.
    if (_record.type == ChangeAppearanceDefine::MOUNT_TYPE::TYPE_XY) {
        UIUtil::addWingEffect(holder, row.look.showId, row.look.middleId, row.showOffset, row.look.middleOffset);
    } else {
        UIUtil::addEffectRo(holder, row.res_id, {.offset = row.showOffset});
    }
}

void ChangeAppearanceLvUpView::showAttributes(const AppearanceRow& row) {
    const auto current = row.level(_record.stren_lv);
    const auto previous = row.level(_record.stren_lv - 1);
    // A rise needs both a strengthening and a row for the level below. Reaching level 3 with a
    // combatnum of 500 after 420 at level 2 shows a rise of 80.
    const bool compares = !_isNew && previous;
    // A level without a row shows a power of 0 and adds neither attributes nor notes.
    if (!current) return _result.showPower(0, std::nullopt);
    _result.showPower(current->combatnum,
                      compares ? std::optional(current->combatnum - previous->combatnum) : std::nullopt);
    for (std::size_t index = 0; index < current->attr.size(); ++index) {
        const FigureAttribute& attr = current->attr.at(index);
        const bool isPercent = ChangeAppearanceDefine::isPercentKind(attr.type);
        const std::string name =
            (isPercent && row.is_pet == 0 ? lang(text::WordPet) : "") + AttributeConsts::getAttrDes(attr.type);
        std::optional<std::int64_t> rise;
        // Attributes of the two levels are paired by position, not by type, so both rows must list
        // them in the same order. A position that the lower level lacks counts from 0: a new
        // attribute of 30 shows a rise of 30.
        if (compares) rise = attr.value - (index < previous->attr.size() ? previous->attr.at(index).value : 0);
        _result.addLine(name, attr.value, rise, isPercent);
    }
    // Weapons end here, so the two limits below are shown for the other kinds only.
    if (_record.type == ChangeAppearanceDefine::MOUNT_TYPE::TYPE_SB) return;
    if (row.add_grow_dan > 0) _result.addNote("成长丹使用上限", fmt::format("+{}", row.add_grow_dan));
    if (row.add_apti_dan > 0) _result.addNote("资质丹使用上限", fmt::format("+{}", row.add_apti_dan));
}
