#include "zelgame/scene/view/WindowModel.h"

#include <algorithm>
#include <limits>

#include "platform/engine/animation/DrawnBounds.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/model/consts/RenderObjectConsts.h"
#include "zelgame/scene/model/vo/PlayerVo.h"
#include "zelgame/scene/scene_objects/PlayerSo.h"

namespace {

/// A title drawn in a window, where no name stands between it and the figure, keeps this far over the wings' tips.
constexpr float TITLE_OVER_WINGS = 6;

/// What a node of the tree draws, in the space of the tree's root.
engine::Rect boundsInRoot(const engine::Node& node, const engine::Node& root) {
    engine::Affine toRoot = node.getNodeToParentTransform();
    for (const engine::Node* parent = node.getParent().get(); parent && parent != &root;
         parent = parent->getParent().get())
        toRoot = parent->getNodeToParentTransform() * toRoot;
    return toRoot.apply(engine::drawnBounds(node));
}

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
    /// On the map a name stands under the title, over the wings; in a window the title takes the name's place, and
    /// the tips of raised wings would reach it.
    void arrangeParts() override {
        const auto parts = _player->getRo();
        if (!parts) return;
        const auto title = parts->getPartsNode(Parts::Title);
        if (!title) return;
        const engine::Rect plate = boundsInRoot(*title, *this);
        float wingsTop = std::numeric_limits<float>::lowest();
        for (const Parts wing : {Parts::WingLeft, Parts::WingRight}) {
            if (const auto node = parts->getPartsNode(wing)) {
                if (const engine::Rect drawn = boundsInRoot(*node, *this); !drawn.isEmpty())
                    wingsTop = std::max(wingsTop, drawn.top());
            }
        }
        const float lift = wingsTop + TITLE_OVER_WINGS - plate.y;
        if (plate.isEmpty() || lift <= 0) return;
        title->setPositionY(title->getPositionY() + lift);
    }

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

void WindowModel::fitInto(const engine::Rect& room, float mostScale) {
    _room = Room{std::nullopt, room, mostScale};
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
    arrangeParts();
    // By what it draws, not by the soft shadow round its feet, which would leave it small and high in its room.
    const engine::Rect bounds = engine::drawnBounds(*this, engine::FrameMeasure::VISIBLE);
    if (bounds.isEmpty() || bounds == _fittedBounds) return;
    _fittedBounds = bounds;
    const engine::Fit fit = _room->place ? engine::fitAt(bounds, *_room->place, _room->area, _room->mostScale)
                                         : engine::fitInto(bounds, _room->area, _room->mostScale);
    setScale(fit.scale);
    setPosition(fit.position);
}

Shared<WindowModel> WindowModel::ofBody(int resId) {
    return makeShared<WindowBody>(resId);
}

Shared<WindowModel> WindowModel::ofPlayer(const PlayerLook& look) {
    return makeShared<WindowPlayer>(look);
}
