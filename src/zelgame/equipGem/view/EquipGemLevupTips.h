// The tip of a hole that holds a gem: the gem, its fight, what its next level gives, and taking it off or raising it.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/PetGemTips.h"

namespace Event {
struct GemHoleChange;
}

class GemHoleVo;

class EquipGemLevupTips : public View<layout::PetGemTips> {
public:
    using View::View;

    void active(Ptr<GemHoleVo> hole = nullptr);
    void deactive() override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    /// Answers false when the hole is empty, which closes the tip.
    bool fill();
    void onHoleChange(const Event::GemHoleChange& event);

    /// The records live as long as the model, for the whole run.
    Ptr<GemHoleVo> _hole;
    int _seenLevel = -1;
};
