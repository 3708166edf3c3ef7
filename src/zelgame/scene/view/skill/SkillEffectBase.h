// A player of one kind of skill effect. It is built once, and may play one cast after another.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Callback.h"
#include "zelgame/scene/components/render_objects/base/BaseRo.h"
#include "zelgame/scene/components/render_objects/base/EffectAnimationRo.h"

class ActorSo;
class SceneSkillView;
struct SkillRow;

/// Valid only during the call that is given it.
struct SkillCast {
    const SkillRow& skill;
    ActorSo& caster;
    const std::vector<std::string>& targets;
    Ptr<ActorSo> firstTarget{};
    /// The point of a sing.
    std::optional<engine::Vec2> point{};
};

/// Its own node is the holder in the front effect layer. A play is done when all that it waits for has ended, which
/// is at once when `start` waits for nothing. An unknown effect is empty, and is left out.
class SkillEffectBase : public BaseRo {
public:
    using Effect = Shared<EffectAnimationRo>;

    explicit SkillEffectBase(SceneSkillView& view) : _view(view) {}
    ~SkillEffectBase() override;

    void play(const SkillCast& cast, Callback<> onDone);
    /// Takes the player out of the scene, to wait in a pool.
    virtual void reset();

    /// Where hits land on an actor that stands on the ground.
    static engine::Vec2 hitPointOf(const ActorSo& actor);
    /// The entry of a row's `effect` list at a position from 1.
    static int effectOf(const SkillRow& skill, int position, int fallback = 0);

protected:
    virtual void start(const SkillCast& cast) = 0;
    void onDestroy() override;

    SceneSkillView& view() const { return _view; }
    engine::Node& frontNode() const { return *getNode(); }
    engine::Node& backNode();
    /// Puts both holders into their layers.
    void standAt(engine::Vec2 point);

    /// Hidden until it plays.
    static Effect makeEffect(int effectId, engine::Node& parent, engine::Vec2 position = {}, float scale = 1);
    /// Plays once and hides; the play waits for it. With a delay, even of 0, it starts in a later frame.
    void playEffect(const Effect& effect, std::optional<double> delay = {});
    /// Plays once; the play does not wait for it.
    static void showEffect(const Effect& effect, bool repeats = false);

    /// Has the play wait for one more `release`, which may destroy the player.
    void hold() { ++_pending; }
    void release();

    void after(double seconds, Callback<> call);
    /// Has `update` called from the next frame on.
    void startUpdates();
    void stopUpdates() { _updates.dropCallbacks(); }
    virtual void update(double) {}

private:
    SceneSkillView& _view;
    Shared<engine::Node> _backNode;
    Callback<> _onDone;
    Owner _updates;
    int _pending = 0;
};
