// The main player on open ground in the field, with others to be placed in or out of its view.
#pragma once

#include <gmock/gmock.h>

#include "core/base/EventBus.h"
#include "protocol/BattleProtocol.h"
#include "protocol/MapProtocol.h"
#include "support/InWorld.h"
#include "zelgame/scene/MainPlayerEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"

class InField : public InWorld {
protected:
    using Vec2 = engine::Vec2;

    static constexpr Vec2 OPEN_GROUND{3400, 2000};
    static constexpr Vec2 OUT_OF_VIEW{1200, 2300};
    static constexpr int BOSS_TID = 2088;

    InField() { startAt(FIELD, OPEN_GROUND); }

    void placeHero(Vec2 point) {
        hero().getVo()->setPosition(point);
        step();
    }
    void giveHeroAMount() {
        hero().getVo()->setRide(10001);
        advance(1s);
    }

    /// A completion that counts its calls.
    Callback<> counting(int& calls) {
        return {_owner, [&calls] { ++calls; }};
    }
    template <class E>
    void count(int& calls) {
        EventBus::get().addEventListener<E>(&_owner, [&calls] { ++calls; });
    }
    /// Steps until the test holds, and answers the seconds that took.
    double timeUntil(const std::function<bool()>& isDone) {
        double seconds = -FRAME;
        advanceUntil([&] {
            seconds += FRAME;
            return isDone();
        });
        return seconds;
    }
    std::vector<int> skillsSent() const {
        std::vector<int> ids;
        for (const auto& packet : sent<CS_BATTLE_SKILL>()) ids.push_back(packet.skill_id);
        return ids;
    }

    Owner _owner;
};
