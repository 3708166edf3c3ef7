/*
 * Plays a queue entry as one comic page: the new picture slides in from below, then the panel's
 * bubbles pop up and type their texts in turn. showFront() takes picture, sound and panel from the
 * entry, playPage() resets the window, and animatePage() runs the timing as a coroutine. At its
 * end the page completes its entry, and the model's events lead back to showFront() or close the
 * window. An old page is stopped before its bubbles or pictures are reset, so it cannot write into
 * a new one.
 */
#include "zelgame/dramaDialog/view/DramaComicView.h"

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/base/TextureCache.h"
#include "core/ui/UI.h"
#include "platform/base/Log.h"
#include "platform/engine/action/Action.h"
#include "platform/engine/action/Easing.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/WidgetManager.h"
#include "platform/ui/rich/RichLabel.h"
#include "zelgame/common/StoryText.h"
#include "zelgame/dramaDialog/DramaDialogController.h"
#include "zelgame/dramaDialog/DramaDialogEvents.h"
#include "zelgame/dramaDialog/model/DramaDialogModel.h"

namespace {

const std::string BlackImageName = "scale9_pureblack.png";
constexpr float SLIDE_MARGIN = 200;
constexpr float POP_SCALE = 1.2F;

// Layouts count from 1, one for each entry of UITextCount; 0 serves as no layout.
bool isLayout(int layout) {
    return layout >= 1 && layout <= static_cast<int>(DramaComicView::UITextCount.size());
}

}  // namespace

void DramaComicView::active() {
    DramaDialogModel& model = DramaDialogController::getModel();
    model.addEventListener<DramaDialogEvent::DialogQueueTopChanged>(&whileOpen(), [this] { showFront(); });
    model.addEventListener<DramaDialogEvent::DialogCompleted>(&whileOpen(), [this] { close(); });
    _ui.imgBkg->setVisible(true);
    _loadedPictures.clear();
    for (const auto& panel : {_ui.wt1.get(), _ui.wt2.get(), _ui.wt3.get(), _ui.wt4.get()}) panel->setVisible(false);
    game().timer().delayCallback(0, {whileOpen(), [this] { showFront(); }});
}

void DramaComicView::deactive() {
    // The coroutine is stopped first, as it could set pictures again after they are cleared. The
    // boxes then give up their pictures before the cache drops the textures.
    stopPage();
    _ui.imgPic1->setPictureName("");
    _ui.imgPic2->setPictureName("");
    for (const std::string& picture : _loadedPictures) TextureCache::get().removeTexture(picture);
    _loadedPictures.clear();
}

void DramaComicView::showFront() {
    const auto line = DramaDialogController::getModel().getCurrentDialog();
    // The deferred call from active() and a queue event can both come for the same entry; the
    // serial keeps its page from starting twice.
    if (!line || line->getSerial() == _shownSerial) return;
    _shownSerial = line->getSerial();
    std::string picture = BlackImageName;
    if (!line->getBgName().empty()) {
        picture = "res_common/jpg/" + line->getBgName() + ".jpg";
        // Noted for removal in deactive(); the black image, used when the entry names no
        // background, is not noted.
        _loadedPictures.push_back(picture);
    }
    // The first page has no earlier picture to push out, so black takes that place.
    if (!std::exchange(_hasShown, true)) _ui.imgPic1->setPictureName(BlackImageName);
    if (!line->getAudioEffect().empty()) game().audio().playVoiceEffect(line->getAudioEffect());
    playPage(line->getBubbleId(), line->getLanId(), picture);
}

std::vector<Ptr<zel::Widget>> DramaComicView::bubblesOf(int layout) const {
    std::vector<Ptr<zel::Widget>> bubbles;
    // An unknown layout gives an empty list, so callers may pass 0 without a check.
    if (!isLayout(layout)) return bubbles;
    const auto panel = getRootWidget()->getChild("wt" + std::to_string(layout));
    for (int i = 1; i <= UITextCount.at(layout - 1); ++i)
        bubbles.push_back(panel->getChild("wtDialog" + std::to_string(i)));
    return bubbles;
}

