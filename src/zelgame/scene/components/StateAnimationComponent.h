// Plays an actor's body action and its mount's gait on its render objects, and again whenever it turns.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "platform/base/Callback.h"
#include "zelgame/scene/model/consts/RenderObjectConsts.h"
#include "zelgame/scene/model/consts/StateConsts.h"

class ActorSo;

/// Lives as long as its actor, and remembers the actions while that has no render objects.
class StateAnimationComponent : public Owner {
public:
    static constexpr std::array BodyParts{Parts::WingLeft, Parts::WingRight,  Parts::Body,
                                          Parts::Weapon,   Parts::SwordLight, Parts::Hair,
                                          Parts::SwimBody, Parts::ConvoyPet,  Parts::ShadowBody};
    static constexpr std::array MountParts{Parts::HorseBack, Parts::HorseFront};

    /// The actor's mover and direction must be there.
    explicit StateAnimationComponent(ActorSo& actor);

    /// The completion of a single play runs once, also after a turn; never without render objects.
    void playBodyPartStateAnimation(Actions action, bool repeats = true, Callback<> onEnd = {}, bool force = false);
    void playMountPartStateAnimation(bool isMoving);
    void replayAnimation(bool force = false);
    void onCreateRo();
    void playPartsAnimation(Actions action, bool repeats, std::span<const Parts> ids, Callback<> onEnd = {},
                            bool force = false);

    Actions getBodyAction() const { return _bodyAction; }

private:
    void onMoveChanged();
    void onDirectionChanged() { replayAnimation(); }
    void followBodyOrder();

    ActorSo& _actor;
    Actions _bodyAction = Actions::None;
    bool _bodyRepeats = false;
    Actions _mountAction = Actions::None;
    std::optional<bool> _wasMoving;
};
