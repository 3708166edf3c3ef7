// The fixture of the tests of players, pets and map objects: the player stands on open ground in the field.
#pragma once

#include "platform/base/Numbers.h"
#include "support/InWorld.h"
#include "zelgame/scene/components/render_objects/HpBarRo.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"

class AmongCreatures : public InWorld {
protected:
    AmongCreatures() { startAt(FIELD, MEADOW); }

    static SceneModel& model() { return world().sceneModel(); }
    static engine::Vec2 near(float x, float y) { return hero().getPosition() + engine::Vec2(x, y); }
    static const TitleElements& plateOf(const BaseSo& so) { return FigureUtil::titleOf(so)->getElements(); }

    /// 0 when there is no such part.
    static int modelOf(const BaseSo& so, Parts id) {
        const auto part = so.getRo()->getParts(id);
        return part ? part->asModel()->getRealConfigId() : 0;
    }

    static void place(const ActorSo& so, engine::Vec2 point) {
        so.getVo()->setPosition(point);
        so.getVo()->updateAoiPos();
    }

    /// On the screen, at the height of a figure's chest.
    void tapOn(const BaseSo& so) { tapMap(so.getPosition() + engine::Vec2(0, 40)); }
};
