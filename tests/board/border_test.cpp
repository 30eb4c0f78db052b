/*
 * Draws small maps of cells as text, builds their border mesh and checks its loops, its sides and
 * its measurements. The helpers turn the text into cells, the cells into a mesh and the mesh into
 * a number of loops, using texture coordinates to tell where a loop starts and which side of the
 * line a vertex is on.
 */
#include "board/border.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace marzipan {
namespace {

constexpr float kWidth = 0.2f;

// An 'o' is a cell and any other character a gap. Rows may differ in length or be empty, and y
// grows from row to row.
std::vector<Point> CellsOf(const std::vector<std::string_view>& rows) {
    std::vector<Point> cells;
    for (int y = 0; y < std::ssize(rows); ++y) {
        for (int x = 0; x < std::ssize(rows[y]); ++x) {
            if (rows[y][x] == 'o') cells.push_back({x, y});
        }
    }
    return cells;
}

// With a cell size of 1 the centre of a cell lies on its grid point, which lets a test round a
// vertex to the cell under it.
Mesh OutlineOf(const std::vector<std::string_view>& rows) {
    return Border::CreateBorderMesh(CellsOf(rows), 1, 0.15f, kWidth, 3);
}

// Along a loop uv.x grows from 0, so (0, 0) occurs once, at its start.
int CountLoops(const Mesh& mesh) {
    return static_cast<int>(std::ranges::count(mesh.vertices, Vector2(0, 0), &MeshVertex::uv));
}

TEST(Border, TracesEveryIslandAndHoleOnceWithTheInnerSideOnTheCells) {
    // Cells that touch at a corner share one loop, but holes that do so keep one each: two such
    // holes and the outer edge make 3.
    const struct {
        const char* name;
        std::vector<std::string_view> rows;
        int loops;
    } cases[] = {
        {"one cell", {"", " o"}, 1},
        {"two islands", {"oo o"}, 2},
        {"islands that touch at a corner", {"o o", " o"}, 1},
        {"a hole", {"ooo", "o o", "ooo"}, 2},
        {"a bay", {"o o", "ooo"}, 1},
        {"holes that touch at a corner", {"oooo", "o oo", "oo o", "oooo"}, 3},
        {"an island in a hole", {"ooooo", "o   o", "o o o", "o   o", "ooooo"}, 3},
        {"arms that meet one after the other", {"o o o o o", "o o o ooo", "o o ooo", "o ooo", "ooo"}, 1},
        {"nothing", {}, 0},
    };
    for (const auto& [name, rows, loops] : cases) {
        SCOPED_TRACE(name);
        const Mesh mesh = OutlineOf(rows);
        EXPECT_EQ(CountLoops(mesh), loops);

        const std::vector<Point> cells = CellsOf(rows);
        for (const MeshVertex& vertex : mesh.vertices) {
            const Point under{RoundToInt(vertex.position.x), RoundToInt(vertex.position.y)};
            // Where cells touch at a corner, the two lines overlap.
            const Vector2 offCenter = vertex.position - Vector2(under.x, under.y);
            // Skips vertices near the corner of a cell.
            if (std::min(std::abs(offCenter.x), std::abs(offCenter.y)) > 0.45f) continue;
            // A cell is listed at most once, so the count is 1 on a cell and 0 beside it, the same
            // values as uv.y on the inner and outer side.
            EXPECT_EQ(std::ranges::count(cells, under), vertex.uv.y) << vertex.position.x << ", " << vertex.position.y;
        }
    }
}

TEST(Border, ALoopIsRoundedClosedAndKeepsItsWidth) {
    const Mesh mesh = OutlineOf({"o"});
    // Four corners of 3 segments make 12 segments and, with the repeated start, 13 pairs of
    // vertices. Vertex 24 opens the last pair and so closes the loop on vertex 0.
    ASSERT_EQ(mesh.vertices.size(), 2 * 13);
    EXPECT_EQ(mesh.triangles.size(), 6 * 12);
    EXPECT_EQ(mesh.vertices[0].position, mesh.vertices[24].position);
    EXPECT_FLOAT_EQ(mesh.vertices.back().uv.x, 4 * 3);

    const auto [left, right] = std::ranges::minmax(mesh.vertices, {}, [](auto& vertex) { return vertex.position.x; });
    // The line is centred on the cell's edge, so half its width sticks out on both sides: 1 + 0.2.
    EXPECT_NEAR(right.position.x - left.position.x, 1 + kWidth, 1e-5);
}

}  // namespace
}  // namespace marzipan
