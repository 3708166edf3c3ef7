// The drawing tests' window: pixels read back from the frame, boxes and sprites to draw, and a large window for
// pictures that cover more than a call costs.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "common/EngineTest.h"
#include "common/LogCapture.h"
#include "platform/engine/scene/ColorLayer.h"
#include "platform/engine/scene/Sprite.h"

namespace engine {

inline constexpr std::uint32_t BLACK = 0x000000;
inline constexpr std::uint32_t RED = 0xff0000;
inline constexpr std::uint32_t GREEN = 0x00ff00;
inline constexpr std::uint32_t BLUE = 0x0000ff;
inline constexpr std::uint32_t WHITE = 0xffffff;

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool SANITIZED = true;
#elif defined(__has_feature)
inline constexpr bool SANITIZED = __has_feature(address_sanitizer);
#else
inline constexpr bool SANITIZED = false;
#endif
/// The address sanitizer holds freed memory back for a while, so the process's memory shows nothing given up.
inline constexpr bool SHOWS_FREED_MEMORY = !SANITIZED;
inline constexpr double MEGABYTE = 1 << 20;

inline double megabytesOf(std::size_t bytes) {
    return static_cast<double>(bytes) / MEGABYTE;
}

struct RenderTest : EngineTest {
    struct Probe {
        int x;
        int y;
        std::uint32_t rgb;
    };

    explicit RenderTest(Size size = {100, 100}, Ptr<Window> window = {}) : EngineTest(size, window) {}

    void expectPixels(const std::vector<Probe>& probes) {
        const Image frame = director.captureFrame();
        for (const auto& [x, y, rgb] : probes) {
            const Color seen = frame.colorAt(x, frame.height - 1 - y);
            const Color wanted = Color::hex(rgb);
            const float distance =
                std::abs(seen.r - wanted.r) + std::abs(seen.g - wanted.g) + std::abs(seen.b - wanted.b);
            EXPECT_LT(distance, 0.02) << fmt::format("at {}, {}: {} {} {} is not {:06x}", x, y, seen.r, seen.g, seen.b,
                                                     rgb);
        }
    }
    static Ptr<Node> box(Node& parent, Rect rect, std::uint32_t rgb) {
        const auto layer = parent.add<ColorLayer>(Color::hex(rgb), rect.size());
        layer->setPosition(rect.origin());
        return layer;
    }
    static Ptr<Sprite> sprite(Node& parent, Image image, Rect rect) {
        const auto node = parent.add<Sprite>(SpriteFrame(makeShared<Texture>("test", std::move(image))));
        node->setContentSize(rect.size());
        node->setPosition(rect.center());
        return node;
    }
    /// 20 x 20: red and green above, blue and clear below.
    static Image quarters() {
        Image image(20, 20);
        image.paste({10, 10, {255, 0, 0, 255}}, 0, 0);
        image.paste({10, 10, {0, 255, 0, 255}}, 10, 0);
        image.paste({10, 10, {0, 0, 255, 255}}, 0, 10);
        return image;
    }

    LogCapture log;
};

/// Large enough for pictures that cover more than a call costs.
struct LargeRenderTest : RenderTest {
    static constexpr Size SIZE{400, 400};

    explicit LargeRenderTest(Ptr<Window> window = {}) : RenderTest(SIZE, window) {}
    void expectLargePicturesToKeepCallsOfTheirOwnAndSmallOnesToShareOne();
};

}  // namespace engine
