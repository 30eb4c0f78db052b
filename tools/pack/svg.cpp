/*
 * Describes the sprites that an SVG drawing makes, and renders them to pixels. DescribeSprites
 * reads size, border, scale, atlas and variants from the attributes of the root element by
 * searching the text, without an XML parser. It also gives each sprite a cache key made from all
 * the text that its look depends on. Rasterise needs such a finished description: it loads the
 * drawing again through librsvg, applies the variant's stylesheet and lets cairo draw it at the
 * size worked out before.
 */
#include "pack/svg.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include "platform/system/parse.h"

namespace marzipan::pack {
namespace {

// Pixels for each art unit when the drawing has no data-scale: 100 units become 200 pixels.
constexpr double kDefaultScale = 2;
constexpr double kMaxPixels = 4096;

/// The words in an attribute of the root element; none when it is absent.
std::vector<std::string> RootAttribute(std::string_view svg, std::string_view name) {
    const std::size_t start = svg.find("<svg");
    if (start == svg.npos) throw std::runtime_error("there is no <svg> element");
    std::string_view tag = svg.substr(start, svg.find('>', start) - start);
    // Goes from one name="value" pair to the next. In `<svg width="64" height="32"` the text
    // before the first equals sign is `<svg width`, and its last word is the name; the search then
    // goes on behind the closing quote.
    for (std::size_t equals; (equals = tag.find('=')) != tag.npos;) {
        const std::string_view before = Trim(tag.substr(0, equals)), rest = Trim(tag.substr(equals + 1));
        // The value ends at the same character that opened it, so single and double quotes both
        // work. An unclosed value ends the search as if the attribute were absent.
        const std::size_t end = rest.empty() ? rest.npos : rest.find(rest.front(), 1);
        if (end == rest.npos) break;
        if (before.substr(before.find_last_of(" \t\n") + 1) == name) {
            std::istringstream value(std::string(rest.substr(1, end - 1)));
            return {std::istream_iterator<std::string>(value), {}};
        }
        tag = rest.substr(end + 1);
    }
    return {};
}

// An absent or blank attribute gives nullopt, so the caller can choose a default; a wrong count or
// a bad number throws.
template <std::size_t N>
std::optional<std::array<double, N>> RootNumbers(std::string_view svg, std::string_view name) {
    const auto words = RootAttribute(svg, name);
    if (words.empty()) return std::nullopt;
    std::array<double, N> numbers{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto number = words.size() == N ? ParseNumber<double>(words[i]) : std::nullopt;
        // Written as !(x >= 0) so that NaN is refused along with negative numbers.
        if (!number || !(*number >= 0)) throw std::runtime_error(fmt::format("{} must be {} plain number(s)", name, N));
        numbers[i] = *number;
    }
    return numbers;
}

double RootNumber(std::string_view svg, std::string_view name, double fallback) {
    return RootNumbers<1>(svg, name).value_or(std::array{fallback})[0];
}

/// The text of `file` and of every file that it refers to. The renderer would skip a missing one without a word.
std::string WithReferences(const fs::path& file, std::set<fs::path>& seen) {
    // `seen` ends circular references and takes each file once. Paths are normalised first, so
    // that "a/../b.svg" and "b.svg" count as the same file.
    if (!seen.insert(file.lexically_normal()).second) return {};
    const std::string text = ReadSource(file);
    std::string all = text;
    for (std::string_view lead : {"href=\"", "href='", "url("}) {
        for (std::size_t at = 0; (at = text.find(lead, at)) != text.npos;) {
            at += lead.size();
            // Stops at a quote, a bracket or "#": "a.svg#part" gives "a.svg", while "#part" gives
            // nothing, as it points into the same file. A target with a colon, such as a data:
            // URI, is not a file either.
            const std::string target = text.substr(at, text.find_first_of("\"')#", at) - at);
            if (!target.empty() && target.find(':') == target.npos) {
                all += WithReferences(file.parent_path() / target, seen);
            }
        }
    }
    return all;
}

// Rounds up so that no part of the art is cut off: 33.3 units at scale 2 are 66.6, so 67 pixels.
// The negated test also refuses NaN, before the cast to int.
int Pixels(double artSize, double scale) {
    const double pixels = std::ceil(artSize * scale);
    if (!(pixels >= 1 && pixels <= kMaxPixels)) {
        throw std::runtime_error(fmt::format("width and height must come to between 1 and {} pixels", kMaxPixels));
    }
    return static_cast<int>(pixels);
}

void ThrowIfSet(GError* error) {
    if (!error) return;
    // The message belongs to the error, so it is copied before that is freed.
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

}  // namespace

std::vector<SpriteSource> DescribeSprites(const fs::path& file, const fs::path& palettes) {
    const std::string svg = ReadSource(file);
    // Unless data-atlas says otherwise, the atlas is named after the drawing's folder.
    SpriteSource plain{.name = file.stem(), .file = file, .atlas = file.parent_path().filename()};
    // The index separates its columns by blanks, so a blank in a name would shift all that follow.
    if (plain.name.find(' ') != plain.name.npos) throw std::runtime_error("a sprite's name may have no blank");
    if (const auto atlas = RootAttribute(svg, "data-atlas"); !atlas.empty()) {
        const auto isNameCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
        if (atlas.size() != 1 || !std::ranges::all_of(atlas.front(), isNameCharacter)) {
            throw std::runtime_error("data-atlas must be one name of letters, digits and underscores");
        }
        plain.atlas = atlas.front();
    }
    // A missing width or height becomes 0, which Pixels refuses below.
    plain.artWidth = RootNumber(svg, "width", 0);
    plain.artHeight = RootNumber(svg, "height", 0);
    plain.border = RootNumbers<4>(svg, "data-border").value_or(plain.border);
    const auto [left, top, right, bottom] = plain.border;
    if (left + right > plain.artWidth || top + bottom > plain.artHeight) {
        throw std::runtime_error("data-border is larger than the sprite");
    }
    const double scale = RootNumber(svg, "data-scale", kDefaultScale);
    plain.width = Pixels(plain.artWidth, scale);
    plain.height = Pixels(plain.artHeight, scale);
    std::set<fs::path> seen;
    // Size and scale need no place of their own in the key, because they are part of the drawing's
    // text.
    plain.key = Packer::Key({"sprite 1", WithReferences(file, seen)});

    std::vector<SpriteSource> sprites;
    // With data-variants="red blue", gem.svg makes gem_red and gem_blue, and no plain gem.
    for (const std::string& variant : RootAttribute(svg, "data-variants")) {
        SpriteSource& sprite = sprites.emplace_back(plain);
        sprite.name += "_" + variant;
        sprite.stylesheet = ReadSource(palettes / (variant + ".css"));
        // Built on the plain key, so a changed palette renews only the variants that use it.
        sprite.key = Packer::Key({plain.key, sprite.stylesheet});
    }
    if (sprites.empty()) sprites.push_back(plain);
    return sprites;
}

std::string Rasterise(const SpriteSource& sprite) {
    GError* error = nullptr;
    // A failed load leaves a null handle, for which unique_ptr calls no deleter.
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_file(fs::canonical(sprite.file).c_str(), &error), g_object_unref);
    ThrowIfSet(error);
    if (!sprite.stylesheet.empty()) {
        rsvg_handle_set_stylesheet(svg.get(), reinterpret_cast<const guint8*>(sprite.stylesheet.data()),
                                   sprite.stylesheet.size(), &error);
        ThrowIfSet(error);
    }

