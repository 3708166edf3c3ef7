// The root scene: the stack of layers that the map, the windows and the effects go into.
#pragma once

#include "core/base/Layer.h"
#include "core/base/Scene.h"

class Stage;

namespace engine {
class Director;
struct KeyEvent;
}  // namespace engine

namespace zel {
class Widget;
}

class GameScene : public Scene {
public:
    /// Also makes it the running scene.
    GameScene(Stage& stage, engine::Director& director);

    /// Switches on the developer aids in a debug build, and the quit key in any other.
    void start() override;
    void openFpsCurve();
    void closeFpsCurve();

    // From the back to the front. The two root layers are scaled to the design size.
    Layer sceneRootLayer{"sceneRootLayer"};
    /// The map and its objects.
    Layer sceneLayer{"sceneLayer"};
    Layer sceneTouchLayer{"sceneTouchLayer"};
    /// Above the map and below the windows.
    Layer uiLayer{"uiLayer"};
    /// Above every window; it takes no touches.
    Weak<zel::Widget> uiEffectLayer;
    Layer sceneTopMostRootLayer{"sceneTopMostRootLayer"};
    Layer sceneTopMostLayer{"sceneTopMostLayer"};

private:
    void fitToStage();
    void onKey(const engine::KeyEvent& event);
    void askToQuit();

    Stage& _stage;
    Weak<engine::Node> _fpsCurve;
};
