/*
 * Converts between PNG files and packed eight-bit RGBA rows through libpng's simplified API.
 */
#include "platform/render/image.h"

#include <stdexcept>

#include <png.h>

namespace marzipan {

Color Image::At(int x, int y) const {
    // Four bytes per pixel: x = 2, y = 1 in a width of 10 starts at byte 48. An index past the end
    // makes `at` throw.
    const std::uint8_t* pixel = &pixels.at((static_cast<std::size_t>(y) * width + x) * 4);
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

std::optional<Image> Image::ReadPng(const std::string& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return {};
    png.format = PNG_FORMAT_RGBA;
    Image image{.width = static_cast<int>(png.width), .height = static_cast<int>(png.height)};
    // The size macro depends on the format, so that is set first; asking for RGBA makes libpng
    // convert other kinds of PNG.
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return {};
    return image;
}

void Image::SavePng(const std::string& path) const {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = width;
    png.height = height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    if (!png_image_write_to_file(&png, path.c_str(), 0, pixels.data(), 0, nullptr))
        throw std::runtime_error("Cannot write " + path + ": " + png.message);
}

}  // namespace marzipan
