// Whatever the bytes and wherever they are split, the frames read must spell the start of the stream again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/net/Frame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t pieceSize = data[0] + 1;
    const std::string stream(data + 1, data + size);

    ZV::FrameReader reader;
    std::string respelled;
    for (std::size_t offset = 0; offset < stream.size(); offset += pieceSize) {
        reader.append(std::string_view(stream).substr(offset, pieceSize));
        while (const auto frame = reader.next()) respelled += ZV::encodeFrame(frame->id, frame->body);
    }
    const bool isAllThere = reader.isBroken() || respelled.size() + reader.bufferedSize() == stream.size();
    if (!stream.starts_with(respelled) || !isAllThere) std::abort();
    return 0;
}
