// The pictures shown before the game loads: the logo slideshow and the advisory.
#pragma once

#include <string>

#include "platform/base/Owner.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class Splash : public Owner {
public:
    /// How long start-up waits for the logos.
    static double getLogoTime();

    void showLogo(engine::Node& parent);
    void hideLogo();
    void showZhongGao(engine::Node& parent);
    void hideZhongGao();

private:
    void showSlide(std::size_t index);

    Weak<engine::Sprite> _logo;
    Weak<engine::Sprite> _advisory;
};
