/*
 * Draws a frame in two halves: the scene becomes a sorted draw list on the processor, and then its
 * batches go to OpenGL ES with one draw call each. Between the two, shapes hidden behind an opaque
 * one that fills the screen are dropped. The list, the batcher, the textures and up to four
 * shaders stay in the pipeline from frame to frame. The vertex buffer, its layout and the blend
 * function are set just once, in the constructor, so code that changes them elsewhere must put
 * them back.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include <GLES2/gl2.h>

#include "platform/render/batcher.h"
#include "platform/render/scene_painter.h"
#include "platform/render/shader.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/scene.h"

namespace marzipan {
namespace {

template <class Work>
double MillisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Whether the shape would hide the whole screen if its picture were opaque.
bool FillsScreen(const DrawList::Shape& shape, std::span<const Vertex> vertices) {
    // A quarter of a pixel may be missing at each edge, because pixel centres lie half a pixel in
    // and are still covered.
    if (!Covers(shape.bounds, {Vector2(0.25f), Screen::Size() - 0.25f})) return false;
    const auto corners = vertices.subspan(shape.firstVertex, shape.vertexCount);
    // The shoelace formula: a 100 by 50 rectangle sums to 10000, twice its area. The sign depends
    // on which way round the corners run.
    float twiceArea = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector2 a = corners[i].position, b = corners[(i + 1) % corners.size()].position;
        twiceArea += a.x * b.y - a.y * b.x;
    }
    const Vector2 size = shape.bounds.Size();
    // A turned or cut polygon can have bounds that fill the screen and still leave corners bare,
    // so its area must match theirs to within one square pixel. A stencil could make holes in it,
    // and a corner with less alpha would let the background through.
    return std::abs(twiceArea) / 2 > size.x * size.y - 1 && shape.material.stencil == Material::kNoStencil &&
           std::ranges::all_of(corners, [](const Vertex& corner) { return corner.color.a >= 1; });
}

}  // namespace

struct Renderer::Pipeline {
    /// The shapes from the last one on that hides everything before it. That one needs no blending.
    std::span<const DrawList::Shape> UncoveredShapes() {
        // Runs from the front backwards and stops at the first hit. The geometry is tested first,
        // so only shapes that pass it ask for their texture.
        for (std::size_t i = list.shapes.size(); i-- > 0;) {
            DrawList::Shape& shape = list.shapes[i];
            if (!FillsScreen(shape, list.vertices) || !textures.Use(*shape.material.texture).opaque) continue;
            shape.material.blended = false;
            return std::span(list.shapes).subspan(i);
        }
        return list.shapes;
    }

    void Apply(const Material& material) {
        const Shader::Kind kind{material.texture->kind == Texture::Kind::Distances,
                                material.stencil != Material::kNoStencil};
        // Each of the four kinds is compiled when a batch first needs it, and then kept.
        std::optional<Shader>& shader = shaders[kind.glyphs][kind.stencil];
        if (!shader) shader.emplace(kind);

        const TextureCache::Resident& picture = textures.Use(*material.texture);
        glBindTexture(GL_TEXTURE_2D, picture.name);
        // Must come before `SetStencil`, because uniforms go to the program in use.
        shader->Use(Screen::Size(), picture.size);
        if (kind.stencil) {
            const Stencil& stencil = list.stencils[material.stencil];
            // Unit 1 is active while the stencil is fetched and bound, which keeps the picture on
            // unit 0. Unit 0 is then restored, because the next picture goes to whichever unit is
            // active.
            glActiveTexture(GL_TEXTURE1);
            const TextureCache::Resident& shape = textures.Use(*stencil.texture);
            glBindTexture(GL_TEXTURE_2D, shape.name);
            glActiveTexture(GL_TEXTURE0);
            shader->SetStencil(stencil.screenToTexel, shape.size);
        }
        (material.blended ? glEnable : glDisable)(GL_BLEND);
    }

    ScenePainter painter;
    DrawList list;
    Batcher batcher;
    TextureCache textures;
    std::optional<Shader> shaders[2][2];
    GLuint vertexBuffer = 0;
    int sceneLoads = 0;  ///< Of the scene that the last frame drew.
};

Renderer::Renderer() : m_pipeline(std::make_unique<Pipeline>()) {
    glGenBuffers(1, &m_pipeline->vertexBuffer);
    // Bound before the attributes are described, because GL ties each attribute to the buffer
    // bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, m_pipeline->vertexBuffer);
    Shader::DescribeVertices();
    // Colours must arrive already multiplied by their alpha: half-transparent white is 0.5 in all
    // four channels.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &m_pipeline->vertexBuffer);
}

Renderer::Stats Renderer::Draw(Scene& scene) {
    Pipeline& pipeline = *m_pipeline;
    Stats stats;
    stats.cpuMilliseconds = MillisecondsOf([&] { pipeline.painter.Paint(scene, pipeline.list); });
    pipeline.textures.BeginFrame(pipeline.list);
    // The pages of a scene that is gone would stay until the budget is full, beside those that the new one loads.
    if (std::exchange(pipeline.sceneLoads, scene.Loads()) != scene.Loads()) pipeline.textures.FreeUndrawn();
    // Not timed, as it uses textures. It must precede `Build`, which reads the blending flag it
    // may change.
    const std::span<const DrawList::Shape> shapes = pipeline.UncoveredShapes();
    stats.cpuMilliseconds += MillisecondsOf([&] { pipeline.batcher.Build(shapes, pipeline.list.vertices); });
    stats.shapes = static_cast<int>(shapes.size());

    glViewport(0, 0, Screen::Width(), Screen::Height());
    glClearColor(scene.background.r, scene.background.g, scene.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const std::span<const Vertex> triangles = pipeline.batcher.Triangles();
    glBufferData(GL_ARRAY_BUFFER, triangles.size_bytes(), triangles.data(), GL_STREAM_DRAW);
    for (const Batcher::Batch& batch : pipeline.batcher.Batches()) {
        pipeline.Apply(batch.material);
        glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
        ++stats.drawCalls;
    }
    const TextureCache::Counts textures = pipeline.textures.FrameCounts();
    stats.texturesHeld = textures.mostHeld;
    stats.texturesLoaded = textures.loaded;
    return stats;
}

void Renderer::Finish() {
    glFinish();
}

Image Renderer::Screenshot() {
    Image image{Screen::Width(), Screen::Height()};
    const std::size_t rowBytes = std::size_t(image.width) * 4;
    image.pixels.resize(rowBytes * image.height);
    // Four bytes a pixel keep every row a multiple of four, which is GL's default row alignment.
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    const auto row = [&](int y) { return image.pixels.begin() + y * rowBytes; };
    // GL gives the bottom row first, so rows are swapped about the middle: of five, 0 with 4 and 1
    // with 3, while 2 stays.
    for (int y = 0; y < image.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
    return image;
}

}  // namespace marzipan
