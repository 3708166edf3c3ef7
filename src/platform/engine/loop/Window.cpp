/*
 * Wraps an SDL window, its OpenGL ES context and the device that draws on it. A visible window
 * opens all three at construction, while a headless one waits until something needs the device and
 * takes its size from the options. `pumpEvents` passes on what the system reports, then brings the
 * director's size and the system's text input into line. `draw` must come before `present`, which
 * shows the finished picture.
 */
#include "platform/engine/loop/Window.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include <SDL.h>

#include "platform/base/Guard.h"
#include "platform/base/Numbers.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/loop/EventTranslator.h"
#include "platform/engine/render/GlDevice.h"

namespace engine {
namespace {

constexpr PixelSize SMALLEST_WINDOW{480, 270};

// SDL_GetError tells of the latest failure, so call this before any other SDL call can replace it.
void ensureSdl(bool succeeded, const std::string& attempt) {
    if (!succeeded) fail("Cannot " + attempt + ": " + SDL_GetError());
}

PixelSize wholeSize(Size size) {
    return {std::max(toInt(size.width), 1), std::max(toInt(size.height), 1)};
}

class VideoSystem {
public:
    explicit VideoSystem(bool headless) {
        // The override priority beats an SDL_VIDEODRIVER set in the environment. The hint is reset
        // after the start, even a failed one, so a later visible window can choose its own driver.
        if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Not every X server gives an ES context through GLX.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Without these two, SDL would also report a finger as a mouse and a mouse as a finger,
        // and one press would begin two touches.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
        // Long compositions then arrive whole as SDL_TEXTEDITING_EXT, which `EventTranslator`
        // handles and frees.
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        const bool hasStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        ensureSdl(hasStarted, "start the video system");
        // On desktop systems SDL starts with text input on; here it waits for a listener.
        SDL_StopTextInput();
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace

struct Window::State {
    explicit State(const WindowOptions& given) : options(given), video(given.headless) {}

    /// A headless window opens nothing until it is drawn on.
    GlDevice& device() {
        if (!glDevice) open();
        return *glDevice;
    }

    void open() {
        // The attributes for the pixel format have to be set before the window is created, as it
        // is made to fit them.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        // The hidden window just carries the context. The size of a headless picture comes from
        // `measure`.
        const auto [width, height] = options.headless ? PixelSize{1, 1} : wholeSize(options.size);
        const Uint32 flags = options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                      height, SDL_WINDOW_OPENGL | flags));
        ensureSdl(window != nullptr, "open a window");
        // Everything is drawn with OpenGL ES 2; a later version only lets a draw call shade its pages more cheaply.
        for (const auto& [major, minor] : {std::pair{3, 2}, std::pair{2, 0}}) {
            // This way of reading pages stays with version 2, so 3.2 is not tried.
            if (options.pageRead == PageRead::Varying && major > 2) continue;
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, major);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, minor);
            context.reset(SDL_GL_CreateContext(window.get()));
            if (context) break;
        }
        ensureSdl(context != nullptr, "make an OpenGL ES 2 context");
        if (!options.headless) {
            SDL_SetWindowMinimumSize(window.get(), SMALLEST_WINDOW.width, SMALLEST_WINDOW.height);
            SDL_GL_SetSwapInterval(1);
        }
        // Comes last because the device needs a current context, and creating the context made it
        // current.
        glDevice.emplace(options.headless, options.pageRead);
    }

    // Takes SDL_GetWindowSize for window units or SDL_GL_GetDrawableSize for pixels. Headless,
    // both give the size in the options, so the pixel scale is 1 and no window need be open.
    PixelSize measure(void (*getSize)(SDL_Window*, int*, int*)) const {
        PixelSize size = wholeSize(options.size);
        if (!options.headless) getSize(window.get(), &size.width, &size.height);
        return size;
    }

    void followTextInput(const Input& input, float windowHeight) {
        const bool isWanted = input.isTextInputActive();
        if (isWanted != (SDL_IsTextInputActive() == SDL_TRUE)) isWanted ? SDL_StartTextInput() : SDL_StopTextInput();
        const Rect area = isWanted ? input.getTextInputArea() : Rect();
        // The area goes to SDL when it differs from the last one. Stopping stores an empty area,
        // so the same field is sent again when typing restarts.
        if (std::exchange(textArea, area) == area || !isWanted) return;
        // SDL measures from the top: in a window 720 high, an area whose top is at 140 starts at
        // 580.
        const SDL_Rect fromTop{toInt(area.x), toInt(windowHeight - area.top()), toInt(area.width), toInt(area.height)};
        SDL_SetTextInputRect(&fromTop);
    }

    WindowOptions options;
    // Members are destroyed from the last to the first, so this order matters: the device goes
    // while its context exists, the context before its window, and the video system after them
    // all.
    VideoSystem video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    std::optional<GlDevice> glDevice;
    EventTranslator events;
    Rect textArea;
};

Window::Window(const WindowOptions& options) : _state(std::make_unique<State>(options)) {
    if (options.headless) return;
    // Without a display the library falls back on this driver unasked, and the game would run unseen.
    const bool isUnseen =
        std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_getenv("SDL_VIDEODRIVER");
    // If SDL_VIDEODRIVER is set, the choice of driver was deliberate and passes.
    ensure(!isUnseen, "Cannot open a window: there is no display");
    _state->open();
}

Window::~Window() = default;

bool Window::isHeadless() const {
    return _state->options.headless;
}

Size Window::getSize() const {
    const auto [width, height] = _state->measure(SDL_GetWindowSize);
    return {width, height};
}

float Window::getPixelScale() const {
    // A drawable 2560 wide in a window 1280 wide gives 2.
    return static_cast<float>(ratioOr(_state->measure(SDL_GL_GetDrawableSize).width, getSize().width, 1));
}

void Window::setSize(Size size) {
    // A headless window is measured by this value. A visible one is asked for its real size, which
    // the system may have chosen differently.
    _state->options.size = size;
    if (!isHeadless()) SDL_SetWindowSize(_state->window.get(), wholeSize(size).width, wholeSize(size).height);
}

void Window::pumpEvents(Director& director) {
    for (SDL_Event event; SDL_PollEvent(&event);) _state->events.dispatch(event, director);
    if (isHeadless()) return;
    // Reads the size after each pump instead of following resize events; the director ignores an
    // unchanged one. A headless window skips this, since its size is set from the director's side.
    director.setWinSize(getSize());
    _state->followTextInput(director.input(), getSize().height);
}

std::string Window::getClipboardText() const {
    // SDL allocates this string, so it must go back through SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Window::setClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void Window::draw(const DrawList& list, const Color& clearColor, const FileSystem& files) {
    _state->device().draw(list, _state->measure(SDL_GL_GetDrawableSize), clearColor, files);
}

bool Window::picksPagesByIndex() const {
    // Asks without opening a device, so the answer is false until a headless window has been drawn
    // on.
    return _state->glDevice && _state->glDevice->picksPagesByIndex();
}

void Window::finish() {
    _state->device().finish();
}
Image Window::readPixels() {
    return _state->device().readPixels();
}

void Window::present() {
    // A headless window has no screen to show on; its picture is fetched with `readPixels`.
    if (!isHeadless()) SDL_GL_SwapWindow(_state->window.get());
}

}  // namespace engine
