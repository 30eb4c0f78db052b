#pragma once

#include <span>
#include <vector>

#include "platform/render/draw_list.h"

namespace marzipan {

/// Groups a frame's shapes into as few draw calls as it can. A shape may move ahead of all shapes that it does not
/// touch, so that pieces from two atlas pages, or buttons and their labels, do not alternate.
class Batcher {
public:
    struct Batch {
        Material material;
        int firstVertex = 0, vertexCount = 0;
    };

    /// `shapes` index into `vertices`.
    void Build(std::span<const DrawList::Shape> shapes, std::span<const Vertex> vertices);

    std::span<const Batch> Batches() const { return m_batches; }
    std::span<const Vertex> Triangles() const { return m_triangles; }

private:
    struct Members {
        std::vector<const DrawList::Shape*> shapes;
        std::vector<Rect> bounds;
    };

    std::size_t EarliestBatchFor(const DrawList::Shape& shape) const;

    std::vector<Batch> m_batches;
    std::vector<Members> m_members;  ///< One for each batch, and spare ones that keep their memory.
    std::vector<Vertex> m_triangles;
};

}  // namespace marzipan
