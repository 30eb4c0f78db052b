// Sprites to atlas pages, and the index "Art/sprites.txt" with a line for each sprite:
//     name page x y width height artWidth artHeight borderLeft borderTop borderRight borderBottom
// The rectangle is in pixels from the page's top left; the rest is in art units. Pages hold premultiplied alpha.

#include <algorithm>
#include <cstring>
#include <list>
#include <map>

#include <fmt/format.h>
#include <stb/stb_image_write.h>
#include <stb/stb_rect_pack.h>

#include "pack/packer.h"
#include "pack/svg.h"

namespace marzipan::pack {
namespace {

// The rect packer gets a square of this side with the padding counted in, so the largest sprite
// that fits measures 2048 - 2 * 2 = 2044 pixels a side.
constexpr int kPageSize = 2048;
/// A sprite's edge is repeated this far outwards, so that filtering never reaches its neighbour.
constexpr int kPadding = 2;

// x and y are the top left of the sprite itself, inside its padding. The sprite is borrowed from
// the drawings in PackArt, which must outlive every page.
struct Placement {
    const SpriteSource* sprite;
    int x, y;
};

struct Page {
    std::string file;
    int padding = 0;
    int width = 0, height = 0;
    std::vector<Placement> placements;

    // Takes the corner of the padded rectangle and stores the corner of the sprite. With padding
    // 2, a sprite 100 wide at left 0 gets x = 2 and makes the page at least 104 wide, so a page is
    // cut to what it holds.
    void Place(const SpriteSource& sprite, int left, int top) {
        placements.push_back({&sprite, left + padding, top + padding});
        width = std::max(width, left + sprite.width + 2 * padding);
        height = std::max(height, top + sprite.height + 2 * padding);
    }
};

using Sprites = std::vector<const SpriteSource*>;

/// Puts as many of `sprites` on the page as fit, and returns the others.
Sprites Fill(Page& page, const Sprites& sprites) {
    std::vector<stbrp_rect> rects;
    for (const SpriteSource* sprite : sprites) {
        rects.push_back({.w = sprite->width + 2 * kPadding, .h = sprite->height + 2 * kPadding});
    }
    // One node for each pixel of width lets stb_rect_pack work with exact widths; with fewer it
    // may run out of nodes and leave sprites off.
    std::vector<stbrp_node> nodes(kPageSize);
    stbrp_context context;
    stbrp_init_target(&context, kPageSize, kPageSize, nodes.data(), kPageSize);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

    Sprites left;
    // The library puts the rectangles back in their first order, so rects[i] still belongs to
    // sprites[i].
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        rects[i].was_packed ? page.Place(*sprites[i], rects[i].x, rects[i].y) : left.push_back(sprites[i]);
    }
    return left;
}

// A sprite of the atlas "pictures" gets a page of its own, without padding and without the limit
// of kPageSize. The sprites of another atlas fill numbered pages from 0, where each page takes
// what the one before had to leave.
void LayOut(const std::string& atlas, Sprites sprites, std::vector<Page>& pages) {
    if (atlas == "pictures") {
        for (const SpriteSource* picture : sprites) {
            pages.push_back({.file = fmt::format("{}_{}.png", atlas, picture->name)});
            pages.back().Place(*picture, 0, 0);
        }
        return;
    }
    for (int number = 0; !sprites.empty(); ++number) {
        pages.push_back({.file = fmt::format("{}_{}.png", atlas, number), .padding = kPadding});
        sprites = Fill(pages.back(), sprites);
        // If even an empty page takes nothing, no later page will either, and the loop would never
        // end.
        if (pages.back().placements.empty()) {
            throw std::runtime_error(sprites.front()->file.string() + " is larger than an atlas page");
        }
    }
}

// PackArt has stored the pixels in its first round, so this normally just reads the cache.
std::string PixelsOf(Packer& packer, const SpriteSource& sprite) {
    return packer.Cached(sprite.key, [&] { return Rasterise(sprite); });
}

// Copies the sprites to a transparent canvas that has the page's final size, then encodes it as
// PNG in memory.
std::string Paint(Packer& packer, const Page& page) {
    std::string canvas(static_cast<std::size_t>(page.width) * page.height * kBytesPerPixel, '\0');
    for (const auto [sprite, left, top] : page.placements) {
        const std::string pixels = PixelsOf(packer, *sprite);
        for (int y = -page.padding; y < sprite->height + page.padding; ++y) {
            for (int x = -page.padding; x < sprite->width + page.padding; ++x) {
                // Coordinates in the padding are clamped to the nearest edge pixel: in a sprite 10
                // wide, x = -2 and -1 read column 0, and x = 10 and 11 read column 9.
                const std::size_t from =
                    std::clamp(y, 0, sprite->height - 1) * sprite->width + std::clamp(x, 0, sprite->width - 1);
                // This cannot go below zero, because left and top already include the padding that
                // x and y step back over.
                const std::size_t to = (top + y) * page.width + left + x;
                std::memcpy(&canvas[to * kBytesPerPixel], &pixels.at(from * kBytesPerPixel), kBytesPerPixel);
            }
        }
    }
    std::string png;
    const auto append = [](void* to, void* bytes, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), size);
    };
    if (!stbi_write_png_to_func(append, &png, page.width, page.height, kBytesPerPixel, canvas.data(), 0)) {
        throw std::runtime_error("cannot encode " + page.file);
    }
    return png;
}

