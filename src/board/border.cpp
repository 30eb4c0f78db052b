/*
 * Turns a set of playable cells into one textured strip mesh that frames them and the holes among
 * them. `SetBorderMesh` scales the settings and stores the result of `CreateBorderMesh`, which
 * makes two passes over a grid: one labels groups of cells, the other groups of empty squares.
 * Each group goes through the same steps: its outline is walked as window positions, moved to
 * world units, rounded at the corners, and widened into a strip that is appended to the mesh. The
 * walk keeps the group on its right, and the strip's sides depend on that direction.
 */
#include "board/border.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/scene/scene_object.h"

namespace marzipan {
namespace {

constexpr float kHundredth = 0.01f;
/// How far from a corner, in radii along both edges, its rounding passes.
constexpr float kCornerInset = 0.3f;
/// Edges whose directions have a smaller dot product than this meet at a corner.
constexpr float kCornerTolerance = 0.1f;

constexpr Point kLeft{-1, 0}, kRight{1, 0}, kUp{0, -1}, kDown{0, 1};
constexpr Point kNoStep{};

/// From column 0 to the last column in use, and over the rows in use.
ListMeshInfo MakeGrid(const std::vector<Point>& cells, bool cellsExist) {
    // Needs at least one cell, and no cell in a negative column, because the grid starts at column
    // 0 and `At` gives null outside it.
    const auto [top, bottom] = std::ranges::minmax(cells, {}, &Point::y);
    const int maxX = std::ranges::max(cells, {}, &Point::x).x;
    ListMeshInfo grid;
    for (int y = top.y; y <= bottom.y; ++y) {
        for (int x = 0; x <= maxX; ++x) grid.push_back({x, y, !cellsExist});
    }
    for (Point cell : cells) grid.At(cell.x, cell.y)->Exist = cellsExist;
    return grid;
}

// The label is set before the recursion, so a square that is met again, this one included, ends
// it. The recursion can go as deep as the group has squares.
void Flood(ListMeshInfo& grid, int x, int y, int label, bool dir8) {
    MeshInfo* square = grid.At(x, y);
    if (!square || !square->Exist || square->Label != 0) return;
    square->Label = label;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (dir8 || dx == 0 || dy == 0) Flood(grid, x + dx, y + dy, label, dir8);
        }
    }
}

// An empty group that reaches the outer rows or columns is open to the outside; one that does not
// is enclosed. The first and last squares are opposite corners, so they give all four limits.
bool TouchesRim(const ListMeshInfo& grid, int label) {
    return std::ranges::any_of(grid, [&](const MeshInfo& square) {
        return square.Label == label && (square.x == grid.front().x || square.x == grid.back().x ||
                                         square.y == grid.front().y || square.y == grid.back().y);
    });
}

/// The step from a window with that code. At the two saddles it keeps squares that touch at a corner together.
Point StepFrom(int code, Point previous) {
    constexpr Point kSteps[] = {kNoStep, kLeft, kUp, kLeft, kRight, kLeft,  kUp, kLeft,
                                kDown,   kDown, kUp, kDown, kRight, kRight, kUp, kNoStep};
    // The saddles are the only codes that two strands of a path can cross, so the previous step
    // tells which one this is. Coming down into code 5, the path has followed the top left square
    // and turns right along the bottom right one.
    if (code == 5 && previous == kDown) return kRight;
    if (code == 10 && previous == kLeft) return kDown;
    return kSteps[code];
}

// With y growing downwards, a step to the right (1, 0) gives (0, 1), so the normal of a traced
// outline points into the group.
Vector2 NormalOf(Vector2 direction) {
    return Normalized(Vector2(-direction.y, direction.x));
}

