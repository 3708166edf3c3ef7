#include "support/PictureLook.h"

#include <algorithm>
#include <cstdlib>

#include "platform/engine/loop/Director.h"
#include "platform/engine/texture/Image.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetManager.h"

namespace PictureLook {

engine::PixelRect pixelsOf(engine::Rect area, const engine::Image& screen) {
    const auto design = zel::WidgetManager::get().getScreenSize();
    const float scaleX = static_cast<float>(screen.width) / design.width;
    const float scaleY = static_cast<float>(screen.height) / design.height;
    const int left = std::clamp(static_cast<int>(area.x * scaleX), 0, screen.width);
    const int right = std::clamp(static_cast<int>(area.right() * scaleX), left, screen.width);
    // The picture's rows go down from the top.
    const int top = std::clamp(screen.height - static_cast<int>(area.top() * scaleY), 0, screen.height);
    const int bottom = std::clamp(screen.height - static_cast<int>(area.y * scaleY), top, screen.height);
    return {left, top, right - left, bottom - top};
}

int pixelsDrawnOver(engine::Director& director, zel::Widget& widget, engine::Rect area) {
    const engine::Image with = director.captureFrame();
    widget.setVisible(false);
    const engine::Image without = director.captureFrame();
    widget.setVisible(true);

    const engine::PixelRect part = pixelsOf(area, with);
    // Beneath this a change is the rasteriser's rounding, not a stroke.
    constexpr int NOTICED = 24;
    int changed = 0;
    for (int y = part.y; y < part.y + part.height; ++y) {
        for (int x = part.x; x < part.x + part.width; ++x) {
            const engine::Pixel& one = with.at(x, y);
            const engine::Pixel& other = without.at(x, y);
            const int difference = std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b);
            if (difference > NOTICED) ++changed;
        }
    }
    return changed;
}

}  // namespace PictureLook
