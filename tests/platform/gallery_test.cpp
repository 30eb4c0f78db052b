#include "platform/gallery.h"

#include "platform/drawing_fixture.h"
#include "platform/render/sprite.h"

namespace marzipan {
namespace {

using GalleryTest = DrawingTest;

// Set MARZIPAN_SHOTS to a folder to look at the pages.
TEST_F(GalleryTest, EveryFacilityDrawsInFewCalls) {
    // The names found missing are kept for the whole process, and other tests ask for missing ones on purpose.
    const std::vector<std::string> missingBefore = MissingSprites();
    for (const auto& [name, build] : {std::pair{"drawing", &BuildDrawingGallery}, {"text", &BuildTextGallery}}) {
        app.RegisterScene(name, build);
        app.LoadScene(name);
        app.Step(50);
        Keep(Shoot(), std::string("gallery_") + name);
        EXPECT_GT(stats.shapes, 400) << name;
        EXPECT_LE(stats.drawCalls, 15) << name;
    }
    EXPECT_EQ(MissingSprites(), missingBefore);
}

}  // namespace
}  // namespace marzipan
