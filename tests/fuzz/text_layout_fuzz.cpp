// Any bytes lay out as plain and as rich text at any width; plain lines cover every character once, in order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/base/Clock.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Process.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/text/TextLayout.h"
#include "platform/ui/rich/Markup.h"
#include "platform/ui/rich/RichLayout.h"

namespace {

/// The fonts are read once, from the assets beside the program.
engine::Director& director() {
    static SystemClock clock;
    static FileSystem files(defaultAssetFolder(), "");
    static engine::Director one(files, clock);
    return one;
}

void expectWholeLines(const engine::TextLayout& layout) {
    std::size_t next = 0;
    for (const engine::TextLine& line : layout.lines) {
        if (line.first != next || line.end < line.first) std::abort();
        next = line.end;
    }
    if (next != layout.characters.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    director();
    // The first byte chooses the width, from none at all to a line of about a dozen characters.
    const float wrapWidth = static_cast<float>(data[0]);
    const std::string text(data + 1, data + size);
    const engine::TextStyle style{.size = 20};

    expectWholeLines(engine::layoutText(text, style, wrapWidth));
    zel::RichLayout rich(
        zel::parseMarkup(text), style, [](const std::string&) { return engine::Size{20, 20}; }, wrapWidth);
    rich.align(wrapWidth, zel::MarkupAlign::Center);
    return 0;
}