void DramaComicView::stopPage() {
    _page.stop();
    resetBubbles(_layout);
}

// A bubble waits unseen and empty until its turn comes to pop up.
void DramaComicView::resetBubbles(int layout) {
    for (const auto& bubble : bubblesOf(layout)) {
        bubble->stopAllActions();
        bubble->setScale(0);
        bubble->getChild<zel::RichLabel>("lab1")->setText("");
    }
}

void DramaComicView::playPage(int layout, int firstText, const std::string& picture) {
    for (const auto& panel : {_ui.wt1.get(), _ui.wt2.get(), _ui.wt3.get(), _ui.wt4.get()}) panel->setVisible(false);
    // Has to run while _layout still names the old panel, whose bubbles it resets.
    stopPage();
    // A wrong layout does not stop the story: the picture still slides in, no panel shows, and the
    // entry is completed at the end.
    if (!isLayout(layout)) log_error("comic line {} has panel layout {}", firstText, layout);
    _layout = isLayout(layout) ? layout : 0;
    resetBubbles(_layout);
    if (_layout) getRootWidget()->getChild("wt" + std::to_string(_layout))->setVisible(true);
    _page = runAsync([this, layout, firstText, picture] { return animatePage(layout, firstText, picture); });
}

// The picture's name is taken by value, since a reference could dangle once the coroutine is
// suspended.
Coroutine DramaComicView::animatePage(int layout, int firstText, std::string picture) {
    using namespace engine::action;
    const engine::Vec2 place = _ui.imgPic1->getPosition();
    // On a screen 720 high this is 920: the second box starts that far below, and both move up by
    // it, which brings the new picture exactly to the first box's place.
    const float distance = zel::WidgetManager::get().getScreenSize().height + SLIDE_MARGIN;
    _ui.imgPic2->setPictureName(picture);
    _ui.imgPic2->setPosition(place.x, place.y - distance);
    for (const auto& page : {_ui.imgPic1.get(), _ui.imgPic2.get()})
        page->runAction(moveBy(PicMoveTime, {0, distance}).eased(engine::easing::exponentialInOut));
    co_await Async::waitTime(PicMoveTime);
    _ui.imgPic1->stopAllActions();
    _ui.imgPic2->stopAllActions();
    // The first box takes over the picture at the resting place and the second is emptied, so the
    // next page can start from the same arrangement.
    _ui.imgPic1->setPictureName(picture);
    _ui.imgPic1->setPosition(place);
    _ui.imgPic2->setPictureName("");
    _ui.imgPic2->setPosition(place);
    co_await Async::waitTime(StartIntervalTime);

    int text = firstText;
    for (const auto& bubble : bubblesOf(layout)) {
        bubble->setScale(0);
        bubble->runAction(sequence({scaleTo(ScaleAnimationTime1, POP_SCALE).eased(engine::easing::exponentialIn),
                                    scaleTo(ScaleAnimationTime2, 1).eased(engine::easing::exponentialIn)}));
        co_await Async::waitTime(ScaleAnimationTime1 + ScaleAnimationTime2);
        const auto label = bubble->getChild<zel::RichLabel>("lab1");
        // Bubbles take consecutive ids: from a first id of 500, three bubbles show 500, 501 and
        // 502.
        label->setText(storyText(text++));
        co_await Async::waitTime(label->startTyping(TextTickTime));
        co_await Async::waitTime(IntervalTime);
    }
    // The highest layout keeps its finished page on screen for an additional time.
    if (layout == static_cast<int>(UITextCount.size())) co_await Async::waitTime(LastWaitTime);
    co_await Async::pause();
    // Has to stay last: the events it fires start the next page or close the window, and both stop
    // this coroutine.
    DramaDialogController::get().completeOneDialog();
}
