// Decoding that a worker starts before the logic thread needs its result.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/engine/texture/Image.h"

namespace engine {

class ResourceThreadPool;

class AheadDecoding {
public:
    using Decoder = std::function<std::optional<Image>()>;

    /// The decoder must touch nothing but what it holds itself. Empty without workers.
    static std::shared_ptr<AheadDecoding> start(ResourceThreadPool& pool, int priority, Decoder decoder);

    /// The result, for the one caller that takes it: it waits for the worker, or decodes itself if the worker has
    /// not begun. Throws what the decoder threw.
    std::optional<Image> take();

private:
    explicit AheadDecoding(Decoder decoder) : _decoder(std::move(decoder)) {}
    void run();

    Decoder _decoder;
    std::once_flag _once;
    std::optional<Image> _image;
    std::exception_ptr _error;
};

}  // namespace engine
