// Figures of mounts, wings and weapons in windows: a model row's animation placed by its offsets, browsed by arrows
// and swipes, and the upright label of its step.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/base/Callback.h"
#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"

namespace zel {
class Widget;
}

struct MountModelRow;
struct WingModelRow;
struct ArmsModelRow;

/// What a window needs of a model row to show it.
struct FigureLook {
    /// The standing part, which loops.
    int showId = 0;
    /// Played once before the standing part shows; 0 for a figure of one part.
    int entranceId = 0;
    /// The place of a figure of one part, and of the entrance; then that of the standing part after an entrance.
    engine::Vec2 place{};
    engine::Vec2 standPlace{};
    /// A wing is drawn twice, mirrored, round its middle part.
    bool isMirrored = false;
    int middleId = 0;
    engine::Vec2 middleOffset{};
    std::string artName{};

    bool isDoublePart() const { return entranceId > 0; }

    static FigureLook of(const MountModelRow& row);
    static FigureLook of(const WingModelRow& row);
    static FigureLook of(const ArmsModelRow& row);
};

/// One figure in a holder widget: a widget of its own, which actions move and fade as a whole, with its parts in it.
class ShownFigure {
public:
    ShownFigure() = default;

    /// The parts stand at these points from the holder's centre. `onStand` runs when the standing part shows: at once
    /// for a figure of one part, after the entrance for one of two.
    static ShownFigure create(Ptr<zel::Widget> holder, const FigureLook& look, engine::Vec2 entrancePlace,
                              engine::Vec2 standPlace, Callback<> onStand = {});

    /// Empty once it was released, or its holder destroyed.
    Ptr<zel::Widget> node() const { return _node.get(); }
    explicit operator bool() const { return node() != nullptr; }
    /// Where it was put, to which it can be moved back.
    engine::Vec2 home() const { return _home ? *_home : engine::Vec2{}; }
    /// Makes what it draws as large as fits the room of its holder's space, up to the most scale, and centres it there,
    /// once the pictures of its parts are at hand. Its home moves with it.
    void fitInto(const engine::Rect& room, float mostScale);
    /// At its place with its whole opacity, its actions stopped.
    void settle();
    /// Destroys it; nothing happens when it has gone.
    void release();

private:
    Weak<zel::Widget> _node;
    /// Shared by its copies, so that a fit made once its pictures load moves every copy's home.
    std::shared_ptr<engine::Vec2> _home;
};

/// The shared rhythm of browsing figures.
namespace FigureSlide {

/// A horizontal drag beyond this many pixels turns to the next or the previous figure.
constexpr float DRAG_THRESHOLD = 50;
/// The outgoing figure moves so far while it fades out.
constexpr float SLIDE_DISTANCE = 400;
constexpr double SLIDE_SECONDS = 0.5;
constexpr double FADE_IN_DELAY = 0.2;
constexpr double SNAP_FADE_SECONDS = 0.1;

/// Moves it away, towards the left when `forward`, fading, and then releases it.
void slideOut(ShownFigure figure, bool forward);
/// Starts it clear; after a short wait it fades in, and then `onDone` runs.
void fadeIn(const ShownFigure& figure, Callback<> onDone);
/// Moves it back to its place and fades it in, and then `onDone` runs.
void snapBack(const ShownFigure& figure, Callback<> onDone);

}  // namespace FigureSlide

/// Follows one finger across a figure; a drag beyond the threshold is a turn, a shorter one moves the figure along.
class FigureSwipe {
public:
    enum class Turn { None, Previous, Next };

    void begin(engine::Vec2 point) { _begin = _last = point; }
    void clear() { _begin.reset(); }
    bool isTracking() const { return _begin.has_value(); }
    /// From the begin point; 0 when not tracking.
    float distance(engine::Vec2 point) const { return _begin ? point.x - _begin->x : 0; }
    /// A drag to the right turns to the previous figure. Exactly the threshold is still a drag.
    static Turn turnOf(float distance);
    /// How far the finger went across since the last point, which it then becomes.
    float follow(engine::Vec2 point);

private:
    std::optional<engine::Vec2> _begin;
    engine::Vec2 _last{};
};

/// "N阶" with N a Chinese numeral, one character a line, to stand upright.
std::string uprightStepText(int step);
