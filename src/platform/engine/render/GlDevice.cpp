#include "platform/engine/render/GlDevice.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string_view>
#include <utility>

#include <GLES2/gl2.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/base/Guard.h"
#include "platform/base/Numbers.h"
#include "platform/engine/render/Atlas.h"
#include "platform/engine/texture/PackedFrame.h"

namespace engine {
namespace {

constexpr std::array<GLushort, 6> QUAD_INDEXES{0, 1, 2, 0, 2, 3};
/// After the quads' indexes, a triangle of one corner, which has no area.
constexpr std::size_t EMPTY_TRIANGLE = Batch::MAX_QUADS * QUAD_INDEXES.size();
constexpr GLuint ALL_STENCIL_BITS = 0xff;
/// After this much, the pictures that were let go leave holes in the heap that are worth giving back.
constexpr std::size_t LARGE_UPLOAD_BYTES = 1 << 20;
/// Buffers of this size and more are mapped apart from the heap.
constexpr std::size_t LARGE_BUFFER_BYTES = 256 << 10;
/// A store of quads grows in steps of this.
constexpr std::size_t QUAD_STORE_STEP = 256 << 10;
/// A page that grows is read back this many rows at a time.
constexpr int READ_BACK_ROWS = 64;

void bindNewBuffer(GLenum target) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
}

void createQuadIndexes() {
    std::vector<GLushort> indexes(EMPTY_TRIANGLE + 3);
    for (std::size_t index = 0; index < EMPTY_TRIANGLE; ++index) {
        indexes[index] =
            static_cast<GLushort>(index / QUAD_INDEXES.size() * 4 + QUAD_INDEXES[index % QUAD_INDEXES.size()]);
    }
    bindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indexes) * sizeof(GLushort), indexes.data(), GL_STATIC_DRAW);
}

void pointAtQuads(std::size_t firstQuad) {
    const auto point = [&](GLuint attribute, GLint count, GLenum type, bool normalized, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, count, type, normalized, sizeof(DeviceVertex),
                              reinterpret_cast<const void*>(firstQuad * sizeof(DeviceQuad) + offset));
    };
    point(GlPrograms::POSITION, 2, GL_FLOAT, false, offsetof(DeviceVertex, position));
    point(GlPrograms::PAGE_POINT, 2, GL_FLOAT, false, offsetof(DeviceVertex, pagePoint));
    point(GlPrograms::COLOR, 4, GL_UNSIGNED_BYTE, true, offsetof(DeviceVertex, color));
    point(GlPrograms::SLOT_AND_EFFECT, 2, GL_UNSIGNED_BYTE, false, offsetof(DeviceVertex, pageSlot));
}

