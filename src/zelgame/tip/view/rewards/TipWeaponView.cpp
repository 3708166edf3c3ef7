/*
 * Turns a suit level into a tier, shows that tier's picture, effect and fight power, and lists the
 * attributes that grew since the tier before. Both the gain in fight power and the rises come from
 * comparing two neighbouring rows of the artifact table.
 */
#include "zelgame/tip/view/rewards/TipWeaponView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ui/UIUtil.h"
#include "core/utils/Common.h"
#include "platform/base/Numbers.h"
#include "schema/player_artifact_data.h"
#include "zelgame/global/AttributeConsts.h"

namespace {

constexpr double LIGHT_TURN_SECONDS = 3;

bool isFlatWeaponAttr(int type) {
    using namespace AttributeConsts;
    return type == UPDATE_ATTACK || type == UPDATE_DEFENSE || type == UPDATE_MAX_HP;
}

}  // namespace

void TipWeaponView::active(int suitLevel) {
    // Clears the previous showing first, or a second call would stack another turn of the light
    // and another effect.
    deactive();
    // Level 7 gives 7 / 3 + 1 = 3; from level 15 on the tier stays at 6.
    const int tier = std::clamp(suitLevel / LEVELS_A_TIER + 1, 1, TIERS);
    const PlayerArtifactRow& row = *confById(table::player_artifact_data, tier);
    const auto previous = conf(table::player_artifact_data).find(tier - 1);
    _ui.light->runAction(engine::action::repeatForever(engine::action::rotateBy(LIGHT_TURN_SECONDS, 360)));
    _ui.imgName->setPictureName(fmt::format("icons/trump/divine{}.png", tier));
    _ui.labTier->setText(Common::stringInsert(Common::getChineseNum(tier).value() + "阶", "\n"));
    UIUtil::addEffect(_ui.showArea, row.artifactavatar);
    _ui.labFight->setText(row.combat);
    // With no row before this one, the whole fight power counts as the gain.
    _ui.labFightGain->setText(row.combat - (previous ? previous->combat : 0));
    showRises(row, previous);
}

void TipWeaponView::deactive() {
    _ui.light->stopAllActions();
    _ui.showArea->destroyAllChildren();
}

void TipWeaponView::showRises(const PlayerArtifactRow& tier, Ptr<const PlayerArtifactRow> previous) {
    for (const auto& line : _ui.attr) line->setVisible(false);
    std::size_t shown = 0;
    // Attributes are paired by their position, so neighbouring rows must list them in the same
    // order. Those that did not rise are skipped without leaving a gap, and the list ends when the
    // layout's lines run out.
    for (std::size_t i = 0; i < tier.artifact.size() && shown < _ui.attr.size(); ++i) {
        const FigureAttribute& attr = tier.artifact[i];
        const std::int64_t rise =
            attr.value - (previous && i < previous->artifact.size() ? previous->artifact[i].value : 0);
        if (rise <= 0) continue;
        // Given a previous tier, attributes other than attack, defence and maximum health are kept
        // in hundredths of a percent: 1250 means 12.5%.
        const auto textOf = [isFlat = !previous || isFlatWeaponAttr(attr.type)](std::int64_t value) {
            return isFlat ? std::to_string(value) : numberText(static_cast<double>(value) / 100) + "%";
        };
        const auto& line = _ui.attr.at(shown++);
        line->setVisible(true);
        line.labName->setText(AttributeConsts::getAttrDes(attr.type));
        line.labValue->setText(textOf(attr.value));
        line.labRise->setText(textOf(rise));
    }
}
