// The engine of one run: the scene, the frame loop and the services that nodes use.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/base/Signal.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Geometry.h"

class Clock;
class FileSystem;

namespace engine {

class Input;
class Node;
class Renderer;
class ResourceThreadPool;
class Scheduler;
class SpriteFrameCache;
class TextureStore;
class Window;
struct DrawList;
struct Image;

struct DirectorOptions {
    /// Without one, a headless window of `size` is opened when a frame is first drawn.
    Ptr<Window> window{};
    Size size{1280, 720};
    /// Without any, background loads land in the next frame, the same on every run.
    int loaderThreads = 0;
};

/// There is one at a time, and it outlives the nodes' use. Logic thread only.
class Director {
public:
    Director(const FileSystem& files, const Clock& clock, const DirectorOptions& options = {});
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    /// Throws when there is none.
    static Director& get();
    static Ptr<Director> find();

    const FileSystem& files() const { return _files; }
    const Clock& clock() const { return _clock; }
    Scheduler& scheduler() { return *_scheduler; }
    Input& input() { return *_input; }
    ResourceThreadPool& loader() { return *_loader; }
    TextureStore& textures() { return *_textures; }
    SpriteFrameCache& spriteFrames() { return *_spriteFrames; }
    Ptr<Window> window() const { return _window; }

    /// The run's one T, such as a font cache: made at first use, as `T(director)` or `T()`, and freed after the scene.
    template <class T>
    T& service() {
        if (void* const found = findService(typeid(T))) return *static_cast<T*>(found);
        if constexpr (std::is_constructible_v<T, Director&>) {
            return *static_cast<T*>(addService(typeid(T), std::make_shared<T>(*this)));
        } else {
            return *static_cast<T*>(addService(typeid(T), std::make_shared<T>()));
        }
    }

    /// The root of the tree; an empty node until one is given. Window space is its parent's space.
    Node& getRunningScene() const { return *_scene; }
    /// Replaces the running scene at once.
    void runWithScene(Shared<Node> scene);
    /// Keeps an object until the end of the frame.
    void releaseLater(std::shared_ptr<void> object) { _released.push_back(std::move(object)); }

    Size getWinSize() const { return _size; }
    /// Device pixels to one unit of the window.
    float getPixelScale() const;
    /// Resizes the window too, and emits `onResize`.
    void setWinSize(Size size);
    void setClearColor(const Color& color) { _clearColor = color; }
    const Color& getClearColor() const { return _clearColor; }
    /// Off, `run` goes on updating but leaves the last picture on the screen.
    void setRedrawEnabled(bool enabled) { _isRedrawEnabled = enabled; }
    bool isRedrawEnabled() const { return _isRedrawEnabled; }
    void setFrameRate(int framesPerSecond);

    /// Events, `step` and drawing, at the frame rate, until `end`. Only a window that can be seen is drawn.
    void run();
    void end() { _isEnding = true; }
    /// Ends the loop because the user or the system wants the program gone.
    void requestQuit() { _isEnding = _isQuitRequested = true; }
    bool isQuitRequested() const { return _isQuitRequested; }
    /// Cancels touches and held keys, and emits the signal, when the state changes.
    void setInBackground(bool inBackground);
    bool isInBackground() const { return _isInBackground; }

    /// One frame of logic, with no drawing: finished loads, actions, updates, scheduled callbacks, `onAfterUpdate`,
    /// and last the freeing of what was removed.
    void step(double seconds);
    std::uint64_t getFrameCount() const { return _frameCount; }
    /// The last step's seconds, before the time scale.
    double getDeltaTime() const { return _deltaTime; }

    /// Emits `onBeforeDraw` and turns the scene into batches. Needs no graphics context.
    const DrawList& buildFrame();
    /// Rasterises the batches built last, and may be called again for the same ones.
    void rasterize();
    /// Builds and rasterises the scene as it is now, and reads the result.
    Image captureFrame();
    bool saveFrame(const std::string& pngPath);

    Signal<> onAfterUpdate;
    /// The last chance to change the tree, such as for a pending layout.
    Signal<> onBeforeDraw;
    Signal<Size> onResize;
    Signal<> onEnterBackground;
    Signal<> onEnterForeground;

private:
    struct Service {
        const std::type_info* type;
        std::shared_ptr<void> object;
    };

    void* findService(const std::type_info& type) const;
    void* addService(const std::type_info& type, std::shared_ptr<void> object);
    void freeReleased();
    Window& openWindow();

    const FileSystem& _files;
    const Clock& _clock;
    std::unique_ptr<Window> _ownWindow;
    Ptr<Window> _window;
    Size _size;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<Input> _input;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<ResourceThreadPool> _loader;
    std::unique_ptr<TextureStore> _textures;
    std::unique_ptr<SpriteFrameCache> _spriteFrames;
    std::vector<Service> _services;
    std::vector<std::shared_ptr<void>> _released;
    Shared<Node> _scene;
    Color _clearColor = Color::black();
    double _frameInterval = 1.0 / 60;
    double _deltaTime = 0;
    std::uint64_t _frameCount = 0;
    bool _isRedrawEnabled = true;
    bool _isInBackground = false;
    bool _isEnding = false;
    bool _isQuitRequested = false;
};

}  // namespace engine