/// The two vertices of a strip at `point`, where it turns from a segment with `previousNormal` into `direction`.
std::pair<Vector2, Vector2> StripEdges(Vector2 point, Vector2 previousNormal, Vector2 direction,
                                       const Border::LineStyle& style) {
    const Vector2 normal = NormalOf(direction);
    const Vector2 bisector = Normalized(previousNormal + normal);
    if (style.Loffset == Border::LineOffset::Inner) return {point - bisector * style.lineWidth, point};
    if (style.Loffset == Border::LineOffset::Outer) return {point, point + bisector * style.lineWidth};

    // Longer than half the width in a bend, so that the line does not get thinner there.
    const Vector2 miter = bisector * (style.lineWidth / 2 / glm::dot(bisector, normal));
    // The normal points at the cells on an outer outline but into the gap on a hole's, hence the
    // swap.
    return style.isHole ? std::pair(point + miter, point - miter) : std::pair(point - miter, point + miter);
}

void Append(Mesh& mesh, const Mesh& strip) {
    // Taken before the insertion, since the strip's own indices start at 0 and must be shifted
    // past the vertices already there.
    const int first = static_cast<int>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), strip.vertices.begin(), strip.vertices.end());
    for (int index : strip.triangles) mesh.triangles.push_back(first + index);
}

}  // namespace

const MeshInfo* ListMeshInfo::At(int x, int y) const {
    // Relies on a full rectangle stored row by row, so that the first and last squares are its
    // corners. In a grid from (0, 2) to (3, 5), square (1, 3) has index 1 * 4 + 1 = 5.
    if (empty() || x < front().x || x > back().x || y < front().y || y > back().y) return nullptr;
    const int width = back().x - front().x + 1;
    return &(*this)[(y - front().y) * width + x - front().x];
}

MeshInfo* ListMeshInfo::At(int x, int y) {
    return const_cast<MeshInfo*>(std::as_const(*this).At(x, y));
}

void Border::SetBorderMesh(const std::vector<Point>& data) {
    Object().Get<MeshRenderer>()->mesh =
        CreateBorderMesh(data, BlockPixel * kHundredth, round * kHundredth, lineWidth * kHundredth, lineUVScale);
}

Mesh Border::CreateBorderMesh(const std::vector<Point>& data, float blockSize, float round, float lineWidth,
                              float lineUVScale) {
    Mesh mesh;
    if (data.empty()) return mesh;

    // Cells join across corners and empty squares only along edges. Four cells in a diamond are
    // thus one group, and the square between them is a hole, cut off from the outside.
    for (const bool holes : {false, true}) {
        ListMeshInfo grid = MakeGrid(data, !holes);
        const int groups = ConnectedComponentLabeling(grid, !holes);
        for (int label = 1; label <= groups; ++label) {
            if (holes && TouchesRim(grid, label)) continue;  // That is the outside.

            std::vector<Vector2> loop;
            for (Point window : DetectingMarchingSquares(grid, label)) {
                // The centre of a window is the corner that its four squares share. Window (-1,
                // -1) gives (-0.5, -0.5) blocks, the top left corner of cell (0, 0), whose centre
                // lies at the origin.
                loop.push_back((Vector2(window.x, window.y) + 0.5f) * blockSize);
            }
            const LineStyle style{.lineWidth = lineWidth, .uvScale = lineUVScale, .closed = true, .isHole = holes};
            Append(mesh, CreateLineMesh(MakeRound(loop, round), style));
        }
    }
    return mesh;
}

int Border::ConnectedComponentLabeling(ListMeshInfo& data, bool dir8) {
    int labels = 0;
    // Labels must be 0 on entry, as a square that already has one is passed over.
    for (const MeshInfo& square : data) {
        if (square.Exist && square.Label == 0) Flood(data, square.x, square.y, ++labels, dir8);
    }
    return labels;
}

int Border::CheckMarchingSquare(const ListMeshInfo& data, int x, int y, int label) {
    const auto bit = [&](int column, int row, int value) {
        const MeshInfo* square = data.At(column, row);
        // Squares outside the grid count as unlabelled, so a window may hang over its edge, as it
        // must along the rim.
        return square && square->Label == label ? value : 0;
    };
    return bit(x, y, 1) | bit(x + 1, y, 2) | bit(x + 1, y + 1, 4) | bit(x, y + 1, 8);
}

