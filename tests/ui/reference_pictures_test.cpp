#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <png.h>

#include "platform/render/image.h"
#include "playtest/driver.h"
#include "playtest/gallery.h"

namespace marzipan {
namespace {

namespace fs = std::filesystem;

// Every view of the gallery is drawn at a fixed seed and clock and held to a picture kept in
// tests/ui/reference/<language>/<view>.png, which `scripts/rewrite-references` writes anew.
constexpr std::uint64_t kSeed = 1;
constexpr const char* kClock = "2026-03-05T09:00:00";
constexpr PixelSize kScreen{640, 1136};

// A picture is kept in grey at half the screen's width and height, each pixel the mean of four, in 32 shades: about
// 25 kB a view. Colour is not kept: a part with the wrong hue but the same lightness passes. Moved on purpose, a part
// changes far more than kStrayPixels kept pixels by more than kTolerance: a lesson's finger moved by one unit 180 of
// them, a booster's count badge 150, a window's ribbon 130 and its title 340; a spotlight without its rim 750. The
// smallest moves that fail are an eighth to a half of a unit (finger 1/8 across and 1/4 down, badge 1/4 across and 1/2
// down, ribbon 1/2 across and 1/8 down), since the rasteriser filters what stands between pixels.
constexpr int kReduction = 2;
constexpr int kShades = 32;

// Two release runs and a sanitize run drew every view to the same bytes. Mesa's software rasteriser may round otherwise
// on another processor, by a unit or two of 255 in a channel, and now and then cover an edge pixel or not; after the
// reduction that moves a kept pixel by a shade, or by up to a quarter of the range at such an edge pixel. So a kept
// pixel differs only if it is more than kTolerance off (three shades), and a view fails only if more than
// kStrayPixels of its pixels differ.
constexpr int kTolerance = 24;
constexpr int kStrayPixels = 16;

constexpr const char* kRewriteVariable = "MARZIPAN_REFERENCES";

/// One byte a pixel, top row first.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;

    std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// The kept form of a screenshot.
Picture Reduce(const Image& shot) {
    // The lightness of a colour, in thousandths.
    constexpr int kRed = 299, kGreen = 587, kBlue = 114, kWhole = 1000;
    constexpr int kArea = kReduction * kReduction;
    constexpr int kTop = 255, kLastShade = kShades - 1;
    Picture picture{.width = shot.width / kReduction, .height = shot.height / kReduction};
    picture.pixels.reserve(static_cast<std::size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            int sum = 0;
            for (int dy = 0; dy < kReduction; ++dy) {
                for (int dx = 0; dx < kReduction; ++dx) {
                    const std::uint8_t* rgb = &shot.pixels[(static_cast<std::size_t>(y * kReduction + dy) * shot.width +
                                                            x * kReduction + dx) *
                                                           4];
                    sum += kRed * rgb[0] + kGreen * rgb[1] + kBlue * rgb[2];
                }
            }
            const int lightness = (sum + kArea * kWhole / 2) / (kArea * kWhole);
            const int shade = (lightness * kLastShade + kTop / 2) / kTop;
            picture.pixels.push_back(static_cast<std::uint8_t>(shade * kTop / kLastShade));
        }
    }
    return picture;
}

std::optional<Picture> ReadPicture(const fs::path& file) {
    const std::optional<Image> image = Image::ReadPng(file);
    if (!image) return {};
    // A grey file reads with the same value in every channel.
    Picture picture{.width = image->width, .height = image->height};
    for (std::size_t i = 0; i < image->pixels.size(); i += 4) picture.pixels.push_back(image->pixels[i]);
    return picture;
}

void WritePng(const fs::path& file, int width, int height, std::uint32_t format, const std::uint8_t* pixels) {
    fs::create_directories(file.parent_path());
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = width;
    png.height = height;
    png.format = format;
    if (!png_image_write_to_file(&png, file.c_str(), 0, pixels, 0, nullptr))
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), png.message));
}

void WritePicture(const Picture& picture, const fs::path& file) {
    WritePng(file, picture.width, picture.height, PNG_FORMAT_GRAY, picture.pixels.data());
}

struct Comparison {
    int differing = 0;
    /// The largest difference anywhere.
    int largest = 0;
    /// RGB: the reference dimmed, with the pixels that differ in red and those a little off in blue.
    std::vector<std::uint8_t> map;
};

Comparison Compare(const Picture& reference, const Picture& drawn) {
    constexpr int kDimming = 3;
    constexpr std::uint8_t kFull = 255;
    Comparison comparison;
    comparison.map.reserve(reference.pixels.size() * 3);
    for (std::size_t i = 0; i < reference.pixels.size(); ++i) {
        const int difference = std::abs(reference.pixels[i] - drawn.pixels[i]);
        comparison.largest = std::max(comparison.largest, difference);
        const bool differs = difference > kTolerance;
        comparison.differing += differs;
        const auto dimmed = static_cast<std::uint8_t>(reference.pixels[i] / kDimming);
        comparison.map.insert(comparison.map.end(),
                              {differs ? kFull : dimmed, dimmed, !differs && difference > 0 ? kFull : dimmed});
    }
    return comparison;
}

bool Holds(const Comparison& comparison) {
    return comparison.differing <= kStrayPixels;
}

fs::path ReferenceFolder(std::string_view language) {
    return fs::path(MARZIPAN_SOURCE_DIR) / "tests/ui/reference" / language;
}

