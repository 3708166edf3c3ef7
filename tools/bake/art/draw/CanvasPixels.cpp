// The operations of Canvas that work on pixels rather than shapes.
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>

#include "art/draw/Canvas.h"

namespace art {
namespace {

constexpr int JPEG_QUALITY = 88;

/// Blurs each row and stores it as a column, so that two calls blur both ways.
std::vector<int> blurAndTranspose(const std::vector<int>& values, int width, int height, int radius) {
    std::vector<int> result(values.size());
    for (int y = 0; y < height; ++y) {
        const int* row = &values[static_cast<std::size_t>(y) * width];
        int sum = 0;
        // The sum slides along the row, adding the value that enters and dropping the one that
        // leaves. Starting at -radius fills the window before the first result is stored. Values
        // beyond the row count as zero, so its ends fade: with radius 1, the row 10 20 30 becomes
        // 10 20 16.
        for (int x = -radius; x < width; ++x) {
            if (x + radius < width) sum += row[x + radius];
            if (x > radius) sum -= row[x - radius - 1];
            if (x >= 0) result[static_cast<std::size_t>(x) * height + y] = sum / (2 * radius + 1);
        }
    }
    return result;
}

}  // namespace

Box Canvas::inkBox() const {
    constexpr std::uint32_t FAINTEST = 2;
    const auto all = pixels();
    // Right and bottom lie one past the last visible pixel. Any such pixel makes right at least 1,
    // so 0 after the loops means an empty picture.
    int left = _width, top = _height, right = 0, bottom = 0;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (all[y * _width + x] >> 24 < FAINTEST) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return right == 0 ? Box{} : Box{1.0 * left, 1.0 * top, 1.0 * (right - left), 1.0 * (bottom - top)};
}

Canvas Canvas::cropped(Box box) const {
    Canvas result(static_cast<int>(box.w), static_cast<int>(box.h));
    result.draw(*this, Point{-box.x, -box.y});
    return result;
}

Canvas Canvas::silhouette(Color color, int blur) const {
    std::vector<int> cover;
    for (const auto pixel : pixels()) cover.push_back(static_cast<int>(pixel >> 24));
    for (int pass = 0; blur > 0 && pass < 2; ++pass) {
        const int radius = (blur + 1) / 2;
        // The inner call leaves the picture on its side, so the outer one takes the sizes swapped
        // and turns it upright. A blur of 5 gives two passes of radius 3.
        cover = blurAndTranspose(blurAndTranspose(cover, _width, _height, radius), _height, _width, radius);
    }
    Canvas result(_width, _height);
    std::ranges::transform(cover, result.pixels().begin(), [&](int value) {
        // Channels are premultiplied: cover 200 at opacity 0.5 gives alpha 100, and a red of 0.5
        // is then stored as 50. The limit keeps an opacity above 1 within its byte.
        const double alpha = std::min(255.0, value * color.a);
        const auto channel = [&](double share) { return static_cast<std::uint32_t>(alpha * share); };
        return channel(1) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
    });
    return result;
}

void Canvas::desaturate() {
    for (auto& pixel : pixels()) {
        // The weights add up to 256, so the shift restores the range and grey never exceeds the
        // largest channel.
        const std::uint32_t grey = ((pixel >> 16 & 255) * 77 + (pixel >> 8 & 255) * 150 + (pixel & 255) * 29) >> 8;
        pixel = (pixel & 0xff000000) | grey * 0x010101;
    }
}

std::string Canvas::toPng() const {
    const auto all = pixels();
    std::vector<png_byte> straight(all.size() * 4);
    png_byte* out = straight.data();
    for (const auto pixel : all) {
        const std::uint32_t alpha = pixel >> 24;
        // PNG wants straight alpha, so each channel is divided by alpha, rounding to nearest: 64
        // at alpha 128 becomes 128. Clear pixels skip the division by zero.
        for (const int shift : {16, 8, 0}) {
            *out++ = alpha == 0 ? 0 : std::min(255u, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha);
        }
        *out++ = alpha;
    }
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(_width),
                    .height = static_cast<png_uint_32>(_height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // This is an upper bound; the write replaces it with the true length, to which the string is
    // then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, straight.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    bytes.resize(size);
    return bytes;
}

std::string Canvas::toJpeg() const {
    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, the library allocates one with malloc and may replace it as it grows,
    // so pointer and size are final only after jpeg_finish_compress.
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = _width;
    jpeg.image_height = _height;
    jpeg.input_components = 4;
    jpeg.in_color_space = JCS_EXT_BGRX;
    // The defaults depend on the input colour space and reset the quality, so this call stands
    // between the two settings.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, JPEG_QUALITY, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    const auto all = pixels();
    for (int y = 0; y < _height; ++y) {
        auto* row = reinterpret_cast<JSAMPLE*>(&all[static_cast<std::size_t>(y) * _width]);
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    const std::unique_ptr<unsigned char, void (*)(void*)> owned(buffer, std::free);
    return {reinterpret_cast<const char*>(buffer), size};
}

}  // namespace art
