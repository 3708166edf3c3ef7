// The shader programs of one graphics context, each built when a batch first needs it.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "platform/engine/render/DrawList.h"

class FileSystem;

namespace engine {

/// A named shader's "shader/<name>.fsh" defines `vec4 shade()`, the premultiplied colour before the tint. It may call
/// `pixelAt(offset)`, the picture's colour that many pixels away, `picturePoint()`, from 0 to 1, and `luminance(rgb)`.
/// "shader/<name>.vsh", where there is one, replaces the usual vertex program.
class GlPrograms {
public:
    enum Attribute : unsigned { POSITION, PAGE_POINT, COLOR, SLOT_AND_EFFECT };

    /// Where the context's shading language has integer varyings and explicit levels, the plain program takes the
    /// branch of the quad's own page, which a device that shades many pixels of a quad together takes for all of
    /// them; otherwise it tells the pages apart by a varying and reads every page of its call at every pixel.
    explicit GlPrograms(bool picksPagesByIndex) : _picksPagesByIndex(picksPagesByIndex) {}
    bool picksPagesByIndex() const { return _picksPagesByIndex; }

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
    static std::size_t pageCountFor(std::size_t pages);
    unsigned find(const Variant& variant, const FileSystem& files);
    unsigned build(const Variant& variant, const FileSystem& files);

    bool _picksPagesByIndex;
    std::map<Variant, unsigned> _programs;
};

}  // namespace engine
