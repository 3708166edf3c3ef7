// The effects on a fighter: one-off ones, the hit effect that each hurt shows again, and the lasting effects of its
// buffs, which stand at its top, middle or feet.
#pragma once

#include <map>

#include "platform/base/Ptr.h"
#include "platform/ui/Widget.h"
#include "zelgame/petFight/model/constData/PetFightConst.h"

class FighterEffects {
public:
    /// Where a lasting effect sits.
    enum Location { Top = 1, Middle = 2, Feet = 3 };

    FighterEffects() = default;
    FighterEffects(const FighterEffects&) = delete;
    FighterEffects& operator=(const FighterEffects&) = delete;

    void attach(Ptr<zel::Widget> holder) { _holder = holder.get(); }
    void playOnce(int effectId);
    /// Turned towards the enemies of its camp; kept, hidden, for the next hurt of the same effect.
    void playHurt(int effectId, PetFightConst::CampType camp);
    /// Nothing when that effect is on already.
    void add(int effectId, int location, float bodyHeight);
    void remove(int effectId);
    void removeAll();
    /// After the body has changed its height.
    void placeAll(float bodyHeight);
    bool has(int effectId) const { return _lasting.contains(effectId); }
    /// The hit effect's id, 0 before the first hurt.
    int hurtEffectId() const { return _hurtEffectId; }

private:
    Weak<zel::Widget> _holder;
    /// Effect id to location.
    std::map<int, int> _lasting;
    int _hurtEffectId = 0;
    /// Names each one-off effect apart, so that two of one id can play at once.
    int _onceCount = 0;
};
