// The middle of the development window: in the normal state the pet's icon with its step lights beside the god
// form, afterwards the god form alone; the god form's name, stars and type below.
#pragma once

#include "layout/Godpetcultivate.h"

class GodPetVo;
class PetInfoVo;

class GodPetDevMiddle {
public:
    static constexpr int NORMAL = 0;
    static constexpr int GOD = 1;

    explicit GodPetDevMiddle(const layout::Godpetcultivate& ui) : _ui(ui) {}

    void setState(int state) { _ui.wtMiddleArea.scMiddle->setState(state); }
    int getState() const { return _ui.wtMiddleArea.scMiddle->getState(); }
    /// The pet's head, its own god step and its quality's looks.
    void showPetIcon(const PetInfoVo& pet);
    /// Lit up to the step level; as many as the layout has when the template has more levels.
    void showLights(int godTid, int stepLv);
    void setLight(int level, bool isLit);
    /// The god form in the holder of the state, the other emptied.
    void showModel(int godTid);
    void setFullGlow(bool isOn);

    Ptr<zel::Widget> modelHolder() const;
    /// Empty past the layout's lights.
    Ptr<zel::Widget> lightOf(int level) const;
    Ptr<zel::Widget> petIcon() const { return _ui.wtMiddleArea.scMiddle.wtNormal.wtPetIcon; }

private:
    layout::Godpetcultivate _ui;
};
