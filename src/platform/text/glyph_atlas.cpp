/*
 * Turns the closed contours of a glyph into a picture of distances and packs it into a page.
 * `AddGlyphImage` works out the box, feeds the segments to a `DistanceField`, asks `Shelves` for a
 * place and writes the rows there. All segments have to be added before the first row is written,
 * as each can change any texel's distance or winding. Pages and images lie in static deques, so
 * pointers to them stay valid as more are added.
 */
#include "platform/text/glyph_atlas.h"

#include <algorithm>
#include <deque>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/render/texture.h"

namespace marzipan {
namespace {

constexpr int kPageSide = 2048;

/// Fills pages row by row.
class Shelves {
public:
    struct Spot {
        Texture* page;
        glm::ivec2 corner;
    };

    Spot Take(glm::ivec2 size) {
        // With the pen at 2000, a glyph 60 wide would end at 2060, past 2048, so it starts a new
        // row below the tallest glyph of this one.
        if (m_pen.x + size.x > kPageSide) m_pen = {0, m_bottom};
        if (m_pages.empty() || m_pen.y + size.y > kPageSide) {
            m_pages.push_back({.kind = Texture::Kind::Distances, .side = kPageSide});
            m_pen = {0, 0};
            m_bottom = 0;
        }
        const Spot spot{&m_pages.back(), m_pen};
        m_pen.x += size.x;
        m_bottom = std::max(m_bottom, m_pen.y + size.y);
        // The page is only as tall as its filled rows. Adding whole rows keeps earlier texels at
        // their index but may move the buffer, so a pointer into it must not outlive the next
        // call.
        spot.page->distances.resize(static_cast<std::size_t>(m_bottom) * kPageSide);
        ++spot.page->revision;
        return spot;
    }

private:
    std::deque<Texture> m_pages;
    glm::ivec2 m_pen{0};
    int m_bottom = 0;
};

/// The distance of every texel's middle from a shape.
class DistanceField {
public:
    // Distances start at the reach, so an outside texel that no segment comes near gets `weight -
    // reach`, which is minus the margin and is stored as 0.
    explicit DistanceField(glm::ivec2 size, float reach)
        : m_size(size), m_reach(reach), m_squared(size.x * size.y, reach * reach), m_crossings(size.x * size.y) {}

    void Add(Vector2 from, Vector2 to) {
        MeasureDistances(from, to);
        CountCrossings(from, to);
    }

    /// Writes one row, rising towards the inside of the shape grown by `weight`.
    void WriteRow(int y, float weight, std::uint8_t* out) const {
        int winding = 0;
        for (int x = 0; x < m_size.x; ++x) {
            winding += m_crossings[y * m_size.x + x];
            // On the grown edge the value is 0.75, stored as 191. It reaches 1 about 4.7 texels
            // further in.
            const float inward = std::sqrt(m_squared[y * m_size.x + x]) * (winding != 0 ? 1 : -1) + weight;
            out[x] = RoundToInt(255 * std::clamp(kGlyphEdge + inward * kGlyphEdge / kGlyphMargin, 0.f, 1.f));
        }
    }

private:
    void MeasureDistances(Vector2 from, Vector2 to) {
        const glm::ivec2 first = glm::max(glm::ivec2(glm::min(from, to) - m_reach), 0);
        const glm::ivec2 end = glm::min(glm::ivec2(glm::max(from, to) + m_reach) + 1, m_size);
        const Vector2 along = to - from;
        // The lower limit lets a segment without length count as a point instead of dividing by
        // zero.
        const float inverseSquare = 1 / std::max(glm::dot(along, along), 1e-9f);
        for (int y = first.y; y < end.y; ++y) {
            float* row = &m_squared[y * m_size.x];
            for (int x = first.x; x < end.x; ++x) {
                const Vector2 offset = Vector2(x + 0.5f, y + 0.5f) - from;
                const Vector2 away = offset - along * std::clamp(glm::dot(offset, along) * inverseSquare, 0.f, 1.f);
                row[x] = std::min(row[x], glm::dot(away, away));
            }
        }
    }

    void CountCrossings(Vector2 from, Vector2 to) {
        const auto firstTexelFrom = [](float coordinate) { return static_cast<int>(std::ceil(coordinate - 0.5f)); };
        // The upper end is left out, so a corner between two rising segments counts once: 1.2 to
        // 3.5 gives rows 1 and 2. A level segment gives no rows, so the division below never meets
        // a zero height.
        for (int y = firstTexelFrom(std::min(from.y, to.y)); y < firstTexelFrom(std::max(from.y, to.y)); ++y) {
            const float x = Lerp(from.x, to.x, (y + 0.5f - from.y) / (to.y - from.y));
            m_crossings[y * m_size.x + firstTexelFrom(x)] += to.y > from.y ? 1 : -1;
        }
    }

    glm::ivec2 m_size;
    float m_reach;
    std::vector<float> m_squared;
    std::vector<int> m_crossings;  ///< How the winding number changes on the way from the left to each texel.
};

}  // namespace

const GlyphImage* AddGlyphImage(std::span<const Segment> contours, float weight) {
    static Shelves shelves;
    static std::deque<GlyphImage> images;
    if (contours.empty()) return nullptr;

    Rect ink{contours[0].from, contours[0].from};
    for (const Segment& segment : contours) ink = {glm::min(ink.min, segment.to), glm::max(ink.max, segment.to)};
    const float reach = kGlyphMargin + weight;
    const Rect extent{glm::floor(ink.min - reach), glm::ceil(ink.max + reach)};
    const glm::ivec2 size = extent.Size();

    DistanceField field(size, reach);
    for (const Segment& segment : contours) field.Add(segment.from - extent.min, segment.to - extent.min);
    const auto [page, corner] = shelves.Take(size);
    // The field has y up, while the page takes the glyph's top row first.
    for (int row = 0; row < size.y; ++row)
        field.WriteRow(size.y - 1 - row, weight, &page->distances[(corner.y + row) * kPageSide + corner.x]);

    constexpr float kEm = kGlyphEm;
    images.push_back({page,
                      {corner, corner + size},
                      {extent.min / kEm, extent.max / kEm},
                      {(ink.min - weight) / kEm, (ink.max + weight) / kEm}});
    return &images.back();
}

}  // namespace marzipan
