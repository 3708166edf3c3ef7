// One fighter of a turn-based pet battle: its drawing, moves, attacks and hurts, its title and its effects. Windows
// also show it as a standing pet figure, which needs no frame updates.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Timer.h"
#include "platform/base/Owner.h"
#include "platform/base/Ptr.h"
#include "platform/base/Signal.h"
#include "platform/ui/Widget.h"
#include "zelgame/petFight/view/fighter/FighterAnimation.h"
#include "zelgame/petFight/view/fighter/FighterEffects.h"
#include "zelgame/petFight/view/fighter/FighterMotion.h"
#include "zelgame/petFight/view/fighter/FighterTitle.h"

class PFBaseVo;

class PetObject : public Owner {
public:
    explicit PetObject(Shared<PFBaseVo> vo);
    PetObject(const PetObject&) = delete;
    PetObject& operator=(const PetObject&) = delete;
    ~PetObject();

    /// Builds the drawing under the widget, feet at its bottom middle until the first `updatePos`, and idles.
    void createRenderObject(Ptr<zel::Widget> parent);
    /// An empty text shows the fighter's name.
    void bindTitle(Ptr<zel::Widget> title, const std::string& text = {});
    /// One frame of movement, then `updatePos`.
    void update(double seconds);
    /// Puts the drawing and the title where the value object stands.
    void updatePos();

    void doMove(engine::Vec2 point, Callback<> onArrival);
    void doFastMove(engine::Vec2 point, Callback<> onArrival);
    /// There at once; the callback runs on the next frame.
    void doJump(engine::Vec2 point, Callback<> onArrival);
    /// The callback runs once, when the attack has played, or when a hurt in the middle of it has.
    void doAttack(Callback<> onDone, bool withSound = true);
    /// Nothing at all while the fighter is not drawn. A hit effect of 0 shows the common one.
    void doHurt(std::int64_t value, int hitEffect);
    void doIdle();
    /// Fades out, then leaves the field: its drawing, title and effects go.
    void doDie();

    void playEffect(int effectId);
    void addEffect(int effectId, int location);
    void removeEffect(int effectId);
    void removeAllEffect();

    void setVisible(bool visible);
    bool isVisible() const { return _isVisible; }
    bool isDrawn() const { return _animation.isDrawn(); }
    bool hasTitle() const { return _title.isBound(); }
    const Shared<PFBaseVo>& getVo() const { return _vo; }
    Ptr<zel::Widget> getHolder() const { return _holder.get(); }
    const FighterEffects& effects() const { return _effects; }

    /// Releases the drawing, the title, the effects and every pending wait.
    void destroy();

private:
    void listen();
    void rebuildBody();
    void onHpChange();
    void completeAttack();
    void completeHurt();
    void leaveAfterImage();
    void fall();
    void removeDrawing();
    void stopTimer(TimerId& timer);

    Shared<PFBaseVo> _vo;
    Weak<zel::Widget> _holder;
    FighterAnimation _animation;
    FighterTitle _title;
    FighterEffects _effects;
    FighterMotion _motion;
    std::vector<Connection> _listening;
    std::vector<Weak<engine::Node>> _afterImages;
    Callback<> _attackDone;
    bool _isAttackComplete = true;
    bool _isHurtComplete = true;
    TimerId _attackTimer{};
    TimerId _hurtTimer{};
    bool _isVisible = true;
    bool _isPlaced = false;
};
