#include "platform/engine/render/GlPrograms.h"

#include <array>
#include <bit>
#include <optional>
#include <vector>

#include <GLES2/gl2.h>

#include "platform/base/FileSystem.h"
#include "platform/base/Guard.h"
#include "platform/base/Log.h"
#include "platform/engine/render/Atlas.h"

namespace engine {
namespace {

constexpr const char* VERTEX_PROGRAM = R"(
attribute vec2 a_position;
attribute vec2 a_pagePoint;
attribute vec4 a_color;
attribute vec2 a_slotAndEffect;
uniform vec2 u_viewSize;
varying vec2 v_pagePoint;
varying vec4 v_color;
varying vec2 v_slotAndEffect;

void main() {
    gl_Position = vec4(a_position / u_viewSize * 2.0 - 1.0, 0.0, 1.0);
    v_pagePoint = a_pagePoint;
    v_color = a_color;
    v_slotAndEffect = a_slotAndEffect;
}
)";

constexpr const char* FRAGMENT_HEAD = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_pages[PAGE_COUNT];
uniform vec2 u_texel;
uniform vec4 u_bounds;
uniform float u_alphaThreshold;
varying vec2 v_pagePoint;
varying vec4 v_color;
varying vec2 v_slotAndEffect;

float luminance(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
vec2 picturePoint() { return (v_pagePoint - u_bounds.xy) / (u_bounds.zw - u_bounds.xy); }
vec2 pictureSize() { return (u_bounds.zw - u_bounds.xy) / u_texel; }
vec4 pixelAt(vec2 offset) {
    vec2 point = clamp(v_pagePoint + offset * u_texel, u_bounds.xy + u_texel * 0.5, u_bounds.zw - u_texel * 0.5);
    return texture2D(u_pages[0], point);
}
)";

/// What each effect does to a tinted colour, in the order of Effect: its light is scaled or turned grey, and given a
/// glow in proportion to its alpha.
struct EffectLook {
    const char* scale;
    const char* grey;
    const char* glow;
};
constexpr std::array<EffectLook, 5> EFFECT_LOOKS{{
    {"vec3(1.0)", "0.0", "vec3(0.0)"},
    {"vec3(1.3)", "0.0", "vec3(0.12)"},
    {"vec3(0.0)", "1.0", "vec3(0.0)"},
    {"vec3(1.0, 0.4, 0.4)", "0.0", "vec3(0.3, 0.0, 0.0)"},
    {"vec3(1.2)", "0.0", "vec3(0.55, 0.5, 0.35)"},
}};

std::string withLook(const EffectLook& look) {
    return fmt::format("color.rgb * {} + ({} * luminance(color.rgb) + {} * color.a)", look.scale, look.grey, look.glow);
}

/// The effects by a chain on the varying that names them, for every program that has no flat varyings.
std::string withEffectByChain() {
    std::string chain = "vec3 withEffect(vec4 color, float effect) {\n";
    for (std::size_t effect = 0; effect + 1 < EFFECT_LOOKS.size(); ++effect)
        chain += fmt::format("    if (effect < {}.5) return {};\n", effect, withLook(EFFECT_LOOKS[effect]));
    return chain + fmt::format("    return {};\n}}\n", withLook(EFFECT_LOOKS.back()));
}

/// Looks up the quad's effect once a vertex, so that a pixel only works it out.
std::string lookOfEffect() {
    std::string chain = "void lookOf(float effect) {\n";
    for (std::size_t effect = 0; effect < EFFECT_LOOKS.size(); ++effect) {
        const auto& [scale, grey, glow] = EFFECT_LOOKS[effect];
        const auto test = effect + 1 < EFFECT_LOOKS.size() ? fmt::format("if (effect < {}.5) ", effect) : "";
        chain += fmt::format("    {}{{ v_effectScale = {}; v_effectGrey = {}; v_effectGlow = {}; }}{}\n", test, scale,
                             grey, glow, test.empty() ? "" : " else");
    }
    return chain + "}\n";
}

constexpr const char* EFFECT_BY_CHAIN = "color.rgb = withEffect(color, v_slotAndEffect.y);";
constexpr const char* EFFECT_BY_LOOK =
    "color.rgb = color.rgb * v_effectScale + (v_effectGrey * luminance(color.rgb) + v_effectGlow * color.a);";

constexpr const char* FINISHED = R"(
vec4 finished(vec4 color) {{
#if HAS_EFFECTS
    {}
#endif
#if TESTS_ALPHA
    if (color.a <= u_alphaThreshold) discard;
#endif
    return color;
}}
)";

constexpr const char* FRAGMENT_TAIL = R"(
void main() {
    gl_FragColor = finished(shade() * v_color);
}
)";

