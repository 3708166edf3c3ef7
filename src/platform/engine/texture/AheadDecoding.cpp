/*
 * Runs a decoder once, on a pool worker or on the thread that asks for its result, whichever comes
 * first.
 */
#include "platform/engine/texture/AheadDecoding.h"

#include <utility>

#include "platform/engine/texture/ResourceThreadPool.h"

namespace engine {

std::shared_ptr<AheadDecoding> AheadDecoding::start(ResourceThreadPool& pool, int priority, Decoder decoder) {
    if (!pool.hasWorkers() || !decoder) return nullptr;
    const std::shared_ptr<AheadDecoding> decoding(new AheadDecoding(std::move(decoder)));
    pool.submit(priority, [decoding] { decoding->run(); }, {});
    return decoding;
}

void AheadDecoding::run() {
    // Whichever thread comes first decodes; the other waits for it, or finds it done.
    std::call_once(_once, [this] {
        try {
            _image = _decoder();
        } catch (...) {
            // Kept for the taker: an exception that left `call_once` would leave the flag unset,
            // so the decoder would run again, and on a worker it would reach nobody who waits.
            _error = std::current_exception();
        }
    });
}

std::optional<Image> AheadDecoding::take() {
    run();
    if (_error) std::rethrow_exception(_error);
    return std::exchange(_image, std::nullopt);
}

}  // namespace engine
