/*
 * Runs the story page's background changes and passes each line's text to the label. A line starts
 * a black cover fading in, the background is swapped once the cover is opaque, and the cover fades
 * out again. Until that sequence ends, `_isChangingBackground` holds clicks back through
 * `isClickBlocked`. Each picture set is noted in `_loadedPictures`, so that `deactive` can drop
 * its texture.
 */
#include "zelgame/dramaDialog/view/DramaStoryView.h"

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/base/TextureCache.h"
#include "core/ui/UI.h"
#include "platform/base/FileSystem.h"
#include "platform/engine/action/Action.h"
#include "platform/engine/action/Easing.h"
#include "platform/engine/animation/SkeletonAnimation.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/WidgetManager.h"
#include "platform/ui/rich/RichLabel.h"
#include "zelgame/dramaDialog/model/vo/DramaDialogVo.h"

namespace {

// Used for the fade in and again for the fade out, so a change of background takes about one
// second.
constexpr double COVER_SECONDS = 0.5;
constexpr float COVER_EASE_RATE = 2;
constexpr float DESIGN_WIDTH = 1280;
const std::string BLACK_PICTURE = "scale9_pureBlack.png";

std::string storyFolder(const std::string& name) {
    return "res_common/ui/story/" + name;
}

}  // namespace

void DramaStoryView::bindAllEvents() {
    bindEvent(_ui.wtClickBlock, [this] { onClick(); });
}

void DramaStoryView::active() {
    _loadedPictures.clear();
    _ui.imgPic->setPictureName(BLACK_PICTURE);
    DramaBaseView::active();
}

void DramaStoryView::deactive() {
    removeAnimation();
    // The widget lets go of its picture before the textures leave the cache.
    _ui.imgPic->setPictureName("");
    for (const std::string& picture : _loadedPictures) TextureCache::get().removeTexture(picture);
    _loadedPictures.clear();
    DramaBaseView::deactive();
}

void DramaStoryView::onSetDialogStart(Ptr<const DramaDialogVo> line) {
    _ui.rlab1->setText(line ? line->getText() : "");
    // Without a line the text is emptied and the present background stays.
    if (!line) return;
    changeBackground(line->getBgName());
    if (!line->getAudioEffect().empty()) game().audio().playVoiceEffect(line->getAudioEffect());
}

void DramaStoryView::onSetDialogAnimate(int visibleCharacters) {
    _ui.rlab1->setVisibleCharacters(visibleCharacters);
}

int DramaStoryView::getCharacterCount() const {
    return _ui.rlab1->getCharacterCount();
}

void DramaStoryView::changeBackground(const std::string& name) {
    _isChangingBackground = true;
    const auto cover = _ui.imgBlack.get();
    // A change still running is dropped together with its closing call, so the flag stays set
    // until the new sequence clears it.
    cover->stopAllActions();
    cover->setVisible(true);
    cover->setAlpha(0);
    cover->runAction(engine::action::sequence({
        engine::action::fadeIn(COVER_SECONDS).eased(engine::easing::powerOut(COVER_EASE_RATE)),
        engine::action::call({whileOpen(), [this, name] { replaceBackground(name); }}),
        engine::action::fadeOut(COVER_SECONDS).eased(engine::easing::powerIn(COVER_EASE_RATE)),
        engine::action::hide(),
        engine::action::call({whileOpen(), [this] { _isChangingBackground = false; }}),
    }));
}

// Must run under the opaque cover, or the swap is seen. The still picture is set in either case; a
// skeleton is laid over it only when the folder has a `skeleton.json`.
void DramaStoryView::replaceBackground(const std::string& name) {
    removeAnimation();
    const std::string picture = storyFolder(name) + "/bkg.jpg";
    _ui.imgPic->setPictureName(picture);
    _loadedPictures.push_back(picture);
    const std::string skeleton = storyFolder(name) + "/skeleton.json";
    if (!game().files().isFileExist(skeleton)) return;
    const auto animation =
        std::make_shared<engine::SkeletonAnimation>(skeleton, storyFolder(name) + "/skeleton.atlas", 1.0F);
    animation->setAnimation(0, "animation", true);
    const engine::Size screen = zel::WidgetManager::get().getScreenSize();
    animation->setPosition(screen.width / 2, 0);
    animation->setScale(DESIGN_WIDTH / screen.width);
    _ui.wtBgContianer->getRenderer().addChild(animation);
    // Only a weak reference is kept, so the node lives on through the container it was added to.
    _animation = animation.get();
}

// Also copes with a line that had no skeleton and with a node that is already gone, since the weak
// reference then yields null.
void DramaStoryView::removeAnimation() {
    if (const auto animation = _animation.get()) animation->destroy();
    _animation = nullptr;
}
