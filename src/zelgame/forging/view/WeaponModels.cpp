/*
 * Keeps one figure slot per weapon level and shows one of them at a time, building a figure from
 * its configuration row the first time its level is asked for.
 */
#include "zelgame/forging/view/WeaponModels.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "platform/ui/Widget.h"
#include "schema/arms_model.h"
#include "schema/player_artifact_data.h"

int WeaponModels::modelIdOf(int showLevel) {
    const auto row = conf(table::player_artifact_data).find(showLevel);
    const auto arms = row ? ConfigManager::getArmsModel(row->artifactavatar) : nullptr;
    return arms ? arms->show_id : 0;
}

int WeaponModels::reachedLevel(int suitLevel) {
    // Suit level 0 gives 1, level 3 gives 2 and level 7 gives 3; the clamp holds negative levels
    // at 1 and high ones at the last slot.
    return std::clamp(floorDiv(suitLevel, 3) + 1, 1, ForgingConst::MaxWeaponLv);
}

void WeaponModels::show(Ptr<zel::Widget> holder, int showLevel, float scale) {
    for (int level = 1; ShownFigure & figure : _figures) {
        if (level == showLevel && !figure) {
            const auto row = conf(table::player_artifact_data).find(level);
            const auto arms = row ? ConfigManager::getArmsModel(row->artifactavatar) : nullptr;
            if (arms) {
                figure = ShownFigure::create(holder, FigureLook::of(*arms), {}, {});
                figure.node()->setScale(scale);
            }
        }
        // A slot stays empty when its level was not shown yet or has no configured model.
        if (const auto node = figure.node()) node->setVisible(level == showLevel);
        ++level;
    }
}

void WeaponModels::release() {
    for (ShownFigure& figure : _figures) figure.release();
}
