/*
 * Creates device textures on first use, keyed by the address of their source, and evicts them by
 * the frame in which they were last needed. `BeginFrame` stamps the residents that the draw list
 * names, so it has to come before `FreeUndrawn` and `Use`, which rely on those stamps to tell what
 * may go. `Use` then makes room, creates what is missing and uploads glyph pages again when their
 * revision has moved on. All of it but the counting needs the graphics context to be current.
 */
#include "platform/render/texture_cache.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <utility>

#include <GLES2/gl2.h>
#include <png.h>

#include "platform/storage/resources.h"
#include "platform/system/log.h"

namespace marzipan {
namespace {

/// 64 MB: the pages of the fullest screen fit, so nothing is read twice until the screen changes.
constexpr float kTexelBudget = 4096 * 4096;
/// A page of distances takes device memory for this many rows at first, and twice as many whenever glyphs fill them.
constexpr int kFirstDistanceRows = 256;
// A strip of a page 1024 texels wide takes 1024 * 4 * 32 bytes, which is 128 KB.
constexpr int kRowsPerStrip = 32;
constexpr std::uint32_t kWhiteTexel = 0xffffffff;
constexpr std::uint32_t kClearTexel = 0;

// Acts on the bound texture. OpenGL ES 2 wants the same format inside and outside, hence one
// argument for both; without texels the contents are undefined until they are uploaded.
void Allocate(GLenum format, int width, int height, const void* texels = nullptr) {
    glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, format, GL_UNSIGNED_BYTE, texels);
}

/// Decodes a PNG into the bound texture a strip at a time, so that no second copy of a page is ever in memory.
class PngUpload {
public:
    explicit PngUpload(const std::string& path) : m_file(std::fopen(path.c_str(), "rb"), std::fclose) {}
    ~PngUpload() { png_destroy_read_struct(&m_png, &m_info, nullptr); }

    // Needs the target texture to be bound. False can also come after some strips have been
    // uploaded, so the caller has to replace the storage.
    bool Run(TextureCache::Resident& resident) {
        // libpng reports a fault by jumping back here, so nothing below may have a destructor.
        if (!m_file || !m_info) return false;
        if (setjmp(png_jmpbuf(m_png))) return false;
        png_init_io(m_png, m_file.get());
        png_read_info(m_png, m_info);
        // These four conversions turn palette, grey, 16-bit and alpha-less files alike into four
        // bytes a texel, which the row size in `ReadStrips` counts on.
        png_set_expand(m_png);
        png_set_strip_16(m_png);
        png_set_gray_to_rgb(m_png);
        png_set_filler(m_png, 0xff, PNG_FILLER_AFTER);
        ReadStrips(resident, png_get_image_width(m_png, m_info), png_get_image_height(m_png, m_info));
        return true;
    }

private:
    void ReadStrips(TextureCache::Resident& resident, int width, int height) {
        Allocate(GL_RGBA, width, height);
        const std::size_t rowBytes = std::size_t(width) * 4;
        // The buffer is a member, so a jump out of a failing read skips no destructor and the
        // memory is still freed with the object.
        m_strip.resize(rowBytes * kRowsPerStrip);
        bool opaque = true;
        for (int top = 0; top < height; top += kRowsPerStrip) {
            // The last strip may be shorter: 70 rows are read as 32, 32 and 6.
            const int rows = std::min(kRowsPerStrip, height - top);
            for (int row = 0; row < rows; ++row) png_read_row(m_png, &m_strip[row * rowBytes], nullptr);
            // Looks at bytes 3, 7, 11 and so on, and stops for good at the first texel that is not
            // fully opaque.
            for (std::size_t alpha = 3; opaque && alpha < rows * rowBytes; alpha += 4) opaque = m_strip[alpha] == 0xff;
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, m_strip.data());
        }
        // Set only after the last row, so a failed read leaves the resident at its defaults of one
        // texel and not opaque.
        resident.size = {width, height};
        resident.opaque = opaque;
    }

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_file;
    png_structp m_png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop m_info = png_create_info_struct(m_png);
    std::vector<std::uint8_t> m_strip;
};

// Needs a side above zero. Bytes that do not make up a whole row are not counted.
int FilledRows(const Texture& page) {
    return static_cast<int>(page.distances.size()) / page.side;
}

/// Sizes the bound texture for the rows that hold glyphs so far: a page fills from the top, and most of it stays
/// empty. The renderer maps texels by the size, so glyphs keep their places when it grows.
void AllocateDistances(const Texture& page, TextureCache::Resident& resident) {
    // With a side of 1024, 300 filled rows give 512. With a side of 600, 550 filled rows would
    // give 1024, which the cap brings down to 600.
    int rows = kFirstDistanceRows;
    while (rows < FilledRows(page)) rows *= 2;
    rows = std::min(rows, page.side);
    // New storage loses the old texels, so `Use` has to upload from row 0 afterwards.
    Allocate(GL_ALPHA, page.side, rows);
    resident.size = {page.side, rows};
}

