#pragma once

#include <span>
#include <vector>

#include "board/match_define.h"
#include "platform/render/mesh_renderer.h"

namespace marzipan {

/// One square of the grid on which the outline is worked out.
struct MeshInfo {
    int x = 0, y = 0;
    bool Exist = false;  ///< It belongs to the set that is being labelled.
    int Label = 0;       ///< Its group; 0 is none.
};

/// The squares, row by row.
struct ListMeshInfo : std::vector<MeshInfo> {
    /// Null outside the grid.
    MeshInfo* At(int x, int y);
    const MeshInfo* At(int x, int y) const;
};

/// The frame line around the playable cells and around their holes, drawn by the `MeshRenderer` on the same object.
/// In the mesh, y grows with the row.
class Border : public Component {
public:
    /// Where a strip lies against the line that it follows.
    enum class LineOffset { Centered, Inner, Outer };

    struct LineStyle {
        float lineWidth = 0;
        float uvScale = 1;  ///< Repeats of the texture in one world unit.
        bool flipY = false;
        bool closed = false;
        bool isHole = false;  ///< Swaps the sides, so that v = 1 faces the playable cells here too.
        LineOffset Loffset = LineOffset::Centered;
    };

    /// In hundredths of a world unit.
    float BlockPixel = 1, round = 7, lineWidth = 15;
    float lineUVScale = 3;

    /// Replaces the outline with the one around these cells.
    void SetBorderMesh(const std::vector<Point>& data);

    static Mesh CreateBorderMesh(const std::vector<Point>& data, float blockSize, float round, float lineWidth,
                                 float lineUVScale);
    /// Labels the groups of existing squares from 1 and returns their number; `dir8` joins them across corners too.
    static int ConnectedComponentLabeling(ListMeshInfo& data, bool dir8);
    /// The closed path around a group, by the top left squares of the 2 x 2 windows on it; empty without the group.
    static std::vector<Point> DetectingMarchingSquares(const ListMeshInfo& data, int label);
    /// Which squares of that window carry the label: 1 (x, y), 2 (x + 1, y), 4 (x + 1, y + 1), 8 (x, y + 1).
    static int CheckMarchingSquare(const ListMeshInfo& data, int x, int y, int label);
    /// Rounds the corners of a loop whose last point repeats its first.
    static std::vector<Vector2> MakeRound(std::span<const Vector2> vec, float radius);
    static Mesh CreateLineMesh(std::span<const Vector2> pos, const LineStyle& style);
};

}  // namespace marzipan
