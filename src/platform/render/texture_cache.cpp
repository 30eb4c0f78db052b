#include "platform/render/texture_cache.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>

#include <GLES2/gl2.h>
#include <png.h>

#include "platform/storage/resources.h"
#include "platform/system/log.h"

namespace marzipan {
namespace {

constexpr int kFramesToKeepUnusedPicture = 30;
constexpr int kRowsPerStrip = 32;
constexpr std::uint32_t kWhiteTexel = 0xffffffff;
constexpr std::uint32_t kClearTexel = 0;

void Allocate(GLenum format, int width, int height, const void* texels = nullptr) {
    glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, format, GL_UNSIGNED_BYTE, texels);
}

/// Decodes a PNG into the bound texture a strip at a time, so that no second copy of a page is ever in memory.
class PngUpload {
public:
    explicit PngUpload(const std::string& path) : m_file(std::fopen(path.c_str(), "rb"), std::fclose) {}
    ~PngUpload() { png_destroy_read_struct(&m_png, &m_info, nullptr); }

    bool Run(TextureCache::Resident& resident) {
        // libpng reports a fault by jumping back here, so nothing below may have a destructor.
        if (!m_file || !m_info) return false;
        if (setjmp(png_jmpbuf(m_png))) return false;
        png_init_io(m_png, m_file.get());
        png_read_info(m_png, m_info);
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
        m_strip.resize(rowBytes * kRowsPerStrip);
        bool opaque = true;
        for (int top = 0; top < height; top += kRowsPerStrip) {
            const int rows = std::min(kRowsPerStrip, height - top);
            for (int row = 0; row < rows; ++row) png_read_row(m_png, &m_strip[row * rowBytes], nullptr);
            for (std::size_t alpha = 3; opaque && alpha < rows * rowBytes; alpha += 4) opaque = m_strip[alpha] == 0xff;
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, m_strip.data());
        }
        resident.size = {width, height};
        resident.opaque = opaque;
    }

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_file;
    png_structp m_png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop m_info = png_create_info_struct(m_png);
    std::vector<std::uint8_t> m_strip;
};

void Create(const Texture& texture, TextureCache::Resident& resident) {
    glGenTextures(1, &resident.name);
    glBindTexture(GL_TEXTURE_2D, resident.name);
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);

    switch (texture.kind) {
        case Texture::Kind::File:
            if (PngUpload(Resources::PathOf(texture.resource)).Run(resident)) break;
            Log::Error("Cannot read the picture {}", texture.resource);
            Allocate(GL_RGBA, 1, 1, &kClearTexel);
            break;
        case Texture::Kind::White:
            Allocate(GL_RGBA, 1, 1, &kWhiteTexel);
            resident.opaque = true;
            break;
        case Texture::Kind::Distances:
            Allocate(GL_ALPHA, texture.side, texture.side);
            resident.size = Vector2(texture.side);
            break;
    }
}

}  // namespace

TextureCache::~TextureCache() {
    for (const auto& [texture, resident] : m_residents) glDeleteTextures(1, &resident.name);
}

const TextureCache::Resident& TextureCache::Use(const Texture& texture) {
    Resident& resident = m_residents[&texture];
    if (resident.name == 0) Create(texture, resident);
    if (resident.revision != texture.revision) {
        const int rows = static_cast<int>(texture.distances.size()) / texture.side;
        glBindTexture(GL_TEXTURE_2D, resident.name);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.side, rows, GL_ALPHA, GL_UNSIGNED_BYTE,
                        texture.distances.data());
        resident.revision = texture.revision;
    }
    resident.lastFrame = m_frame;
    return resident;
}

void TextureCache::EndFrame() {
    ++m_frame;
    // Atlas pages stay: reading one again in the middle of play would be a visible stutter.
    std::erase_if(m_residents, [&](const auto& entry) {
        const auto& [texture, resident] = entry;
        const bool stale = resident.opaque && m_frame - resident.lastFrame > kFramesToKeepUnusedPicture;
        if (stale) glDeleteTextures(1, &resident.name);
        return stale;
    });
}

}  // namespace marzipan
