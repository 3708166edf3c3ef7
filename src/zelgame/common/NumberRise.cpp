/*
 * Shows a gain in one child text of the label, found again by its name, so a new gain replaces the
 * one still floating instead of adding another.
 */
#include "zelgame/common/NumberRise.h"

#include <fmt/format.h>

#include "platform/engine/action/Action.h"
#include "platform/ui/Label.h"

namespace NumberRise {
namespace {

constexpr float RIGHT_OF_LABEL = 80;
constexpr float RISE = 20;
constexpr double RISE_SECONDS = 0.3;
constexpr double FADE_SECONDS = 0.7;
constexpr int FONT_SIZE = 22;
constexpr engine::Color GAIN_COLOUR = engine::Color::rgb(0, 222, 43);
constexpr engine::Color OUTLINE = engine::Color::rgb(0, 0, 0);

}  // namespace

void show(Ptr<zel::Widget> label, std::int64_t before, std::int64_t after) {
    if (after <= before) return;
    using namespace engine::action;
    const auto rise = label->getOrCreateChild<zel::Label>("numberRise");
    // Otherwise an earlier float would go on moving and fading the new text, and its last action
    // would hide it.
    rise->stopAllActions();
    rise->setFontSize(FONT_SIZE);
    rise->setTextColor(GAIN_COLOUR);
    rise->setTextEffect(zel::TextEffect::Outline, 1, OUTLINE);
    rise->setText(fmt::format("+{}", after - before));
    rise->setAlpha(1);
    rise->setVisible(true);
    // The rise is relative, so without a fresh start the next gain would begin 20 higher than the
    // last.
    rise->setPosition({label->getWidth() + RIGHT_OF_LABEL, label->getHeight() / 2});
    rise->runAction(sequence({moveBy(RISE_SECONDS, {0, RISE}), fadeOut(FADE_SECONDS), hide()}));
}

}  // namespace NumberRise