/// `$TEST_OUTPUT_DIR` if it is set, and otherwise `reference-failures` in the build's folder.
fs::path FailureFolder(std::string_view language) {
    if (const char* folder = std::getenv("TEST_OUTPUT_DIR"); folder && *folder) return fs::path(folder) / language;
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "reference-failures" / language;
}

bool Rewriting() {
    const char* mode = std::getenv(kRewriteVariable);
    return mode && std::string_view(mode) == "write";
}

/// Draws the view on show and holds it to its reference, or writes that anew.
void Judge(Driver& driver, const std::string& view, std::string_view language) {
    const Picture drawn = Reduce(driver.Screenshot());
    const fs::path reference = ReferenceFolder(language) / (view + ".png");
    const std::optional<Picture> stored = ReadPicture(reference);
    const bool sameSize = stored && stored->width == drawn.width && stored->height == drawn.height;
    const Comparison comparison = sameSize ? Compare(*stored, drawn) : Comparison{};
    // A rewrite too keeps a reference that still holds, so that it changes only the views whose look has changed.
    if (sameSize && Holds(comparison)) return;
    if (Rewriting()) return WritePicture(drawn, reference);

    const fs::path failures = FailureFolder(language);
    const fs::path newPicture = failures / (view + ".png");
    WritePicture(drawn, newPicture);
    if (!sameSize) {
        ADD_FAILURE() << fmt::format(
            "{} in {}: {} {}. It draws {}. After a change that is meant to alter the look, run "
            "scripts/rewrite-references",
            view, language, stored ? "the picture has another size than" : "there is no reference", reference.string(),
            newPicture.string());
        return;
    }
    const fs::path map = failures / (view + ".diff.png");
    WritePng(map, drawn.width, drawn.height, PNG_FORMAT_RGB, comparison.map.data());
    ADD_FAILURE() << fmt::format(
        "{} in {}: {} pixels differ from {} by more than {} (by up to {}). It draws {}, and the differences are in red "
        "in {}",
        view, language, comparison.differing, reference.string(), kTolerance, comparison.largest, newPicture.string(),
        map.string());
}

class ReferencePictures : public testing::TestWithParam<std::string_view> {};

TEST_P(ReferencePictures, EveryViewLooksAsItsReference) {
    const std::string language(GetParam());
    Driver driver({.seed = kSeed, .size = kScreen, .clock = kClock});
    std::set<std::string> views;
    WalkGallery(driver, {.language = language}, [&](const GalleryView& view) {
        ASSERT_TRUE(views.insert(view.name).second) << "two views are named " << view.name;
        Judge(driver, view.name, language);
    });

    // A reference of no view is left from one that was renamed or taken away.
    std::error_code noFolder;
    for (const fs::directory_entry& entry : fs::directory_iterator(ReferenceFolder(language), noFolder)) {
        if (views.contains(entry.path().stem().string())) continue;
        if (Rewriting()) {
            fs::remove(entry.path());
        } else {
            ADD_FAILURE() << entry.path().string() << " is the reference of no view";
        }
    }
}

/// What a small screen shows: a light square with a rim on a grey panel, as a badge on its button.
struct BadgeDrawing {
    Vector2 offset{0, 0};
    bool rim = true;
    /// Added to every channel, as another processor's rounding may: enough to move the panel to the next shade.
    int noise = 0;
    /// Pixels turned white, one in a row.
    int strays = 0;
};

Image DrawBadge(const BadgeDrawing& drawing) {
    constexpr int kSide = 96, kBadge = 24, kCorner = 32, kRim = 2;
    constexpr std::uint8_t kPanel = 60, kBadgeLight = 220, kRimLight = 140, kWhite = 255;
    Image image{.width = kSide, .height = kSide, .pixels = std::vector<std::uint8_t>(kSide * kSide * 4, kPanel)};
    const auto paint = [&](int x, int y, int value) {
        std::fill_n(&image.pixels[(static_cast<std::size_t>(y) * kSide + x) * 4], 3, static_cast<std::uint8_t>(value));
    };
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const int u = x - kCorner - static_cast<int>(drawing.offset.x);
            const int v = y - kCorner - static_cast<int>(drawing.offset.y);
            const bool inside = u >= 0 && u < kBadge && v >= 0 && v < kBadge;
            const bool onRim = u >= -kRim && u < kBadge + kRim && v >= -kRim && v < kBadge + kRim;
            const int value = inside ? kBadgeLight : onRim && drawing.rim ? kRimLight : kPanel;
            paint(x, y, value + drawing.noise);
        }
    }
    for (int stray = 0; stray < drawing.strays; ++stray) paint(stray * kSide / drawing.strays, stray, kWhite);
    return image;
}

TEST(ReferenceComparison, ForgivesRoundingButNotAMovedOrMissingPart) {
    const Picture reference = Reduce(DrawBadge({}));
    const struct {
        const char* what;
        BadgeDrawing drawing;
        bool holds;
    } cases[] = {
        {"the same", {}, true},
        {"a few units lighter", {.noise = 3}, true},
        {"a few stray pixels", {.strays = 8}, true},
        {"moved a unit across", {.offset = {1, 0}}, false},
        {"moved a unit down", {.offset = {0, 1}}, false},
        {"moved four units", {.offset = {4, 4}}, false},
        {"without its rim", {.rim = false}, false},
    };
    for (const auto& [what, drawing, holds] : cases)
        EXPECT_EQ(Holds(Compare(reference, Reduce(DrawBadge(drawing)))), holds) << what;
}

INSTANTIATE_TEST_SUITE_P(Languages, ReferencePictures, testing::Values("en", "ar"),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace marzipan
