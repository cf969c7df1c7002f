/*
 * Draws lists of textured quads with one shader program and one vertex buffer. The constructor
 * leaves both in use, and draw() relies on that, so other code on the same context must not change
 * them. Clearing, drawing and reading go through bind(), which picks the framebuffer and viewport
 * anew each time; a null target means the window. The context must be current whenever the
 * renderer or one of its surfaces is made, used or destroyed.
 */
#include "engine/gles/GlesRenderer.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <stdexcept>

namespace engine::gles {
namespace {

// Maps pixels to OpenGL's range of -1 to 1: in a target 800 wide, x = 200 becomes -0.5. As y is
// not flipped, 0 is the bottom edge.
constexpr const char* kVertexShader = R"(
    uniform vec2 targetSize;
    attribute vec2 position;
    attribute vec2 source;
    attribute vec4 tint;
    varying vec2 pixelSource;
    varying vec4 pixelTint;
    void main() {
        gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
        pixelSource = source;
        pixelTint = tint;
    })";

// High precision is optional in ES 2.0 fragment shaders, hence the test. Medium precision may be
// too coarse to tell the pixels of a large picture apart.
constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D surface;
    varying vec2 pixelSource;
    varying vec4 pixelTint;
    void main() {
        gl_FragColor = texture2D(surface, pixelSource) * pixelTint;
    })";

// Owns a texture and, for a target, the framebuffer that draws into it.
struct GlesSurface final : Surface {
    GlesSurface(int width, int height, const Colour* pixels) : width(width), height(height) {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        // The default minifying filter wants mipmaps; without them the texture would count as
        // incomplete and be sampled as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // ES 2.0 requires clamping for sizes that are not powers of two. It also keeps the
        // opposite edge from bleeding in.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels);
    }
    ~GlesSurface() override {
        // OpenGL ignores the name 0, which an uploaded picture has here.
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &texture);
    }
    // A copy would delete the same OpenGL names a second time.
    GlesSurface(const GlesSurface&) = delete;
    GlesSurface& operator=(const GlesSurface&) = delete;

    int width;
    int height;
    GLuint texture = 0;
    GLuint framebuffer = 0;  ///< of a target
};

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: it lives on while it is attached to the program. A source that failed
    // to compile shows up when the program is linked.
    glDeleteShader(shader);
}

void describeAttribute(GLuint program, const char* name, GLint count, GLenum type,
                       std::size_t offset) {
    const auto location = GLuint(glGetAttribLocation(program, name));
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
    const auto* start = reinterpret_cast<const void*>(offset);
    // Bytes are normalised, so that a tint of 255 reaches the shader as 1.0; floats pass as they
    // are. The call also records the buffer bound at this moment, so the vertex buffer must be
    // bound before.
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), start);
}

/// Every blend but erasing keeps an opaque target opaque.
void useBlend(Blend blend) {
    if (blend == Blend::replace) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    switch (blend) {
        // Alpha has its own factors: half-transparent over opaque gives 0.5 + 0.5 = 1, where
        // GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75.
        case Blend::straight:
            return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                       GL_ONE_MINUS_SRC_ALPHA);
        // Adds to the colours and leaves the target's alpha alone.
        case Blend::additive:
            return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        case Blend::erase:
            return glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
        // For a source whose colours are already multiplied by its alpha.
        default:
            return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

}  // namespace

GlesRenderer::GlesRenderer(int windowWidth, int windowHeight)
    : windowWidth_(windowWidth), windowHeight_(windowHeight), program_(glCreateProgram()) {
    attachShader(program_, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program_, GL_FRAGMENT_SHADER, kFragmentShader);
    glLinkProgram(program_);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the graphics driver does not offer OpenGL ES 2.0");
    // The sampler is never set: it stays at texture unit 0, which is also the active unit by
    // default.
    glUseProgram(program_);
    glDisable(GL_DITHER);

    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    describeAttribute(program_, "position", 2, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(program_, "source", 2, GL_FLOAT, offsetof(Vertex, source));
    describeAttribute(program_, "tint", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
}

GlesRenderer::~GlesRenderer() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteProgram(program_);
}

std::unique_ptr<Surface> GlesRenderer::upload(const Image& image) {
    return std::make_unique<GlesSurface>(image.width, image.height, image.pixels.data());
}

std::unique_ptr<Surface> GlesRenderer::createTarget(int width, int height) {
    auto target = std::make_unique<GlesSurface>(width, height, nullptr);
    glGenFramebuffers(1, &target->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->texture, 0);
    // Storage made without pixels has undefined contents until it is cleared.
    clear(target.get(), {});
    return target;
}

// Returns the target's size as an image without pixels, which read() then fills. The cast is
// unchecked, so the surface must come from this renderer.
Image GlesRenderer::bind(Surface* target) const {
    const auto* surface = static_cast<GlesSurface*>(target);
    Image extent{
        surface ? surface->width : windowWidth_, surface ? surface->height : windowHeight_, {}};
    glBindFramebuffer(GL_FRAMEBUFFER, surface ? surface->framebuffer : 0);
    glViewport(0, 0, extent.width, extent.height);
    return extent;
}

void GlesRenderer::clear(Surface* target, Colour colour) {
    bind(target);
    const auto share = [](std::uint8_t channel) { return float(channel) / 255; };
    glClearColor(share(colour.red), share(colour.green), share(colour.blue), share(colour.alpha));
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlesRenderer::draw(Surface* target, const DrawList& list, ColourMask mask) {
    const Image extent = bind(target);
    glUniform2f(glGetUniformLocation(program_, "targetSize"), float(extent.width),
                float(extent.height));

    triangles_.clear();
    // Each quad of four corners becomes two triangles that share the diagonal from 0 to 2, so 8
    // vertices turn into 12. The vertex count must be a multiple of four.
    for (std::size_t quad = 0; quad < list.vertices.size(); quad += 4) {
        for (const std::size_t corner : {0, 1, 2, 0, 2, 3}) {
            triangles_.push_back(list.vertices[quad + corner]);
        }
    }
    // Gives the same buffer new storage, so the attributes described in the constructor stay
    // valid.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(triangles_.size() * sizeof(Vertex)), triangles_.data(),
                 GL_STREAM_DRAW);

    const GLboolean colours = mask == ColourMask::all;
    // Alpha is written under either mask; the colours only under ColourMask::all.
    glColorMask(colours, colours, colours, GL_TRUE);
    GLint first = 0;
    for (const DrawList::Batch& batch : list.batches) {
        // Batches lie one after another in the list, so `first` adds up the converted counts:
        // after a batch of 8 vertices, the next starts at 12.
        const auto count = GLsizei(batch.vertexCount / 4 * 6);
        glBindTexture(GL_TEXTURE_2D, static_cast<const GlesSurface*>(batch.surface)->texture);
        useBlend(batch.blend);
        glDrawArrays(GL_TRIANGLES, first, count);
        first += count;
    }
    // glClear obeys the mask too, so a mask left in place would keep a later clear() from
    // resetting the colours.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

Image GlesRenderer::read(Surface* target) {
    Image image = bind(target);
    image.pixels.resize(std::size_t(image.width) * std::size_t(image.height));
    // Rows come bottom first. Four bytes a pixel also fit OpenGL's default row alignment of four,
    // so no padding creeps in at any width.
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

}  // namespace engine::gles