// A sprite's key stands for its pixels, so an unchanged page is recognised without painting it.
// The page's file name is left out: a page that only changes its number is found in the cache.
std::string KeyOf(const Page& page) {
    std::string layout;
    for (const auto [sprite, x, y] : page.placements) layout += fmt::format("{} {} {}\n", sprite->key, x, y);
    return Packer::Key({"page 1", layout});
}

std::string IndexOf(const std::vector<Page>& pages) {
    std::string index;
    for (const Page& page : pages) {
        for (const auto [sprite, x, y] : page.placements) {
            index += fmt::format("{} {} {} {} {} {} {} {} {}\n", sprite->name, page.file, x, y, sprite->width,
                                 sprite->height, sprite->artWidth, sprite->artHeight, fmt::join(sprite->border, " "));
        }
    }
    return index;
}

using Drawings = std::list<std::vector<SpriteSource>>;

// The atlases come out sorted by name, whatever order the tasks finished in. The pointers lead
// into `drawings`, which must not change afterwards.
std::map<std::string, Sprites> SortIntoAtlases(const Drawings& drawings) {
    std::map<std::string, Sprites> atlases;
    std::map<std::string, fs::path> origins;
    for (const auto& variants : drawings) {
        for (const SpriteSource& sprite : variants) {
            // Names must be unique across all atlases, not just within one. emplace keeps the
            // entry that was there, so `other` is the file that claimed the name first.
            if (const auto [other, isNew] = origins.emplace(sprite.name, sprite.file); !isNew) {
                throw std::runtime_error(fmt::format("{} and {} both make the sprite {}", other->second.string(),
                                                     sprite.file.string(), sprite.name));
            }
            atlases[sprite.atlas].push_back(&sprite);
        }
    }
    return atlases;
}

}  // namespace

// Works in three rounds, each ended by RunTasks because the next needs all its results: describe
// and rasterise the drawings, lay out the pages, paint them.
void PackArt(Packer& packer) {
    const fs::path art = packer.Data() / "art";
    Drawings drawings;
    for (const fs::path& atlas : EntriesOf(art)) {
        for (const fs::path& file : FilesOf(atlas, ".svg")) {
            // emplace_back runs while the task is being queued, so the list follows the sorted
            // files. Elements of a std::list stay where they are as it grows, and each task writes
            // only its own, so no lock is needed.
            packer.Add(file, [&, file, &sprites = drawings.emplace_back()] {
                auto described = DescribeSprites(file, art / "palettes");
                for (const SpriteSource& sprite : described) {
                    if (!packer.Has(sprite.key)) packer.Store(sprite.key, Rasterise(sprite));
                }
                // Assigned last, so a drawing with a fault leaves an empty entry and the others
                // are still laid out.
                sprites = std::move(described);
            });
        }
    }
    packer.RunTasks();

    std::vector<Page> pages;
    // A single task, queued so that what it throws is reported like any other fault.
    packer.Add(art, [&] {
        for (const auto& [atlas, sprites] : SortIntoAtlases(drawings)) LayOut(atlas, sprites, pages);
        packer.Emit("Art/sprites.txt", IndexOf(pages));
    });
    packer.RunTasks();

    // The tasks refer to elements of `pages`, which must not grow from here on.
    for (const Page& page : pages) {
        packer.Add(art, [&] {
            packer.Emit("Art/" + page.file, packer.Cached(KeyOf(page), [&] { return Paint(packer, page); }));
        });
    }
    packer.RunTasks();
}

}  // namespace marzipan::pack
