// The name and health bar that float over a fighter.
#pragma once

#include <string>

#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"
#include "platform/ui/Widget.h"

class PFBaseVo;

class FighterTitle {
public:
    explicit FighterTitle(const PFBaseVo& vo) : _vo(vo) {}
    FighterTitle(const FighterTitle&) = delete;
    FighterTitle& operator=(const FighterTitle&) = delete;
    ~FighterTitle() { remove(); }

    /// In place of an earlier title; an empty text shows the fighter's name.
    void bind(Ptr<zel::Widget> title, const std::string& text);
    /// Its bar follows the health, sliding.
    void showHealth();
    /// Over the fighter at that point of the fight area.
    void follow(engine::Vec2 fighterPosition);
    void remove();
    bool isBound() const { return static_cast<bool>(_title); }

private:
    const PFBaseVo& _vo;
    Weak<zel::Widget> _title;
};
