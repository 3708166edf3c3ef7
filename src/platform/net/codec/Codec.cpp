/*
 * Runs the field functions that the header's templates pass in, turning a protozero exception into
 * false while other exceptions reach the caller, and handing over the writer's bytes after
 * encoding.
 */
#include "platform/net/codec/Codec.h"

#include "platform/net/codec/Reader.h"
#include "platform/net/codec/Writer.h"

namespace ZV::detail {

bool decode(std::string_view bytes, void* message, void (*readFields)(Reader&, void*)) {
    try {
        Reader reader(bytes);
        readFields(reader, message);
        return true;
    } catch (const protozero::exception&) {
        return false;
    }
}

std::string encode(const void* message, void (*writeFields)(Writer&, const void*)) {
    Writer writer;
    writeFields(writer, message);
    return writer.take();
}

}  // namespace ZV::detail
