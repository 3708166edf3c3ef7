#include "zelgame/scene/view/WindowModel.h"

#include "platform/engine/animation/DrawnBounds.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/model/vo/PlayerVo.h"
#include "zelgame/scene/scene_objects/PlayerSo.h"

namespace {

class WindowBody final : public WindowModel {
public:
    explicit WindowBody(int resId) : _body(makeRo<BodyRo>(resId)) {
        if (_body) _body->setParent(this);
    }

    void playInUI(int action, Directions direction, bool repeats, Callback<> onEnd, double delayFactor) override {
        if (!_body) return;
        // The scene may have left the shared animation at another speed.
        _body->resetTotalTime(static_cast<Actions>(action), DrawnDirection::of(direction).direction, delayFactor);
        _body->playInUI(static_cast<Actions>(action), direction, repeats, std::move(onEnd));
    }
    void holdFrame() override {
        if (_body) _body->pauseAction();
    }

private:
    void onDestroy() override { _body = nullptr; }

    Shared<BodyRo> _body;
};

class WindowPlayer final : public WindowModel {
public:
    explicit WindowPlayer(const PlayerLook& look) : _player(makeSceneObject<PlayerSo>(recordOf(look))) {
        _player->createRenderObject({.parent = this, .front = this});
    }
    ~WindowPlayer() override { _player->destroy(); }

    void playInUI(int action, Directions direction, bool repeats, Callback<> onEnd, double /*delayFactor*/) override {
        if (_player->hasDestroy()) return;
        _player->setDirState(direction, true);
        _player->playBodyPartStateAnimation(static_cast<Actions>(action), repeats, std::move(onEnd), true);
    }

private:
    static Shared<PlayerVo> recordOf(const PlayerLook& look) {
        constexpr int FULL_HEALTH = 100;
        const auto vo = makeShared<PlayerVo>(MapPlayerRecord{.id = "0",
                                                             .hp = FULL_HEALTH,
                                                             .max_hp = FULL_HEALTH,
                                                             .title_id = look.title_id,
                                                             .name = "",
                                                             .dress = look.dress,
                                                             .weapon = look.weapon,
                                                             .ride = look.ride,
                                                             .wing = look.wing,
                                                             .ride_status = static_cast<int>(MountStates::Up),
                                                             .guild_id = "0"},
                                             true);
        return vo;
    }

    void onDestroy() override { _player->destroy(); }

    Shared<PlayerSo> _player;
};

}  // namespace

void WindowModel::fitAt(engine::Vec2 place, const engine::Rect& room, float mostScale) {
    _room = Room{place, room, mostScale};
    _fittedBounds = {};
    setUpdateEnabled(true);
    refit();
}

void WindowModel::update(double /*seconds*/) {
    refit();
}

void WindowModel::drawTree(engine::Renderer& renderer, const engine::DrawState& own,
                           const engine::DrawState& forChildren) {
    // Drawn before it fits, a figure would flash at the scene's size.
    if (_room && _fittedBounds.isEmpty()) return;
    Node::drawTree(renderer, own, forChildren);
}

void WindowModel::refit() {
    if (!_room || !engine::hasLoadedPictures(*this)) return;
    const engine::Rect bounds = engine::drawnBounds(*this);
    if (bounds.isEmpty() || bounds == _fittedBounds) return;
    _fittedBounds = bounds;
    const engine::Fit fit = engine::fitAt(bounds, _room->place, _room->area, _room->mostScale);
    setScale(fit.scale);
    setPosition(fit.position);
}

Shared<WindowModel> WindowModel::ofBody(int resId) {
    return makeShared<WindowBody>(resId);
}

Shared<WindowModel> WindowModel::ofPlayer(const PlayerLook& look) {
    return makeShared<WindowPlayer>(look);
}
