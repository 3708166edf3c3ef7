// Shows the buffs on an actor, and has each do to the actor what its kind does.
#pragma once

#include <map>

#include "zelgame/scene/components/render_objects/base/EffectAnimationRo.h"

class ActorSo;
struct BuffDataRow;

/// Anyone but the main player shows one buff at a time.
class BuffRo : public BaseRo {
public:
    explicit BuffRo(BaseSo& owner);
    ~BuffRo() override;

    /// Starts the buff afresh when it is there already. The end is a server time. False for a buff without a row.
    bool addBuffEffect(int buffId, double endTime = 0);
    void removeBuffEffect(int buffId);
    /// Plays an opening effect once; with an effect id of 0 it only calls back. False for a buff without a row.
    bool addPreEffect(int buffId, int effectId, int alignment, Callback<> onEnd = {});

    /// The lasting effect of a buff; empty when none shows.
    Ptr<EffectAnimationRo> getEffect(int buffId) const;
    void rePosAllEffect();
    void replayAllBuffEffect();
    /// 1 is the top of the owner and 2 its middle; all else is its feet.
    engine::Vec2 getPosWithAlign(int alignment) const;

    void setParent(Ptr<engine::Node> parent, std::optional<int> zOrder = {}) override;
    void setVisible(bool visible) override;

private:
    void onDestroy() override;
    Ptr<ActorSo> actor() const;
    Ptr<engine::Node> layerOf(const BuffDataRow& row) const;
    void addLastingEffect(int buffId, const BuffDataRow& row);
    void applySpecialEffect(int buffId, const BuffDataRow& row, double endTime);
    void undoSpecialEffect(const BuffDataRow& row);
    void setControl(int control, bool isOn);
    void showBuffText(int buffId) const;

    Shared<engine::Node> _backNode;
    std::map<int, Shared<EffectAnimationRo>> _effectList;
    std::map<int, Shared<EffectAnimationRo>> _preEffectList;
};
