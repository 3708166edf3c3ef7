// Reads PNG files row by row straight into premultiplied pixels: about twice as fast as a general picture loader,
// and PNG holds nearly all of a game's art.
#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/texture/Image.h"

namespace engine {

/// Empty when the file is no PNG or is faulty. Safe on any thread.
std::optional<Image> readPng(std::string_view file, const Image::RowsRead& onRows = nullptr);

}  // namespace engine