/// Gives the fragments the index of their quad's page and the look of its effect, which are the same at every corner,
/// exactly.
constexpr const char* INDEXED_VERTEX_HEAD = R"(
in vec2 a_position;
in vec2 a_pagePoint;
in vec4 a_color;
in vec2 a_slotAndEffect;
uniform vec2 u_viewSize;
out vec2 v_pagePoint;
out vec4 v_color;
flat out int v_page;
#if HAS_EFFECTS
flat out vec3 v_effectScale;
flat out float v_effectGrey;
flat out vec3 v_effectGlow;
#endif
)";

constexpr const char* INDEXED_VERTEX_MAIN = R"(
void main() {
    gl_Position = vec4(a_position / u_viewSize * 2.0 - 1.0, 0.0, 1.0);
    v_pagePoint = a_pagePoint;
    v_color = a_color;
    v_page = int(a_slotAndEffect.x);
#if HAS_EFFECTS
    lookOf(a_slotAndEffect.y);
#endif
}
)";

constexpr const char* INDEXED_FRAGMENT_HEAD = R"(
precision highp float;
uniform highp sampler2D u_pages[PAGE_COUNT];
uniform float u_alphaThreshold;
in vec2 v_pagePoint;
in vec4 v_color;
flat in int v_page;
#if HAS_EFFECTS
flat in vec3 v_effectScale;
flat in float v_effectGrey;
flat in vec3 v_effectGlow;
#endif
out vec4 fragColor;

float luminance(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
)";

constexpr const char* INDEXED_FRAGMENT_TAIL = R"(
void main() {
    fragColor = finished(pageColor() * v_color);
}
)";

/// How a form of the plain program finds a quad's page among those of its call.
struct PageChain {
    /// Whether the quad's page is one of the lower half, given the last page of that half.
    const char* isBelow;
    /// The colour of a page given its index.
    const char* read;
};

/// Samplers are picked by constants, so the quad's page is found by halving.
constexpr PageChain BY_VARYING{"v_slotAndEffect.x < {}.5", "return texture2D(u_pages[{}], v_pagePoint);"};
/// A sampler of an array may be picked only by a value that is the same in the whole call, so each branch reads its
/// own page; an explicit level needs no derivatives, which are undefined where neighbouring pixels take other branches.
constexpr PageChain BY_BRANCHES{"v_page <= {}", "return textureLod(u_pages[{}], v_pagePoint, 0.0);"};

std::string pageLookup(const PageChain& chain, std::size_t first, std::size_t count) {
    if (count == 1) return fmt::format(fmt::runtime(chain.read), first);
    const std::size_t half = count / 2;
    return fmt::format("if ({}) {{ {} }} else {{ {} }}", fmt::format(fmt::runtime(chain.isBelow), first + half - 1),
                       pageLookup(chain, first, half), pageLookup(chain, first + half, count - half));
}

/// The page that the flat varying names, read at once: right only where every group of pixels that the device shades
/// together lies in one triangle, as the index is then the same in the whole group.
std::string indexedPageRead() {
    return fmt::format(fmt::runtime(BY_BRANCHES.read), "v_page");
}

template <class GetLog>
std::string buildLog(GetLog getLog, GLuint object) {
    std::array<char, 1024> text{};
    getLog(object, static_cast<GLsizei>(text.size()), nullptr, text.data());
    return text.data();
}

/// 0, with the reason in `problem`, when it does not build.
GLuint linkProgram(const std::string& vertexSource, const std::string& fragmentSource, std::string& problem) {
    const GLuint program = glCreateProgram();
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const char* const source = (stage == GL_VERTEX_SHADER ? vertexSource : fragmentSource).c_str();
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        problem += buildLog(glGetShaderInfoLog, shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glBindAttribLocation(program, GlPrograms::POSITION, "a_position");
    glBindAttribLocation(program, GlPrograms::PAGE_POINT, "a_pagePoint");
    glBindAttribLocation(program, GlPrograms::COLOR, "a_color");
    glBindAttribLocation(program, GlPrograms::SLOT_AND_EFFECT, "a_slotAndEffect");
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked) return program;
    problem += buildLog(glGetProgramInfoLog, program);
    glDeleteProgram(program);
    return 0;
}

/// Vertices arrive in window space, so a program and its "MVP" form can share a source.
std::optional<std::string> readShade(const FileSystem& files, const std::string& base) {
    constexpr std::string_view SUFFIX = "MVP";
    auto source = files.read(base + ".fsh");
    if (source || !base.ends_with(SUFFIX)) return source;
    return files.read(base.substr(0, base.size() - SUFFIX.size()) + ".fsh");
}