void Create(const Texture& texture, TextureCache::Resident& resident) {
    glGenTextures(1, &resident.name);
    glBindTexture(GL_TEXTURE_2D, resident.name);
    // The default minifying filter expects mipmaps, and none are made here; without this the
    // texture would be incomplete and sample as black.
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);

    switch (texture.kind) {
        case Texture::Kind::File:
            if (PngUpload(Resources::PathOf(texture.resource)).Run(resident)) break;
            Log::Error("Cannot read the picture {}", texture.resource);
            // One clear texel replaces whatever storage the failed decoding left behind.
            Allocate(GL_RGBA, 1, 1, &kClearTexel);
            break;
        case Texture::Kind::White:
            Allocate(GL_RGBA, 1, 1, &kWhiteTexel);
            resident.opaque = true;
            break;
        // Only makes the storage. `Use` uploads the glyphs when the page's revision differs from
        // the new resident's 0.
        case Texture::Kind::Distances: AllocateDistances(texture, resident); break;
    }
}

}  // namespace

TextureCache::~TextureCache() {
    for (const auto& [texture, resident] : m_residents) glDeleteTextures(1, &resident.name);
}

// The reference survives the loading of other textures, since map nodes do not move, but not the
// eviction of this one.
const TextureCache::Resident& TextureCache::Use(const Texture& texture) {
    // Comes before the insertion: a new entry would be counted twice and, with its `lastFrame` of
    // 0, be the first to be evicted.
    if (!m_residents.contains(&texture)) MakeRoom(texture.size.x * texture.size.y);
    Resident& resident = m_residents[&texture];
    // OpenGL never hands out the name 0, so it marks an entry that was inserted just now.
    if (resident.name == 0) {
        Create(texture, resident);
        ++m_counts.loaded;
        m_counts.mostHeld = std::max(m_counts.mostHeld, static_cast<int>(m_residents.size()));
    }
    if (resident.revision != texture.revision) {
        const int rows = FilledRows(texture);
        glBindTexture(GL_TEXTURE_2D, resident.name);
        // When glyphs reach row 300 of a page that has 256 rows on the device, its storage grows
        // to 512, or to the page's side if that is less.
        if (rows > resident.size.y) AllocateDistances(texture, resident);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.side, rows, GL_ALPHA, GL_UNSIGNED_BYTE,
                        texture.distances.data());
        resident.revision = texture.revision;
    }
    resident.lastFrame = m_frame;
    return resident;
}

// Stamps only what is already on the device; the rest is loaded by `Use`.
void TextureCache::BeginFrame(const DrawList& list) {
    ++m_frame;
    m_counts = {};
    const auto keep = [&](const Texture* texture) {
        if (const auto found = m_residents.find(texture); found != m_residents.end()) found->second.lastFrame = m_frame;
    };
    const Texture* last = nullptr;
    for (const DrawList::Shape& shape : list.shapes) {
        // A run of shapes with one texture is looked up once, so the textures A, A, B, A take
        // three look-ups.
        if (std::exchange(last, shape.material.texture) != shape.material.texture) keep(last);
    }
    for (const Stencil& stencil : list.stencils) keep(stencil.texture);
}

void TextureCache::FreeUndrawn() {
    std::erase_if(m_residents, [&](const auto& entry) {
        if (entry.second.lastFrame == m_frame) return false;
        glDeleteTextures(1, &entry.second.name);
        return true;
    });
}

TextureCache::Counts TextureCache::FrameCounts() const {
    // The peak is noted only when something loads, so a frame without loads needs the present
    // number.
    return {std::max(m_counts.mostHeld, static_cast<int>(m_residents.size())), m_counts.loaded};
}

// `texels` is the cost of the newcomer, to which the residents' cost is added. Four pages of 2048
// by 2048 fill the budget exactly; a fifth pushes out the one that was needed longest ago.
void TextureCache::MakeRoom(float texels) {
    for (const auto& [texture, resident] : m_residents) texels += texture->size.x * texture->size.y;
    while (texels > kTexelBudget && !m_residents.empty()) {
        const auto oldest =
            std::ranges::min_element(m_residents, {}, [](auto& entry) { return entry.second.lastFrame; });
        // If even the oldest is needed in this frame, so are all the others, and the budget is
        // exceeded rather than a texture lost that is about to be drawn.
        if (oldest->second.lastFrame == m_frame) break;
        texels -= oldest->first->size.x * oldest->first->size.y;
        glDeleteTextures(1, &oldest->second.name);
        m_residents.erase(oldest);
    }
}

}  // namespace marzipan
