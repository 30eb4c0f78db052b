/*
 * Compares screenshots of a board at rest and in motion, to show that moving pieces stay hidden
 * where none may be seen. The colours sampled in such places must be the same in both.
 */
#include "board/board_fixture.h"
#include "platform/render/image.h"
#include "platform/scene/scene.h"

namespace marzipan {
namespace {

class MaskTest : public BoardFixture {
protected:
    /// The colours down the middle of a cell's place, which may lie beyond the edge.
    static std::vector<Color> Sample(const Image& image, CellPosition place) {
        std::vector<Color> colors;
        for (const float dy : {-0.2f, 0.f, 0.2f}) {
            // Places are measured from cell 0 0, so they need no cell of their own. Rows count
            // downwards but world height upwards, hence the minus.
            const Vector3 world = Cell({0, 0}).GetBoardPos() + Vector3(place.x, -place.y + dy, 0) * kCellPitch;
            const Vector2 pixel = Scene::Current().GetCamera(Layer::World).WorldToScreen(world);
            colors.push_back(image.At(RoundToInt(pixel.x), image.height - RoundToInt(pixel.y)));
        }
        return colors;
    }
};

TEST_F(MaskTest, MovingPiecesNeverShowBeyondTheEdgeOverAGapOrBehindAWarp) {
    TestStage stage({"RXGX_X", "#._.Y"});
    stage.Layer({2, 0}, PanelType::Warp_In, -1, 1).Layer({4, 1}, PanelType::Warp_Out, -1, 1);
    stage.defaultSpawnLine[0] = true;
    Start(stage);
    Match().m_Background->Object().SetActive(false);
    driver.Wait(2 * Time::kFramesPerSecond);  // The gravity arrows pass.

    const Image resting = driver.Screenshot();
    Cell({0, 2}).ItemDestroy();
    Cell({4, 1}).ItemDestroy();
    Match().SetStep(StepType::Matching);
    for (int shot = 0; shot < 7; ++shot) {
        driver.Wait(3);
        const Image moving = driver.Screenshot();
        // Above the edge, in the gap the red piece crosses, below the warp's entry and above its
        // exit.
        for (const CellPosition hidden : {CellPosition{0, -1}, {0, 1}, {2, 1}, {4, 0}}) {
            EXPECT_EQ(Sample(moving, hidden), Sample(resting, hidden)) << hidden.x << "," << hidden.y;
        }
    }
    // Proves that both pieces did move, as a still board would pass the comparison.
    EXPECT_EQ(ColorAt({0, 2}), ColorType::RED);
    EXPECT_EQ(ColorAt({4, 1}), ColorType::GREEN);
}

}  // namespace
}  // namespace marzipan
