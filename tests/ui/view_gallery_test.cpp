#include <set>

#include <gmock/gmock.h>

#include "core/window_manager.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "platform/text/text_mesh.h"
#include "platform/widgets/widgets.h"
#include "playtest/driver.h"
#include "playtest/gallery.h"
#include "ui/stand_ins/sheet.h"
#include "ui/ui_three_match.h"

namespace marzipan {
namespace {

/// The templates of the stage's captions and pooled overlays lie under this path.
constexpr std::string_view kStageTemplates = "stage/";

bool CarriesText(const SceneObject& object) {
    return object.GetInChildren<UILabel>() || object.GetInChildren<TextMesh>();
}

/// Everything that the game can show, found where the game keeps it, so that a new window, sheet, overlay or caption
/// needs a view before this passes.
std::set<std::string> EverythingShowable() {
    std::set<std::string> all;
    for (const WindowIds id : MembersOf<WindowIds>()) {
        if (Template::Find(WindowTemplatePath(id))) all.emplace(NameOf(id));
    }
    for (const Sheet* sheet : Scene::Current().Root().GetAllInChildren<Sheet>()) all.insert(sheet->Object().name);
    // A pooled thing with words on it is a caption; one without, such as a flying goal, is an effect.
    for (const std::string_view path : Template::Paths()) {
        const Template& source = *Template::Find(path);
        if (path.starts_with(kStageTemplates) && CarriesText(source.Prototype())) all.insert(source.Name());
    }
    for (const SceneObject* overlay : {UI_ThreeMatch::Instance->m_StageClear, UI_ThreeMatch::Instance->m_MatchPause}) {
        for (const auto& child : overlay->Parent()->Children()) all.insert(child->name);
    }
    return all;
}

TEST(ViewGalleryTest, HasAViewOfEverythingThatTheGameCanShowEachUnderAStableName) {
    Driver driver;
    std::set<std::string> names, shown;
    WalkGallery(driver, {}, [&](const GalleryView& view) {
        EXPECT_TRUE(names.insert(view.name).second) << "two views are named " << view.name;
        EXPECT_THAT(view.name, testing::MatchesRegex("[A-Za-z0-9_]+(\\.[A-Za-z0-9_]+)+")) << "not a file name";
        EXPECT_TRUE(view.root && view.root->ActiveInHierarchy()) << view.name << " shows nothing";
        shown.insert(view.shows);
    });
    const std::set<std::string> all = EverythingShowable();
    EXPECT_THAT(
        all, testing::IsSupersetOf({"store_sheet", "leaderboards", "StageClear", "combo_text", "game_result_window"}))
        << "the search finds what the game has";
    std::vector<std::string> missing;
    std::ranges::set_difference(all, shown, std::back_inserter(missing));
    EXPECT_THAT(missing, testing::IsEmpty()) << "no view shows these";
}

/// Only the views asked for are looked at; the rest of the walk still brings the game to them in turn.
TEST(ViewGalleryTest, LooksOnlyAtTheViewsAskedFor) {
    Driver driver;
    std::vector<std::string> seen;
    WalkGallery(driver, {.wanted = [](std::string_view name) { return name.starts_with("game_result_window."); }},
                [&](const GalleryView& view) { seen.push_back(view.name); });
    EXPECT_THAT(seen, testing::AllOf(testing::Contains("game_result_window.three_stars"),
                                     testing::Each(testing::StartsWith("game_result_window."))));
}

}  // namespace
}  // namespace marzipan