    // Cairo draws straight into this string, so it must keep its size and place until the surface
    // is destroyed.
    std::string pixels(static_cast<std::size_t>(sprite.width) * sprite.height * kBytesPerPixel, '\0');
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32,
                                            sprite.width, sprite.height, sprite.width * kBytesPerPixel);
    cairo_t* canvas = cairo_create(surface);
    // Each axis is scaled by the rounded pixel size, so the art fills the sprite exactly: 67
    // pixels for 33.3 units is about 2.012, not 2.
    cairo_scale(canvas, sprite.width / sprite.artWidth, sprite.height / sprite.artHeight);
    const RsvgRectangle viewport{0, 0, sprite.artWidth, sprite.artHeight};
    rsvg_handle_render_document(svg.get(), canvas, &viewport, &error);
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    // Checked only after both cairo objects are released, so that a failed render does not leak
    // them.
    ThrowIfSet(error);

    // Cairo's pixel is a native word, alpha on top.
    for (std::size_t at = 0; at < pixels.size(); at += kBytesPerPixel) {
        std::uint32_t argb = 0;
        std::memcpy(&argb, &pixels[at], sizeof argb);
        // Writes red, green, blue, alpha in that byte order on any machine: 0xFF102030 becomes 10
        // 20 30 FF. The colours stay premultiplied, as cairo made them.
        for (std::size_t channel = at; int shift : {16, 8, 0, 24}) pixels[channel++] = static_cast<char>(argb >> shift);
    }
    return pixels;
}

}  // namespace marzipan::pack