void setUniform(GLuint program, const char* name, const std::vector<float>& values) {
    const std::array setters{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    if (values.empty() || values.size() > setters.size()) return;
    setters[values.size() - 1](glGetUniformLocation(program, name), 1, values.data());
}

}  // namespace

void GlPrograms::use(const Batch& batch, Size viewSize, const FileSystem& files) {
    const bool testsAlpha = batch.stencil.kind == StencilUse::Kind::Write;
    const std::size_t pageCount = batch.shader ? 1 : pageCountFor(batch.pages.size());
    const GLuint program =
        find({batch.shader ? batch.shader->name : "", pageCount, batch.hasEffects, testsAlpha}, files);
    glUseProgram(program);
    setUniform(program, "u_viewSize", {viewSize.width, viewSize.height});
    if (testsAlpha) setUniform(program, "u_alphaThreshold", {batch.stencil.alphaThreshold});
    if (!batch.shader) return;

    const PixelSize page = batch.pages.front()->size;
    const Rect& bounds = batch.shaderBounds;
    setUniform(program, "u_texel", {1.0f / static_cast<float>(page.width), 1.0f / static_cast<float>(page.height)});
    setUniform(program, "u_bounds", {bounds.x, bounds.y, bounds.right(), bounds.top()});
    for (const auto& [name, values] : batch.shader->uniforms) setUniform(program, name.c_str(), values);
}

std::size_t GlPrograms::pageCountFor(std::size_t pages) const {
    // Each program takes about half a megabyte of the driver's memory, so page counts share one for the next power of
    // two, or all of several pages share one where the page is read at once; it never samples the units beyond the
    // batch's pages. A single page is read by its constant index, which costs the device less than a varying one.
    if (pages <= 1) return 1;
    return _pageRead == PageRead::Index ? Batch::MAX_PAGES : std::bit_ceil(pages);
}

unsigned GlPrograms::find(const Variant& variant, const FileSystem& files) {
    if (const auto known = findIn(_programs, variant)) return *known;
    const GLuint program = build(variant, files);
    _programs.emplace(variant, program);
    return program;
}

unsigned GlPrograms::build(const Variant& variant, const FileSystem& files) {
    const bool isNamed = !variant.shaderName.empty();
    const std::string base = "shader/" + variant.shaderName;
    const auto switches = fmt::format("#define PAGE_COUNT {}\n#define HAS_EFFECTS {:d}\n#define TESTS_ALPHA {:d}\n",
                                      variant.pageCount, variant.hasEffects, variant.testsAlpha);
    std::optional<std::string> fragment;
    std::string vertex = VERTEX_PROGRAM;
    if (!isNamed && _pageRead != PageRead::Varying) {
        const std::string read = _pageRead == PageRead::Index && variant.pageCount > 1
                                     ? indexedPageRead()
                                     : pageLookup(BY_BRANCHES, 0, variant.pageCount);
        fragment = fmt::format("#version 320 es\n{}{}vec4 pageColor() {{ {} }}\n{}{}", switches, INDEXED_FRAGMENT_HEAD,
                               read, fmt::format(FINISHED, EFFECT_BY_LOOK), INDEXED_FRAGMENT_TAIL);
        vertex = fmt::format("#version 320 es\n{}{}{}{}", switches, INDEXED_VERTEX_HEAD,
                             variant.hasEffects ? lookOfEffect() : "", INDEXED_VERTEX_MAIN);
    } else {
        const auto shade = isNamed ? readShade(files, base)
                                   : fmt::format("vec4 shade() {{ {} }}", pageLookup(BY_VARYING, 0, variant.pageCount));
        if (shade) {
            fragment = fmt::format("{}{}{}{}{}{}", switches, FRAGMENT_HEAD, *shade, withEffectByChain(),
                                   fmt::format(FINISHED, EFFECT_BY_CHAIN), FRAGMENT_TAIL);
        }
        if (isNamed) vertex = files.read(base + ".vsh").value_or(vertex);
    }

    std::string problem = fragment ? "" : "the file is missing";
    const GLuint program = fragment ? linkProgram(vertex, *fragment, problem) : 0;
    if (!program) {
        ensure(isNamed, "the built-in shader does not build: " + problem);
        log_error_once("The shader {}.fsh cannot be used: {}", base, problem);
        return find({"", pageCountFor(1), variant.hasEffects, variant.testsAlpha}, files);
    }

    constexpr std::array<GLint, Batch::MAX_PAGES> UNITS{0, 1, 2, 3, 4, 5, 6, 7};
    glUseProgram(program);
    glUniform1iv(glGetUniformLocation(program, "u_pages"), static_cast<GLsizei>(variant.pageCount), UNITS.data());
    return program;
}

}  // namespace engine
