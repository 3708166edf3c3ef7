// The window on the screen, or a surface without one, with its graphics context. It may outlive several directors.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Geometry.h"
#include "platform/engine/render/GlPrograms.h"
#include "platform/engine/texture/Image.h"

class FileSystem;

namespace engine {

class Director;
struct DrawList;

struct WindowOptions {
    std::string title{};
    Size size{1280, 720};
    /// Needs no display, and shows nothing.
    bool headless = false;
    /// The form in which draw calls read their pages, rather than the cheapest that is right on the device: lets tests
    /// draw each. The form of OpenGL ES 2 draws only with what that has, as a device that has no later version.
    std::optional<PageRead> pageRead{};
};

class Window {
public:
    /// Throws with the reason when there is no window or no graphics context to be had.
    explicit Window(const WindowOptions& options);
    ~Window();

    bool isHeadless() const;
    /// In the units that nodes and touches use; a dense display has several pixels to each.
    Size getSize() const;
    float getPixelScale() const;
    void setSize(Size size);

    /// Hands the waiting events to the director and its input. Closing, SIGINT and SIGTERM end its loop.
    void pumpEvents(Director& director);
    std::string getClipboardText() const;
    void setClipboardText(const std::string& text);

    /// Rasterises batches. Named shaders are read from the files.
    void draw(const DrawList& list, const Color& clearColor, const FileSystem& files);
    /// Whether a draw call's pages cost no more to shade than one; not known before the first draw of a headless one.
    bool picksPagesByIndex() const;
    /// Waits until all that was drawn is in the frame.
    void finish();
    /// What was drawn and not yet presented.
    Image readPixels();
    void present();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace engine
