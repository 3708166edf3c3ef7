#include "platform/net/codec/Reader.h"

#include "platform/base/Utf8.h"

namespace ZV {

void Reader::readBytes(std::string& bytes) {
    if (!isWireTypeOf<std::string>()) return skip();
    bytes = _in.get_bytes();
}

void Reader::take(std::string& text) {
    const protozero::data_view view = _in.get_view();
    const std::string_view bytes(view.data(), view.size());
    if (Utf8::isValid(bytes)) {
        text.assign(bytes);
    } else {
        text = Utf8::repaired(bytes);
    }
}

std::size_t Reader::countRun() const {
    protozero::pbf_reader ahead = _in;
    std::size_t count = 0;
    do {
        ahead.skip();
        ++count;
    } while (ahead.next() && ahead.tag_and_type() == _in.tag_and_type());
    return count;
}

}  // namespace ZV
