/*
 * Keeps one run going: it builds the engine's parts in the order they depend on one another, then
 * repeats events, logic and drawing until told to end. A turn of `run` pumps the window, which
 * reports back through `setWinSize` and the input, and then calls `step`. If the picture is
 * wanted, `buildFrame` leaves its batches in the renderer and `rasterize` draws them, so the build
 * has to come first.
 */
#include "platform/engine/loop/Director.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/base/Clock.h"
#include "platform/base/Guard.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/loop/Scheduler.h"
#include "platform/engine/loop/Window.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/texture/ResourceThreadPool.h"
#include "platform/engine/texture/SpriteFrameCache.h"
#include "platform/engine/texture/TextureStore.h"

namespace engine {
namespace {

/// Set for as long as a director lives.
Director*& currentDirector() {
    static Director* current = nullptr;
    return current;
}

}  // namespace

Director::Director(const FileSystem& files, const Clock& clock, const DirectorOptions& options)
    : _files(files),
      _clock(clock),
      _window(options.window),
      _size(_window ? _window->getSize() : options.size),
      _scheduler(std::make_unique<Scheduler>()),
      _input(std::make_unique<Input>(*this)),
      _renderer(std::make_unique<Renderer>()),
      _loader(std::make_unique<ResourceThreadPool>(options.loaderThreads)),
      _textures(std::make_unique<TextureStore>(files, *_loader)),
      _spriteFrames(std::make_unique<SpriteFrameCache>(files, *_textures)) {
    ensure(!currentDirector(), "there is a director already");
    currentDirector() = this;
    runWithScene(makeShared<Node>());
}

// Leaves `find` working until the last line, as destructors of nodes and services may ask for the
// director. An empty node stands in for the scene meanwhile, so `getRunningScene` stays valid.
Director::~Director() {
    _loader->close();
    _scene->setRunning(false);
    _scene = makeShared<Node>();
    freeReleased();
    while (!_services.empty()) {
        // Newest first, because a service that asks for another in its constructor is added after
        // it. Each is off the list before it is freed, so a lookup from its destructor can't
        // return it.
        const Service newest = std::move(_services.back());
        _services.pop_back();
    }
    freeReleased();
    currentDirector() = nullptr;
}

Director& Director::get() {
    return *find();
}
Ptr<Director> Director::find() {
    return currentDirector();
}

void* Director::findService(const std::type_info& type) const {
    const auto found = std::ranges::find_if(_services, [&](const Service& service) { return *service.type == type; });
    return found == _services.end() ? nullptr : found->object.get();
}

void* Director::addService(const std::type_info& type, std::shared_ptr<void> object) {
    return _services.emplace_back(Service{&type, std::move(object)}).object.get();
}

void Director::runWithScene(Shared<Node> scene) {
    ensure(!scene->getParent(), "a scene has no parent");
    _input->cancelAllTouches();
    if (_scene) {
        _scene->setRunning(false);
        // The call may come from a node of the old scene, so that scene is kept until the frame
        // ends.
        releaseLater(_scene.shared());
    }
    _scene = std::move(scene);
    _scene->setRunning(true);
}

float Director::getPixelScale() const {
    return _window ? _window->getPixelScale() : 1;
}

void Director::setWinSize(Size size) {
    // An empty size is turned away before it is stored. A size that the window reports back
    // unchanged also stops here, so `onResize` fires once per change.
    if (size.isEmpty() || std::exchange(_size, size) == size) return;
    if (_window && _window->getSize() != size) _window->setSize(size);
    guarded([&] { onResize.emit(size); });
}

void Director::setFrameRate(int framesPerSecond) {
    _frameInterval = 1.0 / std::max(framesPerSecond, 1);
}

void Director::setInBackground(bool inBackground) {
    if (std::exchange(_isInBackground, inBackground) == inBackground) return;
    _input->cancelAllTouches();
    _input->releaseAllKeys();
    guarded([&] { (inBackground ? onEnterBackground : onEnterForeground).emit(); });
}

void Director::run() {
    Window& window = openWindow();
    double lastStep = _clock.steadySeconds();
    double nextFrame = lastStep;
    while (!_isEnding) {
        window.pumpEvents(*this);
        const double now = _clock.steadySeconds();
        step(now - std::exchange(lastStep, now));
        if (_isRedrawEnabled && !_isInBackground && !window.isHeadless()) {
            buildFrame();
            guarded([&] { rasterize(); });
            window.present();
        }
        // A late frame starts the beat anew instead of being made up for.
        const double done = _clock.steadySeconds();
        // With an interval of 0.1 and the beat at 5.0, work done at 5.03 sleeps 0.07; done at
        // 5.25, it sleeps 0 and the beat restarts there. The cap of one interval matters when
        // `_clock` stands still.
        nextFrame = std::max(nextFrame + _frameInterval, done);
        std::this_thread::sleep_for(std::chrono::duration<double>(std::min(nextFrame - done, _frameInterval)));
    }
    // After `end` the loop can be run again; after `requestQuit` a further `run` returns without a
    // frame.
    _isEnding = _isQuitRequested;
}

void Director::step(double seconds) {
    ++_frameCount;
    _deltaTime = seconds;
    _loader->deliver();
    _scheduler->update(seconds);
    guarded([&] { onAfterUpdate.emit(); });
    freeReleased();
}

// Clears a list that was swapped out first, so a destructor that calls `releaseLater` adds to a
// fresh list, which the next turn frees.
void Director::freeReleased() {
    // Freeing an object may release further ones.
    while (!_released.empty()) std::exchange(_released, {}).clear();
}

const DrawList& Director::buildFrame() {
    guarded([&] { onBeforeDraw.emit(); });
    // Before the first draw there may be no window; the scale is then 1 and pages are not picked
    // by index.
    return _renderer->build(*_scene, _size, getPixelScale(), _window && _window->picksPagesByIndex());
}

void Director::rasterize() {
    openWindow().draw(_renderer->getDrawList(), _clearColor, _files);
}

Image Director::captureFrame() {
    buildFrame();
    rasterize();
    return _window->readPixels();
}

bool Director::saveFrame(const std::string& pngPath) {
    return captureFrame().savePng(pngPath);
}

Window& Director::openWindow() {
    if (!_window) _window = _ownWindow = std::make_unique<Window>(WindowOptions{.size = _size, .headless = true});
    return *_window;
}

}  // namespace engine