std::vector<Point> Border::DetectingMarchingSquares(const ListMeshInfo& data, int label) {
    // The first square in row order has nothing of its group above it or to its left, so the
    // starting window has code 4 and the path passes it just once. A single square at (0, 0) gives
    // (-1, -1), (0, -1), (0, 0), (-1, 0), (-1, -1).
    const auto first = std::ranges::find(data, label, &MeshInfo::Label);
    if (first == data.end()) return {};

    std::vector<Point> path{{first->x - 1, first->y - 1}};
    Point step = kNoStep;
    do {
        const Point at = path.back();
        step = StepFrom(CheckMarchingSquare(data, at.x, at.y, label), step);
        // Codes 0 and 15 have no edge to follow; without this exit the window would stay put and
        // the loop would not end.
        if (step == kNoStep) return {};
        path.push_back({at.x + step.x, at.y + step.y});
    } while (path.back() != path.front());
    return path;
}

std::vector<Vector2> Border::MakeRound(std::span<const Vector2> vec, float radius) {
    std::vector<Vector2> rounded;
    for (std::size_t i = 0; i + 1 < vec.size(); ++i) {
        const Vector2 point = vec[i];
        // The last point repeats the first, so the neighbour before point 0 is the last but one.
        const Vector2 back = Normalized(vec[i == 0 ? vec.size() - 2 : i - 1] - point);
        const Vector2 ahead = Normalized(vec[i + 1] - point);
        // Along a straight run the two directions are opposite and their product is -1; at a right
        // angle it is 0.
        if (std::abs(glm::dot(back, ahead)) < kCornerTolerance) {
            // For a corner at (0, 0) with edges along +x and +y and radius 1, the three points are
            // 1 along one edge, (0.3, 0.3), and 1 along the other.
            const Vector2 middle = point + (back + ahead) * radius * kCornerInset;
            rounded.insert(rounded.end(), {point + back * radius, middle, point + ahead * radius});
        } else {
            rounded.push_back(point);
        }
    }
    if (!rounded.empty()) rounded.push_back(rounded.front());
    return rounded;
}

Mesh Border::CreateLineMesh(std::span<const Vector2> pos, const LineStyle& style) {
    Mesh mesh;
    const int count = static_cast<int>(pos.size());
    if (count < 2) return mesh;

    std::vector<float> distances{0};
    for (int i = 1; i < count; ++i) distances.push_back(distances.back() + Length(pos[i] - pos[i - 1]));
    // Stretched a little, so that the texture meets itself where the loop closes.
    const float uPerUnit = std::floor(distances.back() + 0.5f) * style.uvScale / distances.back();

    // In a closed loop the first and last points coincide, and both are bent between the last
    // segment and the first, so the ends meet without a gap. An open line starts with a zero
    // normal, which leaves its first edge square to the line.
    Vector2 previousNormal = style.closed ? NormalOf(pos[count - 1] - pos[count - 2]) : Vector2(0);
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        const Vector2 direction = last && !style.closed ? pos[i] - pos[i - 1] : pos[last ? 1 : i + 1] - pos[i];
        const auto [first, second] = StripEdges(pos[i], previousNormal, direction, style);
        // A loop 3.4 units long with a scale of 3 counts as 3 units, so u runs from 0 to 9. A
        // whole scale thus ends on a whole number.
        const float u = distances[i] * uPerUnit;
        mesh.vertices.push_back({first, {u, style.flipY ? 1 : 0}, kWhite});
        mesh.vertices.push_back({second, {u, style.flipY ? 0 : 1}, kWhite});
        previousNormal = NormalOf(direction);

        const int v = 2 * i;
        // Two triangles join this point's pair of vertices to the next point's, which are added in
        // the next round; the last point therefore starts none.
        if (!last) mesh.triangles.insert(mesh.triangles.end(), {v, v + 1, v + 2, v + 1, v + 3, v + 2});
    }
    return mesh;
}

}  // namespace marzipan
