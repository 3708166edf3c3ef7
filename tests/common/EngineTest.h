// A test with a director of its own on the sample assets, a stepped clock and no window until a frame is drawn.
#pragma once

#include <cmath>

#include <gtest/gtest.h>

#include "common/TempFolder.h"
#include "platform/base/Clock.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Process.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/scene/Node.h"

class EngineTest : public testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60;

    /// Without a window, the director opens a headless one at the first draw.
    explicit EngineTest(engine::Size size = {1280, 720}, Ptr<engine::Window> window = {})
        : director(files, clock, {.window = window, .size = size}) {}

    void step(double seconds = FRAME) {
        clock.advance(seconds);
        director.step(seconds);
    }
    /// In whole frames.
    void advance(double seconds) {
        for (long frames = std::lround(seconds / FRAME); frames > 0; --frames) step();
    }
    void tap(engine::Vec2 location) {
        director.input().touchBegan(engine::Touch::MOUSE_ID, location);
        director.input().touchEnded(engine::Touch::MOUSE_ID, location);
    }
    /// Lays a file over the assets, as an update does.
    void writeAsset(const std::string& name, std::string_view bytes) {
        ASSERT_TRUE(writeFileAtomically(files.getPackagePath() + name, bytes));
    }

    TempFolder writable;
    FileSystem files{defaultAssetFolder(), writable.path()};
    SteppedClock clock;
    engine::Director director;
    engine::Node& scene = director.getRunningScene();
};
