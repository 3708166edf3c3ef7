// The shader programs of one graphics context, each built when a batch first needs it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/engine/render/DrawList.h"

class FileSystem;

namespace engine {

/// How the plain program finds each quad's page among the pages of its draw call.
enum class PageRead : std::uint8_t {
    /// All that OpenGL ES 2 has: a varying tells the pages apart, and every page of the call is read at every pixel.
    Varying,
    /// A flat index picks a branch of the page's own: a device that shades many pixels of one quad together takes only
    /// that branch for all of them.
    Branches,
    /// The flat index picks the sampler: one read a pixel, but right only on a device whose groups of pixels shaded
    /// together never span two triangles, which a software rasteriser that shades each triangle apart does.
    Index,
};

/// A named shader's "shader/<name>.fsh" defines `vec4 shade()`, the premultiplied colour before the tint. It may call
/// `pixelAt(offset)`, the picture's colour that many pixels away, `picturePoint()`, from 0 to 1, and `luminance(rgb)`.
/// "shader/<name>.vsh", where there is one, replaces the usual vertex program.
class GlPrograms {
public:
    enum Attribute : unsigned { POSITION, PAGE_POINT, COLOR, SLOT_AND_EFFECT };

    explicit GlPrograms(PageRead pageRead) : _pageRead(pageRead) {}
    PageRead pageRead() const { return _pageRead; }

    /// Makes the batch's program current and sets its uniforms. A named shader that is missing or does not build is
    /// logged once and drawn plain.
    void use(const Batch& batch, Size viewSize, const FileSystem& files);

private:
    struct Variant {
        std::string shaderName;
        std::size_t pageCount;
        bool hasEffects;
        bool testsAlpha;

        bool operator<(const Variant& other) const {
            return std::tie(shaderName, pageCount, hasEffects, testsAlpha) <
                   std::tie(other.shaderName, other.pageCount, other.hasEffects, other.testsAlpha);
        }
    };

    /// The pages that the plain program for a batch of so many takes.
    std::size_t pageCountFor(std::size_t pages) const;
    unsigned find(const Variant& variant, const FileSystem& files);
    unsigned build(const Variant& variant, const FileSystem& files);

    PageRead _pageRead;
    std::map<Variant, unsigned> _programs;
};

}  // namespace engine
