#pragma once

#include <vector>

#include "platform/render/canvas.h"
#include "platform/scene/drawable.h"

namespace marzipan {

struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> triangles;  ///< Three indices each, in either winding.
};

/// Shows triangles covered with a repeating sprite.
class MeshRenderer : public Drawable {
public:
    Mesh mesh;
    const Sprite* sprite = &WhiteSprite();

    void Draw(Canvas& canvas) override {
        if (sprite) canvas.DrawTriangles(*sprite, mesh.vertices, mesh.triangles, color);
    }
};

}  // namespace marzipan
