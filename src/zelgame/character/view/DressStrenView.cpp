/*
 * Shows what a dress gained at its current level by comparing that level's step with the one
 * before it. `active` settles which dress is meant, finds its level, and fills the fight value,
 * the risen attributes, the name and the figure in turn. Missing table rows count as zero or empty
 * instead of stopping the display. The turning light runs from `active` until `deactive`, while
 * the figure is kept for the next showing.
 */
#include "zelgame/character/view/DressStrenView.h"

#include <fmt/format.h>

#include "core/ui/UIUtil.h"
#include "core/utils/Common.h"
#include "schema/dress.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/CharacterModel.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"

namespace {

using CharacterDefine::DressAttribute;
using CharacterDefine::DressStep;

constexpr double LIGHT_TURN_SECONDS = 3;
/// The names of plain attributes are spread, so that those of two characters line up with those of four.
constexpr const char* NAME_SPACING = "  ";

std::int64_t previousValueOf(Ptr<const DressStep> previous, int type) {
    if (!previous) return 0;
    for (const DressAttribute& attr : previous->attList) {
        if (attr.attrType == type) return attr.value1;
    }
    // An attribute that the previous step lacks counts as 0, so its whole value appears as the
    // rise.
    return 0;
}

}  // namespace

std::vector<DressRise> DressStrenView::risesOf(const DressStep& level, Ptr<const DressStep> previous) {
    std::vector<DressRise> rises;
    for (const DressAttribute& attr : level.attList) {
        const std::int64_t before = previousValueOf(previous, attr.attrType);
        // From 100 to 150 the entry holds 150 and a rise of 50; an attribute that stays at 100 or
        // drops is left out. Only `value1` is compared.
        if (before < attr.value1) rises.push_back({attr.attrType, attr.value1, attr.value1 - before});
    }
    return rises;
}

void DressStrenView::bindAllEvents() {
    bindEvent(_ui.btnClose, &DressStrenView::close);
}

// A level without rows shows no lines and a fight value of 0.
void DressStrenView::active(std::optional<int> dressID) {
    const int dressId = dressID.value_or(MainPlayData::get().dress);
    // Lines are added one by one, so those of the last showing must go first, and before the
    // return below, or they would remain for a player without a dress.
    _result.clearLines();
    if (dressId == 0) return;
    const auto owned = CharacterController::getModel().getDressLimitTimeByTid(dressId);
    // A dress that the model does not list is shown at level 1.
    const int level = owned ? owned->strength_lv : 1;
    const auto step = CharacterDefine::findDressStep(dressId, level);
    // At level 1 this asks for step 0. If the table has none, the full fight value and all
    // positive attributes count as gained.
    const auto previous = CharacterDefine::findDressStep(dressId, level - 1);
    const std::int64_t fight = step ? step->fight : 0;
    _result.showPower(fight, fight - (previous ? previous->fight : 0));
    if (step) {
        for (const DressRise& rise : risesOf(*step, previous)) {
            const bool isPercent = AttributeConsts::isSpecialAttr(rise.attrType);
            const std::string name = AttributeConsts::getAttrDes(rise.attrType);
            // Percentage attributes keep their names unspread, and the same flag tells the line
            // how to show its numbers.
            _result.addLine(isPercent ? name : Common::stringInsert(name, NAME_SPACING), rise.value1, rise.upValue,
                            isPercent);
        }
    }
    const auto dress = ConfigManager::getDress(dressId);
    // The number is padded to two digits: `name_res` 7 gives clothName_07.png.
    _result.showName(dress ? fmt::format("icons/cloth/clothName_{:02d}.png", dress->name_res) : "", level);
    _result.startLight(LIGHT_TURN_SECONDS);
    // Created on the first showing that has a dress and reused later; only the dress on it
    // changes.
    if (!_figure) _figure = UIUtil::createPlayerFigure(_ui.result.bg.showBody);
    _figure->updateFigure(dressId);
}

void DressStrenView::deactive() {
    _result.stopLight();
}
