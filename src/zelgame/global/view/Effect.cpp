/*
 * Plays one row of the effect table as a frame animation under an older object's node. setInfo()
 * copies the row into fields and starts the load; when an asynchronous load ends, initAnimation()
 * builds the animation node and playAnimationAffterLoad() replays the requests kept in the
 * meantime. _isLoading decides whether a request acts at once or waits. While a resource pack is
 * missing, a replacement id is shown, and extDownloadCallBack() runs the same path again with the
 * real id.
 */
#include "zelgame/global/view/Effect.h"

#include <algorithm>
#include <utility>

#include "core/Config.h"
#include "core/GameMode.h"
#include "core/base/Shader.h"
#include "core/base/TextureCache.h"
#include "core/managers/ConfigManager.h"
#include "core/managers/ResourceLoader.h"
#include "core/ui/WidgetEffects.h"
#include "core/update/DownloadExtLogic.h"
#include "platform/base/Log.h"
#include "platform/engine/animation/AnimationNode.h"
#include "platform/engine/animation/AnimationSet.h"
#include "platform/engine/animation/CSpriteManager.h"
#include "platform/engine/scene/DrawNode.h"
#include "schema/effect.h"

namespace older {
namespace {

constexpr std::string_view BOUNDING_BOX_DRAWING = "effectBoundingBox";
constexpr int BOUNDING_BOX_ORDER = 9999;

/// A 0 in the table counts as 1.
double oneForZero(double value) {
    return value == 0 ? 1 : value;
}

}  // namespace

Effect::Effect(std::string name, Ready resDownLoadCallback)
    : Object(makeShared<engine::Node>(), "Effect"), _resDownLoadCallback(std::move(resDownLoadCallback)) {
    setName(std::move(name));
    setAnchorPoint(0, 0);
}

// An id without a row is logged and leaves every field as it was, so an effect that already shows
// something keeps it.
void Effect::setInfo(int shownId, int realId, bool isSync, Ready onLoaded, std::string ext) {
    const auto row = ConfigManager::getEffect(shownId);
    if (!row) return log_error("no effect {} for the older effect {}", shownId, getName());
    _effectId = shownId;
    _realId = realId;
    readRow(*row);
    _isSync = isSync;
    _loadCallback = std::move(onLoaded);
    _ext = std::move(ext);
    if (!_ext.empty()) {
        // The pack's arrival ends in extDownloadCallBack(). _extFlag stays filled until then and
        // is what isWaitingForPack() reads.
        DownloadExtLogic::get().addDownloadCallbackFun(_ext, {this, &Effect::extDownloadCallBack});
        _extFlag = _ext;
    }
    initFrameCache();
    if (getNode()) {
        setScaleX(_scaleX);
        setScaleY(_scaleY);
    }
}

void Effect::readRow(const EffectRow& row) {
    _cspriteList = {WidgetEffects::getEffectFile(_effectId)};
    _fileHead = std::to_string(_effectId);
    // Frames count from 1, so a row with totalFrame 12 plays the range 1 to 12.
    _startFrame = 1;
    _endFrame = row.totalFrame;
    _delayPerUnit = oneForZero(row.delay);
    _offsetX = static_cast<float>(row.offsetX);
    _offsetY = static_cast<float>(row.offsetY);
    _scaleX = static_cast<float>(oneForZero(row.scalex));
    _scaleY = static_cast<float>(oneForZero(row.scaley));
}

void Effect::initFrameCache() {
    if (_cspriteList.empty()) return;
    _isLoading = true;
    _filesLoaded = 0;
    TextureCache& cache = TextureCache::get();
    if (_isSync) {
        for (const std::string& file : _cspriteList) {
            cache.addGTextureSync(file, true);
            // The exchange empties the field before the call, so the callback runs once and may
            // set a new one.
            if (auto callback = std::exchange(_loadCallback, {})) callback(*this);
        }
        initAnimation();
        playAnimationAffterLoad();
        _isLoading = false;
        return;
    }
    // A file loaded already calls back at once, so the list is copied first.
    for (const std::string& file : std::vector(_cspriteList)) {
        cache.addGTextureAsync(file, {this, &Effect::onFileLoaded}, ResourceLoader::PRIORITY_EFFECT, true);
    }
}

void Effect::onFileLoaded() {
    // A load can end after the node has gone, and then there is nothing to attach to. The counter
    // lets the last file of the list do the work; with the single file that readRow() enters, the
    // first call is already the last.
    if (!getNode() || ++_filesLoaded < static_cast<int>(_cspriteList.size())) return;
    initAnimation();
    // Must come before the replay, because playAnimation() and the flips only store their values
    // while _isLoading is set.
    _isLoading = false;
    playAnimationAffterLoad();
    if (auto callback = std::exchange(_loadCallback, {})) callback(*this);
}

void Effect::initAnimation() {
    const engine::AnimationSource source{.files = _cspriteList,
                                         .header = std::stoll(_fileHead),
                                         .ranges = {{_startFrame, _endFrame}},
                                         .frameDelay = _delayPerUnit};
    const auto file = engine::CSpriteManager::get().find(_cspriteList.front());
    // A file the manager already has is used directly; otherwise the set is made from the source
    // description at effect priority.
    const auto set = file ? makeShared<engine::AnimationSet>(*file, source)
                          : makeShared<engine::AnimationSet>(std::vector{source}, ResourceLoader::PRIORITY_EFFECT);
    const auto animation = makeShared<FrameAnimation>();
    animation->setName("effect" + _fileHead);
    animation->switchTo(set);
    animation->setPosition(_offsetX, _offsetY);
    // On a reload the earlier animation is stopped and detached first, so that two never play on
    // the same node.
    if (_animation) {
        _animation->stop();
        _animation->removeFromParent();
    }
    _animation = animation;
    getNode()->addChild(animation);
    const auto data = set->getAnimationData(0);
    // The size of the first animation's box becomes the effect's content size; without animation
    // data it is zero.
    setContentSize(data ? data->getBoundingBox().size() : engine::Size{});
}

void Effect::playAnimation(bool loops, Callback<> onEnd) {
    _isRepeat = loops;
    _playCB = std::move(onEnd);
    _isPlay = true;
    if (_isLoading || !_animation) return;
    // The end callback is handed over and the field emptied, so a later replay cannot fire it a
    // second time.
    _animation->play(0, loops, std::exchange(_playCB, {}));
}

void Effect::stopAnimation() {
    if (_isLoading || !_animation) return;
    _animation->stop();
}

void Effect::setFlippedX(bool flipped) {
    _isFlipX = flipped;
    if (!_isLoading && _animation) _animation->setFlippedX(flipped);
}

void Effect::setFlippedY(bool flipped) {
    _isFlipY = flipped;
    if (!_isLoading && _animation) _animation->setScaleY(flipped ? -1 : 1);
}

void Effect::setTotalTime(double seconds) {
    _totalTime = seconds;
    if (_isLoading || !_animation || seconds <= 0) return;
    // The time scale is the natural length over the wanted one: an animation of 2 seconds asked to
    // take 0.5 runs at scale 4.
    if (const auto data = _animation->getCurrentAnimationData())
        _animation->setTimeScale(data->getDuration() / seconds);
}

// Replays what was asked during the load. A new animation starts unflipped and at its natural
// speed, so just the set flips and a positive time need applying.
void Effect::playAnimationAffterLoad() {
    if (_isPlay) playAnimation(_isRepeat, std::exchange(_playCB, {}));
    if (_isFlipX) setFlippedX(true);
    if (_isFlipY) setFlippedY(true);
    if (_totalTime > 0) setTotalTime(_totalTime);
}

// Nothing is remembered here: without an animation the call does nothing, so it has to come after
// the load, and again after a reload.
void Effect::setShader(const std::string& name) {
    if (_animation) Shader::setShader(_animation.get(), name);
}

void Effect::setShaderEffect(engine::Effect effect) {
    if (_animation) _animation->setEffect(effect);
}

engine::Rect Effect::getBoundingBox() const {
    engine::Rect box = getNode()->getBoundingBox();
    // The node's anchor is its lower left corner while the picture is drawn around its position,
    // so the box moves by half its size: 100 by 60 at (200, 100) becomes a box at (150, 70).
    box.x -= box.width / 2;
    box.y -= box.height / 2;
    return box;
}

void Effect::showEffectBoundingBox(bool recursive, float lineWidth, const engine::Color& color) {
    engine::Node& node = *getNode();
    // Found by its name, the earlier frame is removed, so repeated calls leave one drawing.
    if (const auto earlier = node.getChildByName(BOUNDING_BOX_DRAWING)) earlier->removeFromParent();
    const engine::Size size = getContentSize();
    const auto drawing = node.add<engine::DrawNode>();
    drawing->setName(std::string(BOUNDING_BOX_DRAWING));
    drawing->setLocalZOrder(BOUNDING_BOX_ORDER);
    drawing->drawRect({-size.width / 2, -size.height / 2, size.width, size.height}, color, lineWidth);
    if (!recursive) return;
    for (const auto& child : getOlderChildren()) child->showBoundingBox(lineWidth, color);
}

void Effect::init() {
    initNode();
    initDisplay();
}

// Swaps in a fresh node at the same parent, order and position. The old node is still the current
// one until _ccnode is assigned, which is why its order and position can be read here.
void Effect::initNode() {
    const auto parent = getNode()->getParent();
    const auto node = makeShared<engine::Node>();
    if (parent) {
        parent->addChild(node, getZOrder());
        node->setPosition(getPosition());
        getNode()->removeFromParent();
    }
    _ccnode = node;
    // The animation was a child of the old node, so it is let go and initAnimation() makes
    // another.
    _animation = nullptr;
}

void Effect::extDownloadCallBack() {
    _isLoading = false;
    _isPlay = false;
    // The replacement's file, frame range and offsets are cleared so that none of them survives if
    // the real id has no row.
    _cspriteList.clear();
    _fileHead.clear();
    _startFrame = 1;
    _endFrame = 0;
    _delayPerUnit = 0;
    _offsetX = 0;
    _offsetY = 0;
    _totalTime = 0;
    // No pack name is passed this time, so the effect does not register for the pack again.
    setInfo(_realId, _realId, _isSync);
    playAnimation(_isRepeat, std::exchange(_playCB, {}));
    if (_resDownLoadCallback) _resDownLoadCallback(*this);
    _extFlag.clear();
}

void Effect::setResident() const {
    constexpr std::string_view SHEET = ".plist";
    TextureCache& cache = TextureCache::get();
    for (std::string sheet : residentSheets) {
        // Works on a copy, so the list keeps its names: "a.plist" is marked as "a.png", and a name
        // with another ending is marked unchanged.
        if (sheet.ends_with(SHEET)) sheet.replace(sheet.size() - SHEET.size(), SHEET.size(), ".png");
        cache.setGTextureMark(sheet);
    }
}

namespace EffectManager {

Ptr<const EffectRow> getEffectConfig(int effectId) {
    return ConfigManager::getEffect(effectId);
}

Shared<Effect> createEffectById(std::string name, int effectId) {
    const auto effect = makeShared<Effect>(std::move(name));
    const auto row = getEffectConfig(effectId);
    // An effect waits only if its row exists, the game runs with separate packs and this pack is
    // absent. With a replaceId of 0 there is nothing to show meanwhile, and the effect's own file
    // is loaded directly.
    const bool waitsForPack = row && game().config().IsExt && !DownloadExtLogic::get().hasExt(row->ext);
    if (waitsForPack && row->replaceId != 0) {
        effect->setInfo(row->replaceId, effectId, false, {}, row->ext);
    } else {
        effect->setInfo(effectId, effectId);
    }
    return effect;
}

}  // namespace EffectManager

namespace CommonUI {

Ptr<Effect> createEffect(Object& parent, int effectId, std::string childName, bool loops) {
    // The earlier child goes first, and the name is still needed here because the next line moves
    // it away.
    parent.removeChildByName(childName);
    const auto effect = EffectManager::createEffectById(std::move(childName), effectId);
    effect->playAnimation(loops);
    // The animation is drawn centred on the effect's position, whether its file has loaded yet or not.
    const engine::Size room = parent.getContentSize();
    effect->setPosition(room.width / 2, room.height / 2);
    parent.addOlderChild(effect);
    return effect.get();
}

}  // namespace CommonUI

}  // namespace older
