/*
 * Reads the index of packaged sprites into one catalogue on first use and answers lookups by name
 * from it. Callers get pointers into the catalogue, which never removes a sprite. Names looked for
 * in vain are remembered there too, which limits the log to one line for each.
 */
#include "platform/render/sprite.h"

#include <map>
#include <set>
#include <sstream>

#include <glm/common.hpp>

#include "platform/render/texture.h"
#include "platform/storage/resources.h"
#include "platform/system/log.h"

namespace marzipan {
namespace {

constexpr std::string_view kArtFolder = "Art/";
constexpr std::string_view kIndexFile = "Art/sprites.txt";

/// Every packaged sprite, read on first use.
class Catalogue {
public:
    static Catalogue& Get() {
        static Catalogue catalogue;
        return catalogue;
    }

    const Sprite* Find(std::string_view name) const {
        const auto found = m_sprites.find(name);
        return found == m_sprites.end() ? nullptr : &found->second;
    }

    std::set<std::string, std::less<>> missing;

private:
    Catalogue() {
        // An index that cannot be read counts as empty, and then no name is found.
        std::istringstream index(Resources::Read(kIndexFile).value_or(""));
        for (std::string line; std::getline(index, line);) {
            if (!line.empty() && !Add(line)) Log::Error("{} has a damaged line: {}", kIndexFile, line);
        }
    }

    bool Add(const std::string& line) {
        Sprite sprite;
        std::string pageFile;
        Vector2 corner, extent;
        std::istringstream fields(line);
        fields >> sprite.name >> pageFile >> corner.x >> corner.y >> extent.x >> extent.y >> sprite.size.x >>
            sprite.size.y >> sprite.border.left >> sprite.border.top >> sprite.border.right >> sprite.border.bottom;
        // Checked before the maps are touched, so a damaged line adds neither a sprite nor a page.
        if (!fields || sprite.size.x <= 0 || sprite.size.y <= 0) return false;

        Texture& page = m_pages[pageFile];
        page.resource = std::string(kArtFolder) + pageFile;
        // The page grows to hold its furthest sprite: areas ending at (64, 64) and (96, 40) make
        // it 96 by 64.
        page.size = glm::max(page.size, corner + extent);
        sprite.page = &page;
        sprite.texels = {corner, corner + extent};
        m_sprites[sprite.name] = sprite;
        return true;
    }

    // Map nodes never move, so pointers to sprites and pages stay valid as more are added.
    std::map<std::string, Sprite, std::less<>> m_sprites;
    std::map<std::string, Texture> m_pages;
};

}  // namespace

const Sprite* FindSprite(std::string_view name) {
    Catalogue& catalogue = Catalogue::Get();
    const Sprite* sprite = catalogue.Find(name);
    // `second` is true only the first time a name goes into the set.
    if (!sprite && !name.empty() && catalogue.missing.emplace(name).second)
        Log::Error("There is no sprite \"{}\"", name);
    return sprite;
}

bool HasSprite(std::string_view name) {
    return Catalogue::Get().Find(name) != nullptr;
}

SpriteList SpriteFrames(std::string_view prefix, std::string_view suffix) {
    const auto nameOf = [&](int number) { return fmt::format("{}_{}{}", prefix, number, suffix); };
    SpriteList frames;
    // The series ends at the first gap: with 0, 1 and 3 present, it has two frames. The search
    // goes past `FindSprite`, so the number after the last is not logged as missing.
    int number = HasSprite(nameOf(0)) ? 0 : 1;
    while (const Sprite* frame = Catalogue::Get().Find(nameOf(number++))) frames.push_back(frame);
    // Called only to record and log the missing series, under its number 0.
    if (frames.empty()) FindSprite(nameOf(0));
    return frames;
}

const Sprite& WhiteSprite() {
    // Static as well, because the sprite keeps a pointer to it.
    static const Texture page{.kind = Texture::Kind::White};
    static const Sprite sprite{.name = "white", .size = {1, 1}, .page = &page, .texels = {{0, 0}, {1, 1}}};
    return sprite;
}

std::vector<std::string> MissingSprites() {
    const auto& missing = Catalogue::Get().missing;
    return {missing.begin(), missing.end()};
}

}  // namespace marzipan
