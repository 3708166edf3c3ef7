// Any bytes parse into valid text, and escaped text comes back as it was written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/base/Utf8.h"
#include "platform/ui/rich/Markup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string source(data, data + size);
    const zel::Markup markup = zel::parseMarkup(source);
    for (const zel::MarkupRun& run : markup.runs) {
        if (!Utf8::isValid(run.content)) std::abort();
        if (run.style.link && static_cast<std::size_t>(*run.style.link) >= markup.links.size()) std::abort();
    }

    std::string written = Utf8::repaired(source);
    std::erase(written, '\r');
    if (zel::parseMarkup(zel::escapeMarkup(written)).plainText() != written) std::abort();
    return 0;
}