/// The frame's own alpha is left as it is, so that nothing behind the window shines through.
void applyBlend(BlendMode blend) {
    const auto use = [](GLenum source, GLenum destination) {
        glBlendFuncSeparate(source, destination, GL_ZERO, GL_ONE);
    };
    switch (blend) {
        case BlendMode::Off: return use(GL_ONE, GL_ZERO);
        case BlendMode::Brighten: return use(GL_DST_COLOR, GL_ONE);
        default: return use(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

/// A pixel passes when the bits of all depths so far are set.
void applyStencil(const StencilUse& stencil) {
    using enum StencilUse::Kind;
    const GLboolean showsColor = stencil.kind != Write;
    glColorMask(showsColor, showsColor, showsColor, showsColor);
    if (stencil.kind == None) return glDisable(GL_STENCIL_TEST);

    glEnable(GL_STENCIL_TEST);
    glStencilMask(stencil.kind == Test ? 0 : stencil.bit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    if (stencil.kind == Clear) {
        glClearStencil(stencil.isInverted ? stencil.bit : 0);
        glClear(GL_STENCIL_BUFFER_BIT);
    } else if (stencil.kind == Write) {
        glStencilFunc(GL_ALWAYS, stencil.isInverted ? 0 : stencil.bit, ALL_STENCIL_BITS);
    } else {
        const int depthsSoFar = stencil.bit * 2 - 1;
        glStencilFunc(GL_EQUAL, depthsSoFar, depthsSoFar);
    }
}

/// From OpenGL ES 3.2 on, a sampler of an array may be picked by a value that varies between draws.
bool indexesSamplers() {
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0;
    int minor = 0;
    if (!text || std::sscanf(text, "OpenGL ES %d.%d", &major, &minor) != 2) return false;
    return std::pair(major, minor) >= std::pair(3, 2);
}

/// Software rasterisers that shade the pixels of each triangle apart from all others.
bool shadesTrianglesApart() {
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return text && std::string_view(text).find("llvmpipe") != std::string_view::npos;
}

PageRead pageReadFor(std::optional<PageRead> asked) {
    if (!indexesSamplers() || asked == PageRead::Varying) return PageRead::Varying;
    if (asked) return *asked;
    return shadesTrianglesApart() ? PageRead::Index : PageRead::Branches;
}

/// Pictures are decoded and let go in many sizes, and the allocator keeps what they took unless asked.
void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

/// Decoded pictures, the driver's textures and its store of each frame's quads come and go in sizes of a megabyte and
/// more. Left to itself, the allocator maps apart only buffers as large as the largest it has freed, such as a page's
/// texture, and puts smaller ones in the heap, where a new one may take fresh pages while freed ones keep theirs until
/// freed memory is given back. Mapped apart, a buffer gives its pages back as it goes.
void mapLargeBuffersApart() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(LARGE_BUFFER_BYTES));
#endif
}

/// The driver lets go of a deleted texture only when a draw call replaces what the calls before it sampled. This one
/// shades nothing.
void drawNothing() {
    pointAtQuads(0);
    glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(EMPTY_TRIANGLE * sizeof(GLushort)));
}

/// The texture's rows, read a band at a time, each packed.
std::vector<PackedImage> readBack(unsigned texture, PixelSize size) {
    GLint drawing = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
    GLuint reading = 0;
    glGenFramebuffers(1, &reading);
    glBindFramebuffer(GL_FRAMEBUFFER, reading);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    std::vector<PackedImage> bands;
    Image band(size.width, std::min(READ_BACK_ROWS, size.height));
    for (int row = 0; row < size.height; row += band.height) {
        if (row + band.height > size.height) band = Image(size.width, size.height - row);
        glReadPixels(0, row, band.width, band.height, GL_RGBA, GL_UNSIGNED_BYTE, band.pixels.data());
        bands.push_back(PackedImage::pack(band));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
    glDeleteFramebuffers(1, &reading);
    return bands;
}

void clearFrame(const Color& color) {
    glDisable(GL_SCISSOR_TEST);
    applyStencil({});
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

GlDevice::GlDevice(bool offScreen, std::optional<PageRead> pageRead)
    : _isOffScreen(offScreen), _programs(pageReadFor(pageRead)) {
    mapLargeBuffersApart();
    createQuadIndexes();
    for (QuadStore& store : _quadStores) glGenBuffers(1, &store.name);
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
    if (!offScreen) return;

    GLuint frameBuffer = 0;
    glGenFramebuffers(1, &frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glGenTextures(1, &_colorTexture);
    glGenRenderbuffers(1, &_stencilBuffer);
}

void GlDevice::resizeOwnBuffer() {
    glBindTexture(GL_TEXTURE_2D, _colorTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, _target.width, _target.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colorTexture, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, _stencilBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, _target.width, _target.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencilBuffer);
    ensure(glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE, "cannot make an off-screen frame");
}

void GlDevice::draw(const DrawList& list, PixelSize target, const Color& clearColor, const FileSystem& files) {
    if (std::exchange(_target, target) != target && _isOffScreen) resizeOwnBuffer();
    deleteAbandoned();

    glViewport(0, 0, target.width, target.height);
    clearFrame(clearColor);
    uploadQuads(list.quads);
    for (const Batch& batch : list.batches) {
        setClip(batch.clip, list.viewSize);
        applyStencil(batch.stencil);
        if (batch.quadCount == 0) continue;
        for (std::size_t unit = 0; unit < batch.pages.size(); ++unit)
            _uploadedSinceReturn += bindPage(*batch.pages[unit], unit);
        applyBlend(batch.blend);
        _programs.use(batch, list.viewSize, files);
        pointAtQuads(batch.firstQuad);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * QUAD_INDEXES.size()), GL_UNSIGNED_SHORT,
                       nullptr);
    }
    // Counted over frames, as a crowd's frames are often uploaded a few at a time.
    if (_uploadedSinceReturn >= LARGE_UPLOAD_BYTES) {
        returnFreedMemory();
        _uploadedSinceReturn = 0;
    }
}

void GlDevice::uploadQuads(const std::vector<DeviceQuad>& quads) {
    // Written in place: a store made at each frame would take and free a megabyte or so at every frame of a crowd.
    _quadStore = (_quadStore + 1) % _quadStores.size();
    QuadStore& store = _quadStores.at(_quadStore);
    glBindBuffer(GL_ARRAY_BUFFER, store.name);
    const std::size_t bytes = quads.size() * sizeof(DeviceQuad);
    if (bytes > store.bytes) {
        store.bytes = (bytes / QUAD_STORE_STEP + 1) * QUAD_STORE_STEP;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(store.bytes), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), quads.data());
}

void GlDevice::deleteAbandoned() {
    glDeleteTextures(countOf(*_abandoned), _abandoned->data());
    _abandoned->clear();
}

void GlDevice::setClip(const Rect& clip, Size viewSize) const {
    if (clip == Rect(Vec2(), viewSize)) return glDisable(GL_SCISSOR_TEST);
    const auto column = [&](double x) { return toInt(std::round(ratioOr(x, viewSize.width) * _target.width)); };
    const auto row = [&](double y) { return toInt(std::round(ratioOr(y, viewSize.height) * _target.height)); };
    glEnable(GL_SCISSOR_TEST);
    glScissor(column(clip.x), row(clip.y), column(clip.right()) - column(clip.x), row(clip.top()) - row(clip.y));
}

std::size_t GlDevice::bindPage(TexturePage& page, std::size_t unit) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    if (!page.deviceName) {
        createTexture(page);
    } else if (page.onDevice != page.size) {
        growTexture(page);
    }
    glBindTexture(GL_TEXTURE_2D, *page.deviceName);
    std::size_t bytes = 0;
    for (auto& upload : page.uploads) {
        const Image image = upload.takePixels();
        glTexSubImage2D(GL_TEXTURE_2D, 0, upload.x, upload.y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
        bytes += image.pixels.size() * sizeof(Pixel);
    }
    page.uploads.clear();
    return bytes;
}

void GlDevice::createTexture(TexturePage& page) {
    struct Name {
        GLuint value = 0;
        std::shared_ptr<std::vector<unsigned>> abandoned;
        ~Name() { abandoned->push_back(value); }
    };
    const auto name = std::make_shared<Name>();
    name->abandoned = _abandoned;
    glGenTextures(1, &name->value);
    page.deviceName = {name, &name->value};

    glBindTexture(GL_TEXTURE_2D, name->value);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const auto [width, height] = page.size;
    const std::vector<char> zeroes(page.startsClear ? sizeof(Pixel) * width * height : 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 page.startsClear ? zeroes.data() : nullptr);
    page.onDevice = page.size;
}

void GlDevice::growTexture(TexturePage& page) {
    // The old texture is read back and let go before the new one is made, so that the device never holds both, which
    // would be the largest moment of a crowd's memory. A page grows only a few times, so reading it back costs little.
    const std::vector<PackedImage> bands = readBack(*page.deviceName, page.onDevice);
    // Drawing that is under way may still read it.
    glFinish();
    page.deviceName.reset();
    deleteAbandoned();
    drawNothing();
    createTexture(page);
    int row = 0;
    for (const PackedImage& band : bands) {
        const Image image = band.unpack();
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
        row += image.height;
    }
}

void GlDevice::finish() {
    glFinish();
}

Image GlDevice::readPixels() const {
    // The device's rows run from the bottom up.
    Image upsideDown(_target.width, _target.height);
    glReadPixels(0, 0, _target.width, _target.height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.pixels.data());
    Image image(_target.width, _target.height);
    for (int y = 0; y < image.height; ++y)
        std::copy_n(&upsideDown.at(0, image.height - 1 - y), image.width, &image.at(0, y));
    return image;
}

}  // namespace engine
