#include "platform/gallery.h"

#include "platform/drawing_fixture.h"
#include "platform/render/sprite.h"

namespace marzipan {
namespace {

using GalleryTest = DrawingTest;

// Set MARZIPAN_SHOTS to a folder to look at the pages.
TEST_F(GalleryTest, EveryFacilityDrawsInFewCalls) {
    for (const auto& [name, build] : {std::pair{"drawing", &BuildDrawingGallery}, {"text", &BuildTextGallery}}) {
        app.RegisterScene(name, build);
        app.LoadScene(name);
        app.Step(50);
        Keep(Shoot(), std::string("gallery_") + name);
        EXPECT_GT(stats.shapes, 400) << name;
        EXPECT_LE(stats.drawCalls, 15) << name;
    }
    EXPECT_THAT(MissingSprites(), testing::IsEmpty());
}

}  // namespace
}  // namespace marzipan
