#include "platform/engine/texture/PngReader.h"

#include <cstring>

#include <png.h>

namespace engine {
namespace {

struct Reading {
    std::string_view file;
    const Image::RowsRead& onRows;
    std::size_t at = 0;
};

void readBytes(png_structp png, png_bytep into, png_size_t count) {
    auto& reading = *static_cast<Reading*>(png_get_io_ptr(png));
    if (count > reading.file.size() - reading.at) png_error(png, "the file ends early");
    std::memcpy(into, reading.file.data() + reading.at, count);
    reading.at += count;
}

[[noreturn]] void stopReading(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

/// Sheets of frames and effects are mostly clear, which needs no arithmetic.
void premultiply(Pixel* row, int width) {
    for (Pixel* pixel = row; pixel != row + width; ++pixel) {
        if (pixel->a == OPAQUE) continue;
        *pixel = pixel->a == 0 ? Pixel{} : premultiplied(pixel->r, pixel->g, pixel->b, pixel->a);
    }
}

/// Whatever the file's colour type and depth, as four bytes a pixel in the order of `Pixel`.
int askForRgba(png_structp png) {
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, OPAQUE, PNG_FILLER_AFTER);
    return png_set_interlace_handling(png);
}

/// The listener may throw; the library's state is released before that goes on.
void tellRows(png_structp& png, png_infop& info, const Image::RowsRead& onRows, const Image& image, int finalRows) {
    try {
        onRows(image, finalRows);
    } catch (...) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw;
    }
}

/// libpng reports an error by a long jump back here, so nothing that a jump leaves may need destroying: the image
/// belongs to the caller, and these locals are set before the jump target and never changed after it.
bool readInto(Reading& reading, Image& image) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, stopReading, ignoreWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &reading, readBytes);
    // Each chunk's own checksum already covers the compressed bytes that this second one would check again.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_set_user_limits(png, Image::MAX_SIDE, Image::MAX_SIDE);
    png_read_info(png, info);
    const int passes = askForRgba(png);
    png_read_update_info(png, info);
    image = Image(static_cast<int>(png_get_image_width(png, info)), static_cast<int>(png_get_image_height(png, info)));
    if (png_get_rowbytes(png, info) != static_cast<std::size_t>(image.width) * sizeof(Pixel)) {
        png_error(png, "unexpected row layout");
    }
    // An interlaced file fills every row several times; each is premultiplied once it is complete.
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < image.height; ++y) {
            Pixel* row = &image.at(0, y);
            png_read_row(png, reinterpret_cast<png_bytep>(row), nullptr);
            if (pass < passes - 1) continue;
            premultiply(row, image.width);
            if (reading.onRows) tellRows(png, info, reading.onRows, image, y + 1);
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace

std::optional<Image> readPng(std::string_view file, const Image::RowsRead& onRows) {
    Reading reading{file, onRows};
    Image image;
    if (!readInto(reading, image)) return std::nullopt;
    return image;
}

}  // namespace engine
