/*
 * Fills a title widget handed in from outside with the fighter's name and health, and moves it
 * along at a fixed offset from the feet.
 */
#include "zelgame/petFight/view/fighter/FighterTitle.h"

#include "core/ui/UIUtil.h"
#include "platform/ui/Label.h"
#include "platform/ui/bars/ProgressBar.h"
#include "zelgame/petFight/model/vo/PFBaseVo.h"

namespace {

constexpr double BAR_MAXIMUM = 100;
/// From the fighter's feet.
constexpr engine::Vec2 TITLE_OFFSET{-10, 140};

Ptr<zel::ProgressBar> barOf(Ptr<zel::Widget> title) {
    return title->getChild<zel::ProgressBar>("hp/hpbar");
}

}  // namespace

void FighterTitle::bind(Ptr<zel::Widget> title, const std::string& text) {
    remove();
    _title = title.get();
    const auto bar = barOf(title);
    bar->setMaximumValue(BAR_MAXIMUM);
    // A new title shows the present health at once; only later changes slide.
    bar->jumpToValue(_vo.getHpPercent());
    const auto name = title->getChild<zel::Label>("labName");
    name->setText(text.empty() ? _vo.getName() : text);
    UIUtil::setNameColorByStep(name, _vo.getQuality());
}

void FighterTitle::showHealth() {
    if (const Ptr<zel::Widget> title = _title) barOf(title)->setValue(_vo.getHpPercent());
}

void FighterTitle::follow(engine::Vec2 fighterPosition) {
    if (const Ptr<zel::Widget> title = _title) title->setPosition(fighterPosition + TITLE_OFFSET);
}

// The title owns the widget it was bound to and destroys it, so a caller must not bind one that it
// still needs.
void FighterTitle::remove() {
    if (const Ptr<zel::Widget> title = _title) title->destroy();
    _title = nullptr;
}
