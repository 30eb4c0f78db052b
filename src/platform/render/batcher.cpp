#include "platform/render/batcher.h"

#include <algorithm>

namespace marzipan {
namespace {

/// In pixels. Neighbouring cells share an edge but for rounding, and must not count as touching.
constexpr float kTouchTolerance = 0.05f;

}  // namespace

void Batcher::Build(std::span<const DrawList::Shape> shapes, std::span<const Vertex> vertices) {
    m_batches.clear();
    for (Members& members : m_members) {
        members.shapes.clear();
        members.bounds.clear();
    }

    for (const DrawList::Shape& shape : shapes) {
        const std::size_t index = EarliestBatchFor(shape);
        if (index == m_batches.size()) m_batches.push_back({shape.material});
        if (index == m_members.size()) m_members.emplace_back();
        m_members[index].shapes.push_back(&shape);
        m_members[index].bounds.push_back({shape.bounds.min + kTouchTolerance, shape.bounds.max - kTouchTolerance});
    }

    m_triangles.clear();
    for (std::size_t index = 0; index < m_batches.size(); ++index) {
        Batch& batch = m_batches[index];
        batch.firstVertex = static_cast<int>(m_triangles.size());
        for (const DrawList::Shape* shape : m_members[index].shapes) {
            const auto fan = vertices.subspan(shape->firstVertex, shape->vertexCount);
            for (std::size_t i = 2; i < fan.size(); ++i)
                m_triangles.insert(m_triangles.end(), {fan[0], fan[i - 1], fan[i]});
        }
        batch.vertexCount = static_cast<int>(m_triangles.size()) - batch.firstVertex;
    }
}

// The number of batches stands for a new one.
std::size_t Batcher::EarliestBatchFor(const DrawList::Shape& shape) const {
    const std::size_t firstFitting = std::ranges::find(m_batches, shape.material, &Batch::material) - m_batches.begin();
    const auto touchesShape = [&](const Rect& bounds) { return Overlap(bounds, shape.bounds); };
    std::size_t best = m_batches.size();
    for (std::size_t index = m_batches.size(); index-- > firstFitting;) {
        if (m_batches[index].material == shape.material) best = index;
        const std::vector<Rect>& bounds = m_members[index].bounds;
        if (index == firstFitting || std::any_of(bounds.rbegin(), bounds.rend(), touchesShape)) break;
    }
    return best;
}

}  // namespace marzipan
