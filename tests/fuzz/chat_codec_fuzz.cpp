// Any bytes a player sends decode, in time linear in their number, into markup whose only pictures are emotes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/base/Utf8.h"
#include "platform/ui/rich/Markup.h"
#include "zelgame/sociality/codec/ChatTokens.h"

// The decoded text is parsed again, so the checks apply to the runs that the markup really yields,
// not to its spelling.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string source(data, data + size);
    const std::string markup = ChatTokens::decodePlayerText(source, [](ChatTokens::Position position) {
        return ChatTokens::linkElement(1, ChatTokens::positionToken(position), "地图", "#00de2b");
    });
    const zel::Markup parsed = zel::parseMarkup(markup);
    for (const zel::MarkupRun& run : parsed.runs) {
        if (!Utf8::isValid(run.content)) std::abort();
        // A picture with another path would mean that player bytes had put an image of their own
        // into the markup.
        if (run.kind == zel::MarkupRun::Kind::Picture && !run.content.starts_with("faces/f")) std::abort();
    }
    // The results of these three calls are dropped; the raw bytes only have to pass through
    // without a crash.
    ChatTokens::parseItemText(source);
    ChatTokens::keepKnownLinks(source, [](int kind) { return kind == 1; });
    ChatTokens::fillPlaceholders(source, {"a", "b"});
    return 0;
}
