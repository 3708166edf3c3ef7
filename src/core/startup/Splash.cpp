/*
 * Shows start-up pictures centred on the stage and scaled to its height. The logo is one sprite
 * whose picture showSlide swaps on a chain of timers, while getLogoTime tells the caller how long
 * to wait before hideLogo. Both sprites are held weakly, since their parent node owns them.
 */
#include "core/startup/Splash.h"

#include "core/Config.h"
#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/base/Stage.h"
#include "platform/base/FileSystem.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/scene/Sprite.h"

namespace {

constexpr double DEFAULT_LOGO_SECONDS = 1;

Ptr<engine::Sprite> addCenteredPicture(engine::Node& parent, const std::string& picture) {
    const Stage& stage = Stage::get();
    const auto sprite = parent.add<engine::Sprite>(picture);
    sprite->setPosition(stage.width / 2, stage.height / 2);
    // Only the height decides the scale: a stage twice as high as the design doubles the picture,
    // whatever the width.
    sprite->setScale(stage.height / stage.designSize.height);
    return sprite;
}

}  // namespace

double Splash::getLogoTime() {
    const auto& logos = game().config().ShowLogoList;
    // Without a list the plain logo stays for one second. With one the times add up, so 2 and 1.5
    // give 3.5, and an empty list gives 0.
    if (!logos) return DEFAULT_LOGO_SECONDS;
    double total = 0;
    for (const Config::Logo& logo : *logos) total += logo.time.value_or(0);
    return total;
}

void Splash::showLogo(engine::Node& parent) {
    if (_logo) return;
    game().director().setClearColor(engine::Color::white());
    _logo = addCenteredPicture(parent, "ui/other/logo.png");
    showSlide(0);
}

void Splash::showSlide(std::size_t index) {
    const auto& logos = game().config().ShowLogoList;
    // Ends the chain: the last picture stays up until hideLogo.
    if (!logos || index >= logos->size()) return;
    const Config::Logo& logo = (*logos)[index];
    // A missing file leaves the previous picture showing, yet the entry's time still passes.
    if (game().files().isFileExist(logo.pic)) _logo->setPicture(logo.pic);
    performWithDelay(_logo, {this, [this, index] { showSlide(index + 1); }}, logo.time.value_or(DEFAULT_LOGO_SECONDS));
}

void Splash::hideLogo() {
    // Resets the colour even if no logo was shown, as Startup calls this in either case.
    game().director().setClearColor(engine::Color::clear());
    if (_logo) _logo->destroy();
}

void Splash::showZhongGao(engine::Node& parent) {
    if (!_advisory) _advisory = addCenteredPicture(parent, "ui/other/zhonggao.png");
}

void Splash::hideZhongGao() {
    if (_advisory) _advisory->destroy();
}
