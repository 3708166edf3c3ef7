// The figure of one fighter of a turn-based pet battle, drawn into a widget of a window.
#pragma once

#include "platform/base/Owner.h"
#include "platform/base/Ptr.h"
#include "platform/ui/Widget.h"

class PFPetVo;
class WindowModel;

class PetObject : public Owner {
public:
    explicit PetObject(Shared<PFPetVo> vo);
    PetObject(const PetObject&) = delete;
    PetObject& operator=(const PetObject&) = delete;
    ~PetObject();

    /// Builds the body into the widget, feet at its bottom middle, and has it idle.
    void createRenderObject(Ptr<zel::Widget> parent);
    /// Stands, looped; a template that flies keeps moving on the spot instead.
    void doIdle();
    const Shared<PFPetVo>& getVo() const { return _vo; }
    void setVisible(bool visible);
    bool isVisible() const { return _isVisible; }
    /// Releases the body; the figure draws nothing more.
    void destroy();

private:
    void rebuildBody();
    void removeBody();

    Shared<PFPetVo> _vo;
    Weak<zel::Widget> _parent;
    Weak<WindowModel> _body;
    bool _isVisible = true;
    bool _isIdle = false;
};
