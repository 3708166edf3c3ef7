/*
 * Writes plain values into the widgets of one result layout and keeps no record of what it wrote.
 * Optional arguments also set visibility on each call, so an arrow or plate from an earlier result
 * does not linger. Lines only add up, so clearLines() has to come before a new set of addLine()
 * and addNote() calls.
 */
#include "zelgame/common/StepUpResult.h"

#include <fmt/format.h>

#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "zelgame/common/FigureShow.h"

namespace {

// Lets stopLight() end the turning alone, without stopping other actions of the light.
constexpr int LIGHT_TAG = 7;
constexpr float WHOLE_TURN = 360;

}  // namespace

std::string percentText(std::int64_t hundredths) {
    // Divided as a double, since whole-number division would turn 250 into 2.
    return numberText(static_cast<double>(hundredths) / 100) + "%";
}

void StepUpResult::startLight(double secondsPerTurn) const {
    using namespace engine::action;
    stopLight();
    _ui.bg.imgLight->runAction(repeatForever(rotateBy(secondsPerTurn, WHOLE_TURN)), LIGHT_TAG);
}

void StepUpResult::stopLight() const {
    _ui.bg.imgLight->stopActionByTag(LIGHT_TAG);
}

void StepUpResult::showName(const std::string& picture, std::optional<int> level) const {
    _ui.bg.mountName->setVisible(true);
    _ui.bg.mountName.imgMountName->setPictureName(picture);
    _ui.bg.mountName.imgClassBg->setVisible(level.has_value());
    if (level) _ui.bg.mountName.imgClassBg.blabClasssNum->setText(uprightStepText(*level));
}

void StepUpResult::showPower(std::int64_t power, std::optional<std::int64_t> rise) const {
    _ui.powerNum->setText(power);
    _ui.arrow->setVisible(rise.has_value());
    _ui.addPowerNum->setVisible(rise.has_value());
    if (rise) _ui.addPowerNum->setText(*rise);
}

void StepUpResult::clearLines() const {
    _ui.lvAttr->clearItems();
}

void StepUpResult::addLine(const std::string& name, std::int64_t value, std::optional<std::int64_t> rise,
                           bool isPercent) const {
    const auto text = [isPercent](std::int64_t number) {
        return isPercent ? percentText(number) : std::to_string(number);
    };
    // Generic because the two kinds of line are separate layout types that share these member
    // names.
    const auto fill = [&](const auto& line) {
        line.attrName->setText(name);
        line.attrValue->setText(text(value));
        line.addValue->setText(rise ? text(*rise) : "");
        // A rise of 0 or below still has its text written; only the arrow is hidden.
        line.arrow->setVisible(rise && *rise > 0);
    };
    if (isPercent) {
        fill(_ui.lvAttr->addItem<layout::StepUpResult::WtAttrSpecial>());
    } else {
        fill(_ui.lvAttr->addItem<layout::StepUpResult::WtAttrCommon>());
    }
}

void StepUpResult::addNote(const std::string& name, const std::string& value) const {
    // Uses the same kind of line as a percentage, but the value is written just as given.
    const auto line = _ui.lvAttr->addItem<layout::StepUpResult::WtAttrSpecial>();
    line.attrName->setText(name);
    line.attrValue->setText(value);
    line.addValue->setText("");
    line.arrow->setVisible(false);
}
