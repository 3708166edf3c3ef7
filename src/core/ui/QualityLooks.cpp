/*
 * Turns a quality step into colours and star pictures by indexing the lists in Quality. The colour
 * functions for labels insist on a valid step, whereas inNameColor clamps it and returns markup
 * instead of touching a label. Small and big star bars share showStars and differ only in their
 * picture list.
 */
#include "core/ui/QualityLooks.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/utils/Color.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Label.h"
#include "platform/ui/bars/StarBar.h"

namespace {

void showStars(zel::StarBar& bar, const Quality::Stars& pictures, int step) {
    constexpr int YELLOW_STEP = 4;
    // The pictures count from 1, so step 0 finds none and falls back to the yellow one, with no
    // star lit.
    const auto picture = findNth(pictures, step);
    bar.setActivePicture(std::string(picture ? *picture : nth(pictures, YELLOW_STEP)));
    // From none, so that a bar with its animation on fills anew.
    bar.jumpToValue(0);
    // The highest step, 6, has a picture of its own but only five stars to fill.
    bar.setValue(step == Quality::MaxTypeNumber ? Quality::SKILL_MAX_STAR : step);
}

}  // namespace

engine::Color QualityLooks::getNameColorByStep(int step, NameColors colors) {
    // Checked before the lookup, so a bad step fails with this message and a negative one never
    // becomes a huge index.
    ensure(step >= 0 && step <= Quality::MaxTypeNumber, "step is illegal!");
    return Color::parseStr(
        (colors == NameColors::Bag ? Quality::PropNameColor : Quality::PropNameColorExceptBag).at(step));
}

void QualityLooks::setNameColorByStep(Ptr<zel::Label> label, int step, NameColors colors, bool outline) {
    label->setTextColor(getNameColorByStep(step, colors));
    // The outline takes its shade from the same step as the name colour.
    if (outline) label->setTextEffect(zel::TextEffect::Outline, 1, Color::parseStr(Quality::PropShadeColor.at(step)));
}

std::string QualityLooks::inNameColor(std::string_view markup, int quality, NameColors colors) {
    const auto& palette = colors == NameColors::Bag ? Quality::PropNameColor : Quality::PropNameColorExceptBag;
    // A quality of 9 is treated as 6 and -2 as 0, so at() cannot throw here.
    const auto step = static_cast<std::size_t>(std::clamp(quality, 0, Quality::MaxTypeNumber));
    return fmt::format("<font color='{}'>{}</font>", palette.at(step), markup);
}

void QualityLooks::setPropNumberColor(Ptr<zel::Label> label, std::int64_t owned, std::int64_t needed) {
    label->setText(fmt::format("{}/{}", owned, needed));
    // Equal amounts are enough: "5/5" is green, "3/5" red.
    label->setTextColor(needed <= owned ? Quality::PropEnough : Quality::PropLack);
}

void QualityLooks::setStarImgByStep(Ptr<zel::StarBar> bar, int step) {
    showStars(*bar, Quality::StarImg, step);
}

void QualityLooks::setBigStarImgByStep(Ptr<zel::StarBar> bar, int step) {
    showStars(*bar, Quality::BigStarImg, step);
}

int QualityLooks::getSkillStarFix(int stars) {
    // Caps the top only: 6 becomes 5, while 0 and negative values pass unchanged.
    return std::min(stars, Quality::SKILL_MAX_STAR);
}
