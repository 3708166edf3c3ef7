// Anything placed in the scene: wraps a value object, and owns a render object while it is in view.
#pragma once

#include <memory>
#include <string>

#include "core/base/TimerTable.h"
#include "core/base/TouchEvent.h"
#include "platform/base/Owner.h"
#include "platform/engine/math/Geometry.h"
#include "zelgame/scene/model/consts/ObjectConsts.h"

class EffectAnimationRo;
class ObjectVo;
class RenderObjectsComponent;
struct TempEffect;

namespace engine {
class Node;
}

/// Where a render object hangs. Only `parent` is always given.
struct SceneLayers {
    Ptr<engine::Node> parent{};
    Ptr<engine::Node> front{};
    Ptr<engine::Node> back{};
    Ptr<engine::Node> topMost{};
};

/// Made with `makeSceneObject` and ended with `destroy`. Whoever owns one frees it no earlier than the end of that
/// frame; all others hold a `Weak`.
class BaseSo : public Owner {
public:
    /// Seconds between two refreshes of the draw order.
    static constexpr double UpdateZOrderTime = 0.2;

    explicit BaseSo(Shared<ObjectVo> vo);
    BaseSo(const BaseSo&) = delete;
    BaseSo& operator=(const BaseSo&) = delete;
    virtual ~BaseSo();

    /// The second step of construction, where overrides work. An override begins with its base's.
    virtual void init() {}
    /// Ends the render object, the weak handles and all callbacks. A second call does nothing.
    void destroy();
    bool hasDestroy() const { return _isDestroyed; }

    virtual void createRenderObject(const SceneLayers& layers);
    virtual void destroyRenderObject();
    virtual void update(double dt);
    void updatePos();
    virtual void onTouch(const Event::TouchEvent&) {}

    Ptr<ObjectVo> getVo() const { return _vo; }
    /// Empty while the object is out of view.
    Ptr<RenderObjectsComponent> getRo() const;
    const std::string& getId() const;
    int getAoiID() const;
    engine::Vec2 getPosition() const;
    double getVolume() const;

    /// `None` once the value object has left the scene, as a dead body's has.
    ObjectType getObjType() const;
    virtual bool isMonsterType() const { return getObjType() == ObjectType::Monster; }
    virtual bool isMainPlayerType() const { return getObjType() == ObjectType::MainPlayer; }
    bool isPlayerType() const;
    /// A player's figure in a window.
    bool isPlayerShowInUI() const;
    bool isMainPetType() const;
    bool isPetType() const { return getObjType() == ObjectType::Pet; }
    bool isDynamicPetType() const;
    bool isNpcType() const { return getObjType() == ObjectType::Npc; }
    bool isExitType() const { return getObjType() == ObjectType::Exit; }
    bool isCollectType() const { return getObjType() == ObjectType::Collect; }
    bool isTouchMonsterType() const { return getObjType() == ObjectType::TouchMonster; }
    bool isThingType() const { return getObjType() == ObjectType::Thing; }
    bool isRobotType() const;
    bool isBossMonsterType() const;
    bool isJumpPointType() const { return getObjType() == ObjectType::JumpPoint; }
    bool isSceneEffectType() const { return getObjType() == ObjectType::SceneEffect; }
    bool isOtherType() const { return getObjType() == ObjectType::Others; }

    /// Remembered for render objects made later.
    void setVisible(bool visible);
    bool isVisible() const { return _isVisible; }
    /// With true, the object fades in over its next updates.
    void setNeedFadeIn(bool fadesIn);
    bool isFadingIn() const { return _isFadingIn; }
    void fadeOut(double seconds);
    void fadeIn(double seconds);
    void setChoosed(bool isChosen);
    /// Empty out of view.
    Weak<EffectAnimationRo> playTempEffect(int effectId, const TempEffect& how);

    void showDialogInTime(const std::string& text, double seconds);
    /// A count of 0 or less repeats for ever.
    void showDialogInTimeRepeat(const std::string& text, double showTime, double gapTime, int count);

    void addHitedEffectCount() { ++_hitedEffectCount; }
    void subHitedEffectCount();
    bool canShowHitedEffect() const;

    // The seconds over which the render object plays an action; 0 is the action's own length.
    virtual double getCurActionTotalTime() const { return 0; }
    virtual double getCurSkillAttackPlayTime() const { return 0; }
    virtual double getCurHorseActionTotalTime() const { return 0; }

    virtual bool getIsInSafeArea() const { return false; }
    virtual bool isFlyHorse() const { return false; }

    // Drawings for developers.
    void showBoundingBox();
    void showVolume(double radius);

protected:
    /// Runs while the render object is still there. An override ends with its base's.
    virtual void onDestroy() {}

    /// For a class that was made with a value object of that type.
    template <class Vo>
    Ptr<Vo> voAs() const {
        return static_cast<Vo*>(_vo.get());
    }

private:
    void stepFadeIn();

    Shared<ObjectVo> _vo;
    std::unique_ptr<RenderObjectsComponent> _ro;
    double _zOrderTime = 0;
    TimerId _dialogTimer = 0;
    int _hitedEffectCount = 0;
    bool _isVisible = true;
    bool _isFadingIn = false;
    bool _isEnding = false;
    bool _isDestroyed = false;
};

template <class T, class... Args>
Shared<T> makeSceneObject(Args&&... args) {
    Shared<T> object = makeShared<T>(std::forward<Args>(args)...);
    static_cast<BaseSo&>(*object).init();
    return object;
}
