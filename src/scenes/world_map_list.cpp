#include "core/screen_fitting.h"
#include "scenes/kit/pane.h"
#include "scenes/world_map.h"
#include "ui/map_decorations.h"
#include "ui/stage_item.h"
#include "ui/stage_item_manager.h"

namespace marzipan {
namespace {

constexpr Vector2 kPitch{144, 150};
constexpr Vector2 kTileSize{124, 116};
/// Enough for a screen three times as tall as it is wide.
constexpr int kRows = 14;
/// The list's ends, from the screen's top and bottom edges.
constexpr int kTop = 96, kBottom = 96;
constexpr float kBottomMargin = 60;
constexpr Hue kRowHues[] = {kPink, kBlue, kGreen, kPurple};
/// The button chooses the fill; the outline sets any of them off from the tile.
constexpr Ink kNumberInk{kGrey.dark, kWhite};

/// Makes one label say what another says.
class EchoLabel : public Component {
public:
    EchoLabel(UILabel& label, const UILabel& source) : m_label(label), m_source(source) {}
    void LateUpdate() override { m_label.SetText(m_source.GetText()); }

private:
    UILabel& m_label;
    const UILabel& m_source;
};

/// Numbers are drawn after all the tiles of their row, so that they make one batch.
UILabel& AddNumber(Pane pane, const Ink& ink, int depth) {
    UILabel& number = pane.Label("Number", {.y = 8, .width = 104, .size = 46, .ink = ink});
    number.depth = depth;
    return number;
}

/// The next stage's number is grey like those of the locked ones, so the marker writes it again on top.
SceneObject& AddNextMarker(Pane look, const UILabel& number) {
    const Pane marker = look.Group("Next");
    SceneObject& glow = marker.Picture("stage_glow").Object();
    AddPulse(glow, 1.08f, 0.7f);
    glow.Add<TweenAlpha>(0.6f, 1.f, 0.7f);
    marker.Picture("stage_orange");
    UILabel& echo = AddNumber(marker, {kOrange.dark, kWhite}, number.depth + 1);
    echo.Object().Add<EchoLabel>(echo, number);
    return marker.Object();
}

void AddStars(Pane look, StageItem& item) {
    const Pane stars = look.Group("Stars", {0, -44});
    item.m_StarObj = &stars.Object();
    for (const Vector2 place : {Vector2(-35, 0), Vector2(0, -4), Vector2(35, 0)}) {
        const Pane socket(
            stars.Picture("star_empty", {.x = place.x, .y = place.y, .width = 44, .height = 44}).Object());
        socket.Picture("star", {.width = 44, .height = 44});
        item.m_Stars.push_back(&socket.Object());
    }
}

StageItem& AddStageButton(Pane row, float x) {
    const ButtonParts parts =
        row.TouchArea("Stage", {.x = x, .width = kTileSize.x, .height = kTileSize.y, .silent = true}, {});
    auto& item = parts.object->Add<StageItem>();
    parts.button->onClick = [&item] { item.OnStageStartButtonClick(); };

    item.m_Cover = &parts.look.Picture("stage_grey").Object();
    item.m_BackSprite = &parts.look.Picture("stage_pink");
    item.m_Back = &item.m_BackSprite->Object();
    item.m_StageNum = &AddNumber(parts.look, kNumberInk, 1);
    item.m_Select = &AddNextMarker(parts.look, *item.m_StageNum);
    AddStars(parts.look, item);
    for (const Hue& hue : kRowHues) {
        item.m_backAtlasName.push_back(hue.Sprite("stage"));
        item.m_labelColors.push_back(hue.dark);
    }
    return item;
}

StageItemLine& AddRow(Pane content) {
    const Pane row = content.Raised("Row", 0);
    auto& fade = row.Object().Add<EdgeFade>();
    fade.topInset = 95;
    fade.bottomInset = 55;
    fade.distance = 75;

    auto& line = row.Object().Add<StageItemLine>();
    for (int column = 0; column < StageItemLine::ItemCount; ++column) {
        const float fromMiddle = static_cast<float>(column) - (StageItemLine::ItemCount - 1) / 2.f;
        line.Items.push_back(&AddStageButton(row, fromMiddle * kPitch.x));
    }
    return line;
}

}  // namespace

void AddStageList(Pane map) {
    const Pane panel = map.Raised("StageList");
    SceneObject& object = panel.Object();
    object.Group()->clip = Rect::Around({0, 0}, {Screen::kLayoutWidth, Screen::kLayoutHeight - kTop - kBottom});
    object.Add<Collider>();
    auto& stretch = object.Add<ScreenStretch>();
    stretch.top.absolute = -kTop - RoundToInt(TopInset());
    stretch.bottom.absolute = kBottom;

    const Pane content = panel.Group("Rows");
    auto& view = object.Add<UIScrollView>();
    view.content = &content.Object();
    auto& wrap = content.Object().Add<RecycledRows>();
    wrap.itemSize = kPitch.y;
    wrap.topMargin = StageItemManager::kTopMargin;
    wrap.bottomMargin = kBottomMargin;

    auto& list = object.Add<StageItemManager>();
    list.m_ScrollView = &view;
    list.m_WrapContent = &wrap;
    for (int i = 0; i < kRows; ++i) list.m_NewStageItemLines.push_back(&AddRow(content));
}

}  // namespace marzipan
