/*
 * Fills the portrait dialogue's widgets for one line at a time. `onSetDialogStart` sets text,
 * portraits and name plates and then plays the line's voice, while `onSetDialogAnimate` and
 * `getCharacterCount` let the text be revealed step by step.
 */
#include "zelgame/dramaDialog/view/DramaDialogView.h"

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/rich/RichLabel.h"
#include "zelgame/dramaDialog/model/vo/DramaDialogVo.h"

namespace {

// Pads to two digits but never cuts: 7 gives `npc/small/07.png`, 123 gives `npc/small/123.png`.
std::string portraitOf(int number) {
    return fmt::format("npc/small/{:02d}.png", number);
}

// Number 0 stands for no portrait: the widget is hidden and keeps its old picture name.
void showPortrait(Ptr<zel::Picturebox> picture, int number) {
    picture->setVisible(number != 0);
    if (number != 0) picture->setPictureName(portraitOf(number));
}

}  // namespace

void DramaDialogView::bindAllEvents() {
    bindEvent(_ui.wtClickBlock, [this] { onClick(); });
}

void DramaDialogView::onSetDialogStart(Ptr<const DramaDialogVo> line) {
    _ui.rlabContext->setText("");
    if (!line) {
        _ui.imgFigure->setPictureName("");
        return;
    }
    _ui.rlabContext->setText(line->getText());
    showPortrait(_ui.imgFigure, line->getHeadPicId());
    showPortrait(_ui.imgFigureRight, line->getRightHeadPicId());
    // The bubble is mirrored only when the right side alone has a portrait; with both portraits or
    // none it keeps its normal direction.
    const bool onlyRight = line->getRightHeadPicId() != 0 && line->getHeadPicId() == 0;
    _ui.img1->setFlippedX(onlyRight);
    _ui.wtName->setVisible(line->getNameId() != 0);
    if (line->getNameId() != 0) _ui.wtName.labName->setText(line->getNameText());
    const bool hasRightName = line->getRightNameId() != 0;
    _ui.wtNameRight->setVisible(hasRightName);
    if (hasRightName) _ui.wtNameRight.labName->setText(line->getRightNameText());
    _ui.imgSkip->setVisible(!hasRightName);
    _ui.img2->setVisible(!hasRightName);
    if (!line->getAudioEffect().empty()) game().audio().playVoiceEffect(line->getAudioEffect());
}

void DramaDialogView::onSetDialogAnimate(int visibleCharacters) {
    _ui.rlabContext->setVisibleCharacters(visibleCharacters);
}

int DramaDialogView::getCharacterCount() const {
    return _ui.rlabContext->getCharacterCount();
}
