#include "playtest/layout_probe.h"

#include <algorithm>
#include <map>
#include <optional>

#include <fmt/format.h>
#include <glm/common.hpp>

#include "platform/render/draw_list.h"
#include "platform/render/image.h"
#include "platform/render/masks.h"
#include "platform/render/scene_painter.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/input.h"
#include "platform/scene/scene.h"
#include "platform/storage/resources.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widgets.h"
#include "ui/stand_ins/placeholder_ads.h"

namespace marzipan {
namespace {

/// Less than this, in layout units, is rounding.
constexpr float kTolerance = 0.5f;
/// A text that grows runs under a picture drawn after it. Closer than this, it looks stuck to it.
constexpr float kRoomBesideText = 8;
/// What a button keeps between itself and the edges of the safe area, so that it does not look cut off.
constexpr float kButtonMargin = 6;
/// A window in the middle may be this much nearer one edge of the safe area than the other: a picture beside its
/// frame may swell and shrink.
constexpr float kOffCentre = 8;

/// Sprites are packed at twice the layout size.
constexpr int kTexelsPerUnit = 2;
/// Texels on a side of one block of a picture's ink, and the same in layout units.
constexpr int kInkBlockTexels = 4;
constexpr float kInkBlock = static_cast<float>(kInkBlockTexels) / kTexelsPerUnit;

/// Where a drawable comes in the drawing: as the painter orders them.
using DrawOrder = ScenePainter::Order;

/// What an object takes over from those above it.
struct Inherited {
    Affine toWorld;
    int groupDepth = 0;
    float alpha = 1;
    Rect clip;
    /// The names from the view down; null above the view.
    const std::string* path = nullptr;
    int frame = -1;
    /// The nearest scrolling list above.
    const SceneObject* list = nullptr;
};

bool IsEmpty(const Rect& rect) {
    return !(rect.min.x < rect.max.x && rect.min.y < rect.max.y);
}

Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

/// The least rectangle round both.
Rect Hull(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

Rect ToUnits(const Rect& pixels, float pixelsPerUnit) {
    return {pixels.min / pixelsPerUnit, pixels.max / pixelsPerUnit};
}

/// What of `rect` lies outside `hole`, in up to four pieces added to `out`.
void Subtract(const Rect& rect, const Rect& hole, std::vector<Rect>& out) {
    if (!Overlap(rect, hole)) {
        out.push_back(rect);
        return;
    }
    if (rect.min.y < hole.min.y) out.push_back({rect.min, {rect.max.x, hole.min.y}});
    if (hole.max.y < rect.max.y) out.push_back({{rect.min.x, hole.max.y}, rect.max});
    const float low = std::max(rect.min.y, hole.min.y), high = std::min(rect.max.y, hole.max.y);
    if (rect.min.x < hole.min.x) out.push_back({{rect.min.x, low}, {hole.min.x, high}});
    if (hole.max.x < rect.max.x) out.push_back({{hole.max.x, low}, {rect.max.x, high}});
}

/// Where a sprite leaves ink, as runs of opaque blocks along its rows, in fractions of its rectangle from the lower
/// left. A picture is judged by what it draws, not by its rectangle: the corners round a circle are bare.
class SpriteInk {
public:
    static const std::vector<Rect>& Of(const Sprite& sprite) {
        static std::map<const Sprite*, std::vector<Rect>> inks;
        const auto [found, added] = inks.try_emplace(&sprite);
        if (added) found->second = Measure(sprite);
        return found->second;
    }

private:
    static constexpr int kBlock = kInkBlockTexels;
    /// Less opaque than this is a shadow or a glow, which may lie over anything.
    static constexpr std::uint8_t kOpaque = 128;

    static const Image* PageOf(const Sprite& sprite) {
        static std::map<const Texture*, std::optional<Image>> pages;
        const auto [found, added] = pages.try_emplace(sprite.page);
        if (added) found->second = Image::ReadPng(Resources::PathOf(sprite.page->resource));
        return found->second ? &*found->second : nullptr;
    }

    static std::vector<Rect> Measure(const Sprite& sprite) {
        const Image* page = PageOf(sprite);
        // A picture that cannot be read is taken as ink all over.
        if (!page) return {{{0, 0}, {1, 1}}};
        const Rect& texels = sprite.texels;
        const int left = static_cast<int>(texels.min.x), top = static_cast<int>(texels.min.y);
        const int width = static_cast<int>(texels.max.x) - left, height = static_cast<int>(texels.max.y) - top;
        const auto opaque = [&](int column, int row) {
            for (int y = row * kBlock; y < std::min(height, (row + 1) * kBlock); ++y) {
                for (int x = column * kBlock; x < std::min(width, (column + 1) * kBlock); ++x) {
                    if (page->pixels[((static_cast<std::size_t>(top + y) * page->width) + left + x) * 4 + 3] >= kOpaque)
                        return true;
                }
            }
            return false;
        };
        std::vector<Rect> runs;
        const int columns = (width + kBlock - 1) / kBlock, rows = (height + kBlock - 1) / kBlock;
        const Vector2 extent(static_cast<float>(width), static_cast<float>(height));
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns;) {
                if (!opaque(column, row)) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column < columns && opaque(column, row)) ++column;
                // Rows count from the top on the page, and from the bottom in the rectangle.
                const Vector2 min(static_cast<float>(first * kBlock), static_cast<float>(height - (row + 1) * kBlock));
                const Vector2 max(static_cast<float>(column * kBlock), static_cast<float>(height - row * kBlock));
                runs.push_back({glm::max(min, Vector2(0)) / extent, glm::min(max, extent) / extent});
            }
        }
        return runs;
    }
};

/// Where a picture leaves ink, in its object's space.
std::vector<Rect> InkOf(const UISprite& picture) {
    Rect rect = picture.LocalRect();
    if (picture.keepAspect) {
        const Vector2 own = picture.sprite->size;
        rect = Rect::Around(rect.Center(), own * std::min(picture.size.x / own.x, picture.size.y / own.y));
    }
    // A filled or tiled picture covers its rectangle as far as it goes.
    if (picture.type != UISprite::Type::Simple) return {rect};
    std::vector<Rect> ink;
    for (Rect run : SpriteInk::Of(*picture.sprite)) {
        if (picture.flip.x) run = {{1 - run.max.x, run.min.y}, {1 - run.min.x, run.max.y}};
        if (picture.flip.y) run = {{run.min.x, 1 - run.max.y}, {run.max.x, 1 - run.min.y}};
        ink.push_back({rect.min + run.min * rect.Size(), rect.min + run.max * rect.Size()});
    }
    return ink;
}

/// A shade dims all behind it, and nothing is written on it: a picture stretched over the screen that takes the
/// touches that would reach what it dims.
bool IsShadeObject(const SceneObject& object) {
    return object.Get<Collider>() && object.Get<ScreenStretch>() && object.name.ends_with("Shade");
}

class Collector {
public:
    Collector(const SceneObject* view, std::vector<LayoutPart>& parts)
        : m_view(view), m_parts(parts), m_pixelsPerUnit(PixelsPerLayoutUnit()) {
        const Camera& camera = Scene::Current().GetCamera(Layer::Interface);
        const float scale = camera.PixelsPerUnit();
        m_worldToScreen = {{scale, 0}, {0, scale}, 1, {camera.WorldToScreen({0, 0, 0}), 0}};
    }

    void Run() {
        if (!m_view->ActiveInHierarchy()) return;
        // What the view takes over from those above it.
        std::vector<const SceneObject*> above;
        for (const SceneObject* parent = m_view->Parent(); parent; parent = parent->Parent()) above.push_back(parent);
        Inherited from{.clip = {{0, 0}, Screen::Size()}};
        for (auto parent = above.rbegin(); parent != above.rend(); ++parent) {
            if (!Inherit(**parent, from)) return;
            NoteHoles(**parent, from);
        }
        Visit(*m_view, from);
        CutHoles();

        // The parts were added in the order of the tree; the painter sorts them.
        std::vector<std::size_t> ranks(m_orders.size());
        for (std::size_t i = 0; i < ranks.size(); ++i) ranks[i] = i;
        std::ranges::sort(ranks, [this](std::size_t a, std::size_t b) { return m_orders[a] < m_orders[b]; });
        for (std::size_t rank = 0; rank < ranks.size(); ++rank) m_parts[ranks[rank]].order = rank;
    }

private:
    /// False if nothing of the object can be seen.
    bool Inherit(const SceneObject& object, Inherited& from) const {
        from.toWorld = from.toWorld * object.LocalTransform();
        if (const DrawGroup* group = object.Group()) {
            from.groupDepth = group->depth;
            from.alpha *= group->alpha;
            if (group->clip) from.clip = Intersection(from.clip, Pixels(*group->clip, from));
        }
        return from.alpha > 0;
    }

    /// A cut-out in what lies behind it: what it cuts leaves no ink in its hole.
    void NoteHoles(const SceneObject& object, const Inherited& from) {
        if (object.GetLayer() != Layer::Interface) return;
        for (const auto& component : object.Components()) {
            const auto* mask = dynamic_cast<const QuadMask*>(component.get());
            if (!mask || !mask->IsLive()) continue;
            const DrawOrder order{Layer::Interface, from.groupDepth, mask->depth, -from.toWorld.origin.z, 0};
            m_holes.push_back(ScenePainter::Hole::Of(*mask, order, from.toWorld, m_worldToScreen));
        }
    }

    /// Takes out of each part's ink what the holes in front of it cut away, as the painter does. Of a rounded hole's
    /// corners, which it cuts only in part, the ink is left whole.
    void CutHoles() {
        for (const ScenePainter::Hole& hole : m_holes) {
            for (const Rect& clear : hole.ClearThrough()) {
                const Rect units = ToUnits(clear, m_pixelsPerUnit);
                for (std::size_t i = 0; i < m_parts.size(); ++i) {
                    if (!hole.Cuts(m_orders[i])) continue;
                    std::vector<Rect> left;
                    for (const Rect& ink : m_parts[i].ink) Subtract(ink, units, left);
                    m_parts[i].ink = std::move(left);
                }
            }
        }
    }

    void Visit(const SceneObject& object, Inherited from) {
        if (!Inherit(object, from)) return;
        NoteHoles(object, from);
        const std::string path = from.path ? *from.path + "/" + object.name : object.name;
        from.path = &path;
        if (object.Get<UIScrollView>()) from.list = &object;

        if (object.GetLayer() == Layer::Interface) {
            if (const SceneObject* frame = FrameChild(object)) {
                const UISprite& sprite = *frame->Get<UISprite>();
                // A frame, as a panel, leaves ink all over its rectangle.
                if (Add(LayoutPart::Kind::Frame, *frame, sprite.LocalRect(), from, sprite.depth, path + "/frame",
                        from.toWorld * frame->LocalTransform())) {
                    from.frame = static_cast<int>(m_parts.size() - 1);
                    m_parts.back().ink = {m_parts.back().rect};
                }
            }
            AddParts(object, from);
        }
        for (const auto& child : object.Children()) {
            if (child->ActiveInHierarchy()) Visit(*child, from);
        }
    }

    static bool IsFrame(const SceneObject& object) { return object.name == "frame" && object.Get<UISprite>(); }

    static const SceneObject* FrameChild(const SceneObject& object) {
        for (const auto& child : object.Children()) {
            if (child->ActiveInHierarchy() && IsFrame(*child) && child->Get<UISprite>()->IsLive()) return child.get();
        }
        return nullptr;
    }

    void AddParts(const SceneObject& object, const Inherited& from) {
        for (const auto& component : object.Components()) {
            if (!component->IsLive()) continue;
            if (const auto* label = dynamic_cast<const UILabel*>(component.get())) {
                const Rect bounds = label->Bounds();
                if (label->GetText().empty() || label->color.a <= 0 || IsEmpty(bounds)) continue;
                if (!Add(LayoutPart::Kind::Text, object, bounds, from, label->depth, *from.path, from.toWorld))
                    continue;
                for (const Rect& line : label->LineInks()) {
                    const Rect pixels = Intersection(Pixels(line, from), from.clip);
                    if (!IsEmpty(pixels)) m_parts.back().ink.push_back(ToUnits(pixels, m_pixelsPerUnit));
                }
            } else if (const auto* sprite = dynamic_cast<const UISprite*>(component.get())) {
                // Added as a frame by its parent, so that what it holds knows it, and drawn here, in the tree's
                // order, over what its parent holds before it.
                if (IsFrame(object)) {
                    if (from.frame >= 0 && m_parts[from.frame].object == &object)
                        m_orders[from.frame].index = m_drawn++;
                    continue;
                }
                if (!sprite->sprite || sprite->color.a <= 0) continue;
                if (!sprite->sprite->HasBorder()) {
                    if (!Add(LayoutPart::Kind::Picture, object, sprite->LocalRect(), from, sprite->depth, *from.path,
                             from.toWorld))
                        continue;
                    for (const Rect& run : InkOf(*sprite)) {
                        const Rect pixels = Intersection(Pixels(run, from), from.clip);
                        if (!IsEmpty(pixels)) m_parts.back().ink.push_back(ToUnits(pixels, m_pixelsPerUnit));
                    }
                    continue;
                }
                if (IsShadeObject(object)) {
                    Add(LayoutPart::Kind::Shade, object, sprite->LocalRect(), from, sprite->depth, *from.path,
                        from.toWorld);
                    continue;
                }
                // A panel leaves ink all over its rectangle.
                if (Add(LayoutPart::Kind::Panel, object, sprite->LocalRect(), from, sprite->depth, *from.path,
                        from.toWorld))
                    m_parts.back().ink = {m_parts.back().rect};
            } else if (dynamic_cast<const UIButton*>(component.get())) {
                const Collider* collider = object.Get<Collider>();
                if (!collider || !collider->IsLive()) continue;
                Add(LayoutPart::Kind::Button, object, Rect::Around(Vector2(collider->center), collider->size), from, 0,
                    *from.path, from.toWorld);
            }
        }
    }

    Rect Pixels(const Rect& local, const Inherited& from) const {
        return BoundsOf(local, m_worldToScreen * from.toWorld);
    }

    /// False if it cannot be seen, and is left out.
    bool Add(LayoutPart::Kind kind, const SceneObject& object, const Rect& local, const Inherited& from, int depth,
             const std::string& path, const Affine& toWorld) {
        const Rect whole = BoundsOf(local, m_worldToScreen * toWorld);
        const Rect pixels = Intersection(whole, from.clip);
        if (IsEmpty(pixels)) return false;
        if (kind == LayoutPart::Kind::Button && Covers(pixels, {{0, 0}, Screen::Size()}))
            kind = LayoutPart::Kind::TouchLayer;
        m_parts.push_back({kind, &object, ToUnits(pixels, m_pixelsPerUnit), path, 0, from.groupDepth,
                           kind == LayoutPart::Kind::Frame ? -1 : from.frame, from.list,
                           from.list && !(pixels == whole)});
        // A frame is drawn where the walk meets it, after its parent's own parts.
        m_orders.push_back({Layer::Interface, from.groupDepth, depth, -toWorld.origin.z,
                            kind == LayoutPart::Kind::Frame ? 0 : m_drawn++});
        return true;
    }

    const SceneObject* m_view;
    std::vector<LayoutPart>& m_parts;
    std::vector<DrawOrder> m_orders;
    std::vector<ScenePainter::Hole> m_holes;
    /// How many drawables the painter has met so far, walking the tree: it draws those of one depth in that order.
    std::size_t m_drawn = 0;
    float m_pixelsPerUnit;
    Affine m_worldToScreen;
};

std::string Describe(const Rect& rect) {
    return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

std::string Describe(const LayoutPart& part) {
    constexpr std::string_view kKinds[] = {"text", "button", "panel", "frame", "picture", "shade", "touch layer"};
    std::string what = fmt::format("{} {} {}", kKinds[static_cast<int>(part.kind)], part.path, Describe(part.rect));
    if (const auto* label = part.object->Get<UILabel>(); label && part.kind == LayoutPart::Kind::Text) {
        std::string text = label->GetText();
        for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at))
            text.replace(at, 1, "\\n");
        what += fmt::format(" \"{}\"", text);
    }
    return what;
}

/// How far `inner` reaches out of `outer`, and on which sides; empty if it lies inside.
std::string Overhang(const Rect& inner, const Rect& outer) {
    std::vector<std::string> sides;
    const auto side = [&](float reach, std::string_view name) {
        if (reach > kTolerance) sides.push_back(fmt::format("{:.1f} at the {}", reach, name));
    };
    side(outer.min.x - inner.min.x, "left");
    side(inner.max.x - outer.max.x, "right");
    side(outer.min.y - inner.min.y, "bottom");
    side(inner.max.y - outer.max.y, "top");
    return fmt::format("{}", fmt::join(sides, ", "));
}

bool Meet(const Rect& a, const Rect& b) {
    const Rect common = Intersection(a, b);
    return common.max.x - common.min.x > kTolerance && common.max.y - common.min.y > kTolerance;
}

bool Is(const LayoutPart& part, LayoutPart::Kind kind) {
    return part.kind == kind;
}

/// The ribbon with the title, and the close button, are set on the frame's top edge.
bool SitsOnFrameEdge(const LayoutPart& part) {
    const SceneObject* parent = part.object->Parent();
    const std::string& name = part.object->name;
    return parent && parent->name == "Head" && (name == "ribbon" || name == "Title" || name == "Close");
}

/// Whether the two can meet without a fault: different layers of a view, or one inside the other.
bool AreApart(const LayoutPart& a, const LayoutPart& b) {
    return a.list != b.list || IsWithin(*a.object, *b.object) || IsWithin(*b.object, *a.object);
}

/// Two equal texts in one place read as one: a text that is written again on top to colour it.
bool Repeats(const LayoutPart& a, const LayoutPart& b) {
    return a.rect == b.rect && a.object->Get<UILabel>()->GetText() == b.object->Get<UILabel>()->GetText();
}

/// The latest panel drawn before the text or picture that holds its middle: what it is written or set on.
const LayoutPart* PanelUnder(const LayoutPart& text, const std::vector<LayoutPart>& parts) {
    const LayoutPart* under = nullptr;
    for (const LayoutPart& part : parts) {
        const bool panel = Is(part, LayoutPart::Kind::Panel) || Is(part, LayoutPart::Kind::Frame);
        if (panel && &part != &text && part.order < text.order && part.rect.Contains(text.rect.Center()) &&
            (!under || part.order > under->order))
            under = &part;
    }
    return under;
}

Rect Shrunk(const Rect& rect, float margin) {
    return {rect.min + margin, rect.max - margin};
}

/// How far apart the two are, along the axis where they are farthest; negative where they overlap.
float Gap(const Rect& a, const Rect& b) {
    return std::max({b.min.x - a.max.x, a.min.x - b.max.x, b.min.y - a.max.y, a.min.y - b.max.y});
}

bool Holds(const Rect& outer, const Rect& inner) {
    return Overhang(inner, outer).empty();
}

/// The button whose caption the text is: the nearest above it.
const LayoutPart* ButtonOf(const LayoutPart& text, const std::vector<LayoutPart>& parts) {
    const LayoutPart* button = nullptr;
    for (const LayoutPart& part : parts) {
        if (Is(part, LayoutPart::Kind::Button) && IsWithin(*text.object, *part.object) &&
            (!button || IsWithin(*part.object, *button->object)))
            button = &part;
    }
    return button;
}

/// A text is set on a picture that it holds as a child (a badge), that holds it, or that all its ink lies on.
bool WrittenOn(const LayoutPart& text, const LayoutPart& picture) {
    return IsWithin(*picture.object, *text.object) || IsWithin(*text.object, *picture.object) ||
           std::ranges::all_of(text.ink, [&picture](const Rect& line) { return Holds(picture.rect, line); });
}

/// A shade of a window or a panel itself, not a part that a shade in front of it has made one.
bool IsDimmer(const LayoutPart& part) {
    return Is(part, LayoutPart::Kind::Shade) && IsShadeObject(*part.object);
}

/// Light spread behind a thing may shine on its neighbours and behind texts.
bool IsLight(const LayoutPart& picture) {
    return picture.object->name == "glow" || picture.object->name == "rays";
}

/// The names from below `group`'s child down to `object`; empty if `object` is that child.
std::string PathBelowChildOf(const SceneObject& group, const SceneObject& object) {
    std::string path;
    for (const SceneObject* at = &object; at->Parent() != &group; at = at->Parent()) path.insert(0, "/" + at->name);
    return path;
}

/// Two copies of one thing, side by side: the same names below two children of one group, such as the empty stars
/// of two score markers or the badges of two boosters. Other pictures of a panel are arranged with each other.
bool AreCopies(const LayoutPart& a, const LayoutPart& b) {
    const SceneObject* group = a.object->Parent();
    while (group && !IsWithin(*b.object, *group)) group = group->Parent();
    if (!group || group == a.object->Parent() || group == b.object->Parent()) return false;
    return PathBelowChildOf(*group, *a.object) == PathBelowChildOf(*group, *b.object);
}

/// The room between a text and a picture of about its height, drawn after it on the same line; negative where they
/// overlap. Empty if the picture is not beside the text.
std::optional<float> RoomBeside(const LayoutPart& text, const LayoutPart& picture) {
    constexpr float kLineHeights = 2;
    const Rect& a = text.rect;
    const Rect& b = picture.rect;
    const float height = a.max.y - a.min.y;
    const float shared = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
    if (picture.order < text.order || shared < height / 2 || b.max.y - b.min.y > kLineHeights * height) return {};
    return std::max(b.min.x - a.max.x, a.min.x - b.max.x);
}

/// How far a window's head, its ribbon and close button, reaches down onto its frame.
constexpr float kHeadOnFrame = 64;

/// Names any part.
constexpr std::string_view kAny = "*";
/// A window's head: the ribbon with its title, and the close button. A window may build more on its head, which is
/// its content and no part of it.
constexpr std::string_view kHead = "Head/ribbon|Head/Title|Head/Close";
/// What flies across the screen from one side to the other, and may be tapped on the way in and out.
constexpr std::string_view kCrossesTheScreen = "RewardBoxFlight/Shaft/RewardBox";
/// The map's menu folds its buttons into a stack under its own button, whose face hides them and which takes every
/// touch on them. An entry that opens a window folds them so and leaves them on, ready to fan out again.
constexpr std::string_view kMenuFan = "WorldMap/Front/Bottom/Corner/Fan";
constexpr std::string_view kMenuButton = "WorldMap/Front/Bottom/Corner/Menu";
constexpr std::string_view kMenuFace = "WorldMap/Front/Bottom/Corner/Menu/Look/button_blue";
/// The middle of what lies under: where the middle of something that is centred on it lies.
constexpr Rect kMiddle{{0.4f, 0.4f}, {0.6f, 0.6f}};

/// Whether `path` names `names`, one or more whole names in a row, anywhere along it; of names parted by '|', any.
bool Names(std::string_view path, std::string_view names) {
    if (names == kAny) return true;
    if (const std::size_t bar = names.find('|'); bar != std::string_view::npos)
        return Names(path, names.substr(0, bar)) || Names(path, names.substr(bar + 1));
    for (std::size_t at = path.find(names); at != std::string_view::npos; at = path.find(names, at + 1)) {
        const std::size_t end = at + names.size();
        if ((at == 0 || path[at - 1] == '/') && (end == path.size() || path[end] == '/')) return true;
    }
    return false;
}

/// Kinds of part, as a set of bits.
using Kinds = unsigned;

constexpr Kinds KindsOf(std::initializer_list<LayoutPart::Kind> kinds) {
    Kinds set = 0;
    for (const LayoutPart::Kind kind : kinds) set |= 1u << static_cast<int>(kind);
    return set;
}

bool IsOf(const LayoutPart& part, Kinds kinds) {
    return (kinds & KindsOf({part.kind})) != 0;
}

constexpr Kinds kTexts = KindsOf({LayoutPart::Kind::Text});
constexpr Kinds kPictures = KindsOf({LayoutPart::Kind::Picture});
constexpr Kinds kPanels = KindsOf({LayoutPart::Kind::Panel});
constexpr Kinds kFrames = KindsOf({LayoutPart::Kind::Frame});
/// What leaves ink on the screen; a button's touch area and a shade's dimming do not.
constexpr Kinds kDrawn = kTexts | kPictures | kPanels | kFrames;

/// One side of an overlap that a template makes on purpose: parts of these kinds whose paths name these names, and
/// not those.
struct Side {
    std::string_view names;
    Kinds kinds;
    std::string_view unless = {};

    bool Holds(const LayoutPart& part) const {
        return IsOf(part, kinds) && Names(part.path, names) && (unless.empty() || !Names(part.path, unless));
    }
};

/// A part that a template puts over another on purpose.
struct OnPurpose {
    /// The one drawn later, and the one under it.
    Side over, under;
    /// Both lie in the nearest object above the one over that has one of these names; empty for anywhere.
    std::string_view within;
    /// Only over what a shade dims behind the window that `over` belongs to.
    bool dimmed = false;
    /// Where on the part under it the one over it may meet it, in shares of the width and height of its ink from
    /// their lower left.
    Rect area{{0, 0}, {1, 1}};
    /// If not 0, how far below the top edge of the part under it the one over it may meet it, in layout units.
    float belowTop = 0;
    /// Where on the part under it the middle of the one over it lies, in the same shares: what sits on something
    /// in its middle, or lands on its place.
    std::optional<Rect> middle;
    /// Only over the rows of a scrolling list, which scroll under it, and not over the list's own parts.
    bool rows = false;
    /// If not empty, only while the ink of both lies wholly under a panel of these names that is drawn no earlier
    /// than the one over, which may be that panel: what no player sees covers nothing.
    std::string_view hiddenUnder;
    std::string_view why;
};

/// Every way in which a part may cover another that is drawn before it. Anything else that covers a part, in part or
/// whole, is a fault, but for light (`IsLight`), which may spread behind and over anything, and what is less opaque
/// than ink (`SpriteInk`). A part that stands wholly on the ink of the one under it covers nothing of it.
constexpr OnPurpose kOnPurpose[] = {
    {.over = {"WorldMap", kDrawn},
     .under = {"Landscape/bg_map", kPictures},
     .why = "the map's landscape is the backdrop that all of the map stands on"},
    {.over = {"Title", kDrawn},
     .under = {"Title/bg_title", kPictures},
     .why = "the title's picture is the backdrop of the title screen"},
    {.over = {"WorldMap/Front", kDrawn},
     .under = {"WorldMap/StageList", kDrawn},
     .rows = true,
     .why = "the map's stages scroll under its buttons and the menu that opens from them"},
    {.over = {"WorldMap/Front|WorldMap/StageList", kDrawn},
     .under = {"WorldMap/Ground|WorldMap/Balloon|WorldMap/Butterflies", kPictures},
     .why = "the map's stages and buttons stand in front of its scenery, and of the balloon and butterflies that "
            "drift over it"},
    {.over = {kMenuFan, kPictures},
     .under = {kMenuFan, kPictures},
     .hiddenUnder = kMenuFace,
     .why = "folded, the menu's buttons stand on each other under the menu's own button"},
    {.over = {kMenuFace, kPanels},
     .under = {kMenuFan, kPictures},
     .hiddenUnder = kMenuFace,
     .why = "folded, the menu's buttons stand wholly under the menu's own button, which hides them"},
    {.over = {"WorldMap/Butterflies", kPictures},
     .under = {"WorldMap/Ground|WorldMap/Balloon", kPictures},
     .why = "the butterflies flutter over the map's scenery and the balloon that drifts over it, behind its buttons"},
    {.over = {"WorldMap/Butterflies/Butterfly", kPictures},
     .under = {"WorldMap/Butterflies/Butterfly", kPictures},
     .within = "Butterflies",
     .why = "the butterflies flutter past each other, each on a way of its own"},
    {.over = {"WorldMap/Balloon", kPictures},
     .under = {"WorldMap/Ground", kPictures},
     .why = "the balloon floats over the map's scenery, behind its buttons"},
    {.over = {"mission_window/Body/Band/banner", kPanels},
     .under = {"mission_window/Body/Band/guide_talk", kPictures},
     .area = {{0, 0}, {1, 0.35f}},
     .why = "the chef of the goals stands behind their band, which hides his legs"},
    {.over = {"mission_window/Body/Band/ribbon", kPanels},
     .under = {"mission_window/Body/Band/banner", kPanels},
     .area = {{0, 0.75f}, {1, 1}},
     .why = "the goals' title is on a ribbon across the top edge of their band"},
    {.over = {"Offer/Badge", kPanels},
     .under = {"Offer/panel_gold|Offer/panel", kPanels},
     .area = {{0, 0.5f}, {0.5f, 1}},
     .why = "a product's badge is pinned across the top left corner of its card"},
    {.over = {"Offer/sale_percent", kPictures},
     .under = {"Offer/panel_gold|Offer/panel", kPanels},
     .area = {{0, 0.5f}, {0.5f, 1}},
     .why = "a product on sale has its mark pinned across the top left corner of its card"},
    {.over = {"coin|star|piggy_bank|star_gift", kPictures},
     .under = {"pill|round_rect", kPanels},
     .within = "Purse|Body|Look",
     .area = {{0, 0}, {0.35f, 1}},
     .why = "a purse's or a counter's picture sits on the left end of the pill that holds its amount"},
    {.over = {"Gold/Look/badge_green", kPanels},
     .under = {"Gold/Look/pill|Gold/Look/round_rect", kPanels},
     .within = "Look",
     .area = {{0.8f, 0}, {1, 1}},
     .why = "the gold counter's plus, which opens the shop, is on a badge at the right end of its pill"},
    {.over = {"Count/badge_green|Plus|Prize", kPictures | kPanels},
     .under = {"Look", kPictures | kPanels},
     .within = "Look",
     .area = {{0.5f, 0}, {1, 0.5f}},
     .why = "a button's count, the plus that buys more, or the prize that it offers is on a badge at the lower right "
            "corner of its face"},
    {.over = {"FreeGold/Look/pill_dark", kPanels},
     .under = {"FreeGold/Look/free_coins", kPictures},
     .within = "Look",
     .area = {{0, 0}, {1, 0.5f}},
     .why = "once the free gold is taken, the time until the next stands on a pill across the foot of its picture"},
    {.over = {"Shop/Look/hot_time", kPictures},
     .under = {"Shop/Look", kPictures},
     .within = "Look",
     .area = {{0, 0.5f}, {0.5f, 1}},
     .why = "the shop's hot-time mark is pinned to the upper left corner of its stall"},
    {.over = {"ExtraMoves/Look/extra_moves", kPictures},
     .under = {"ExtraMoves/Look/button_orange", kPanels},
     .within = "Look",
     .area = {{0.8f, 0}, {1, 1}},
     .why = "the moves that a video gives stand over the right end of the button that offers them"},
    {.over = {"Look/Next", kPictures},
     .under = {"Look/stage_grey", kPictures},
     .within = "Look",
     .why = "the next stage's tile lights up over its grey one"},
    {.over = {"Board/Pieces", kPictures},
     .under = {"Board/Tiles", kPictures},
     .within = "Board",
     .middle = kMiddle,
     .why = "a page of how to play draws a little board, whose special pieces are a little larger than the tiles "
            "that they are centred on"},
    {.over = {"Board/Pieces/Swap", kPictures},
     .under = {"Board/Tiles", kPictures},
     .within = "Board",
     .why = "the two pieces that a page of how to play swaps slide between their tiles"},
    {.over = {"Board/Pieces/Swap", kPictures},
     .under = {"Board/Pieces/Swap", kPictures},
     .within = "Swap",
     .why = "the two pieces that a page of how to play swaps slide past each other"},
    {.over = {"Board/finger", kPictures},
     .under = {"Board", kPictures | kPanels},
     .within = "Board",
     .why = "the finger on a page of how to play shows the move over the little board"},
    {.over = {"TopBar/Moves", kPictures},
     .under = {"TopBar/hud_bar", kPanels},
     .area = {{0.3f, 0}, {0.7f, 1}},
     .why = "the moves disc hangs from the middle of the top bar"},
    {.over = {"Mill/pinwheel|Mill/windmill_sails", kPictures},
     .under = {"Mill/pinwheel_stick|Mill/windmill", kPictures},
     .within = "Mill",
     .middle = Rect{{0.25f, 0.5f}, {0.75f, 1}},
     .why = "a mill on the map turns its wheel at the top of its stick: the pinwheel's, or the windmill's sails"},
    {.over = {"Ground/Mill/windmill_sails", kPictures},
     .under = {"Ground/lollipop_orange", kPictures},
     .area = {{0, 0.5f}, {1, 1}},
     .why = "on a wide screen, the windmill's sails turn in front of the top of the lollipop beside it"},
    {.over = {"Gauge/gauge_fill", kPictures},
     .under = {"Gauge/gauge_track", kPictures},
     .within = "Gauge",
     .why = "the score gauge's fill runs along its track"},
    {.over = {"Gauge/Marker/star_empty|Gauge/Marker/star", kPictures},
     .under = {"Gauge/gauge_fill|Gauge/gauge_track", kPictures},
     .within = "Gauge",
     .why = "the score gauge's star markers stand across its fill and track"},
    {.over = {"StarPlace/Star/star_big", kPictures},
     .under = {"StarPlace/star_big_empty", kPictures},
     .within = "StarPlace",
     .middle = kMiddle,
     .why = "a star that the player wins lands on its empty place"},
    {.over = {"StandIns/PopupEdge/BelowNotch/Popup", kDrawn},
     .under = {"StandIns/full_screen_ad", kDrawn},
     .why = "the game services' pop-up slides in at the top over whatever shows, a full-screen advertisement too"},
    {.over = {"CoinFlight", kPictures},
     .under = {kAny, kDrawn},
     .why = "coins fly over everything on their way to the count that they add to"},
    {.over = {"Tutorial/Page/cut_out/Outline|Tutorial/Page/cut_out/spotlight", kPictures | kPanels},
     .under = {kAny, kDrawn},
     .why = "a lesson's cut-out rims the part that it lights, and round a part that is not square darkens the corners "
            "of its hole round the part, in the shade's colour"},
    {.over = {"Tutorial/Page/Front/Arrow/arrow", kPictures},
     .under = {"StageScreen/Display", kDrawn},
     .why = "a lesson's arrow bobs towards the part that it points at, and its tip may reach over the edge of the bar "
            "that holds the part"},
    {.over = {"Tutorial/Page/Front/TalkBox", kPictures | kPanels},
     .under = {"Display/BottomBar", kPictures | kPanels, "Count|Plus"},
     .why = "a lesson's talk box may stand over the buttons of the bottom bar while the lesson holds the game, but "
            "not over what the player reads there: the boosters' counts and their badges"},
    {.over = {"BottomBar/JellyMonHint", kPictures | kPanels},
     .under = {"Display/BottomBar", kDrawn},
     .why =
         "while a jelly monster waits for the cell to jump to, the boosters cannot be used, and its hint stands over "
         "them"},
    {.over = {"frame", kFrames},
     .under = {kAny, kDrawn},
     .dimmed = true,
     .why = "a window covers what it is opened over, which its shade dims"},
    {.over = {kHead, kDrawn},
     .under = {kAny, kDrawn},
     .dimmed = true,
     .why = "a window's head, its ribbon and close button, sits on its frame's edge, over what the window is opened "
            "over"},
    {.over = {kHead, kDrawn},
     .under = {"frame", kFrames},
     .within = "Body",
     .belowTop = kHeadOnFrame,
     .why = "a window's head, its ribbon and close button, sits on its frame's top edge"},

    // States that only the gallery brings about: a cleared stage, an armed booster, a gift cooling down.
    {.over = {"Look/Stars", kPictures},
     .under = {"Look/stage_pink", kPictures},
     .within = "Look",
     .area = {{0, 0}, {1, 0.35f}},
     .why = "a cleared stage's stars stand in an arc across the foot of its tile"},
    {.over = {"Stars/star_empty", kPictures},
     .under = {"Stars/star_empty", kPictures},
     .within = "Stars",
     .area = {{0.7f, 0}, {1, 1}},
     .why = "each star of a cleared stage overlaps the right edge of the one before it in their arc"},
    {.over = {"AdGift/Look/CoolDown/pill_dark", kPanels},
     .under = {"AdGift/Look/gift_closed|AdGift/Look/button_purple", kPictures | kPanels},
     .within = "Look",
     .area = {{0, 0}, {1, 0.5f}},
     .why = "while the video gift cools down, the time until the next stands on a pill across the foot of its button"},
    {.over = {"Tutorial/Page/cut_out/spotlight", kPanels},
     .under = {"Tutorial/Page/cut_out/spotlight", kPanels},
     .why = "a lesson's cut-outs, each round a run of cells or a part of the display, join where they meet"},
    {.over = {"Tutorial/Page/Front/finger", kPictures},
     .under = {"Tutorial/Page/cut_out/spotlight", kPanels},
     .why = "a lesson's finger points into the cut-out that it explains"},
    {.over = {"Display/Block/white", kPanels},
     .under = {"Display/Top|Display/BottomBar", kDrawn},
     .why = "while a booster is armed, a shade over the display dims all but the board and the booster's button"},
    {.over = {"Overlay/StageClear", kPictures | kPanels},
     .under = {"Display/Top|Display/BottomBar", kDrawn},
     .why = "a cleared stage's celebration washes the stage's own scenery over all of the display, and the chef and "
            "the ribbon stand over it"},
    {.over = {"StageClear/Title/ribbon", kPanels},
     .under = {"StageClear/guide_happy", kPictures},
     .within = "StageClear",
     .area = {{0, 0}, {1, 0.4f}},
     .why = "the chef stands behind the stage-clear ribbon, which hides his legs"},
    {.over = {"BottomBar/C_Item1/Locked|BottomBar/C_Item2/Locked|BottomBar/C_Item3/Locked", kPictures},
     .under = {"Look/booster_hammer_big|Look/booster_bomb_big|Look/booster_lightning_big", kPictures},
     .within = "C_Item1|C_Item2|C_Item3",
     .why = "a booster that is not yet unlocked is covered by its lock"},
};

static_assert(std::ranges::all_of(kOnPurpose,
                                  [](const OnPurpose& rule) {
                                      return !rule.over.names.empty() && !rule.under.names.empty() &&
                                             rule.over.kinds != 0 && rule.under.kinds != 0 && !rule.why.empty();
                                  }),
              "each overlap on purpose names both sides, their kinds and its reason");

/// The nearest object above `object` that has one of those names, or null.
const SceneObject* Above(const SceneObject& object, std::string_view names) {
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (Names(above->name, names)) return above;
    }
    return nullptr;
}

/// Whether all of the ink `top` lies on the ink `bottom`. Each is drawn in blocks of `kInkBlock`, whose edges need not
/// meet: an edge of `top` may lie that far past one of `bottom`.
bool StandsOn(const std::vector<Rect>& top, const std::vector<Rect>& bottom) {
    constexpr float kMostBare = 1;  // square layout units
    std::vector<Rect> bare, left;
    float area = 0;
    for (const Rect& ink : top) {
        bare = {ink};
        for (const Rect& under : bottom) {
            const Rect grown{under.min - kInkBlock, under.max + kInkBlock};
            if (!Overlap(grown, ink)) continue;
            left.clear();
            for (const Rect& piece : bare) Subtract(piece, grown, left);
            std::swap(bare, left);
            if (bare.empty()) break;
        }
        // A piece thinner than rounding lies where the two edges meet, unless the run is that thin itself, as the
        // runs of a small picture are.
        const float sliver = std::min({kTolerance, ink.Size().x, ink.Size().y});
        for (const Rect& piece : bare) {
            if (std::min(piece.Size().x, piece.Size().y) >= sliver) area += piece.Size().x * piece.Size().y;
        }
        if (area > kMostBare) return false;
    }
    return true;
}

/// Drops what lies behind the last shade: a panel with a shade of its own over a window dims the window, and is a view
/// of its own. The frames stay, which the parts index.
void KeepInFront(std::vector<LayoutPart>& parts) {
    std::size_t shade = 0;
    for (const LayoutPart& part : parts) {
        if (Is(part, LayoutPart::Kind::Shade)) shade = std::max(shade, part.order + 1);
    }
    for (LayoutPart& part : parts) {
        if (part.order < shade && !Is(part, LayoutPart::Kind::Frame)) part.kind = LayoutPart::Kind::Shade;
    }
}

class Judge {
public:
    Judge(const SceneObject& view, std::span<const std::string_view> beyondFrame)
        : m_view(view), m_parts(ProbeLayout(view)), m_banners(ProbeBanners()), m_beyondFrame(beyondFrame) {
        KeepInFront(m_parts);
        const SceneObject* screen = &view;
        while (screen->Parent() && screen->Parent()->GetLayer() == Layer::Interface) screen = screen->Parent();
        m_screen = ProbeLayout(*screen);
        m_screenInOrder.resize(m_screen.size());
        for (const LayoutPart& part : m_screen) {
            m_screenInOrder[part.order] = &part;
            Rect hull = part.ink.empty() ? Rect{} : part.ink.front();
            for (const Rect& ink : part.ink) hull = Hull(hull, ink);
            m_screenInkHull.push_back(hull);
        }
        m_panelUnder.reserve(m_parts.size());
        for (const LayoutPart& part : m_parts) m_panelUnder.push_back(PanelUnder(part, m_parts));
    }

    std::vector<std::string> InkFaults() {
        JudgeInks();
        return std::move(m_faults);
    }

    std::vector<std::string> Faults() {
        JudgeInks();
        for (const LayoutPart& part : m_parts) {
            if (Is(part, LayoutPart::Kind::Text)) JudgeText(part);
            if (Is(part, LayoutPart::Kind::Button)) JudgeButton(part);
            if (Is(part, LayoutPart::Kind::Panel)) JudgeInFrame(part);
            if (Is(part, LayoutPart::Kind::Frame)) JudgeOnScreen(part);
            if (IsDimmer(part)) JudgeDimmer(part);
        }
        for (std::size_t i = 0; i < m_parts.size(); ++i) {
            if (Is(m_parts[i], LayoutPart::Kind::Frame)) JudgeCentred(static_cast<int>(i));
        }
        for (const LayoutPart& banner : m_banners) {
            if (const std::string out = Overhang(banner.rect, m_safeArea); !out.empty())
                Fault("{} reaches out of the safe area by {}", Describe(banner), out);
        }
        return std::move(m_faults);
    }

private:
    void JudgeInks() {
        for (const LayoutPart& part : m_parts) {
            if (Is(part, LayoutPart::Kind::Text)) JudgeInk(part);
            if (Is(part, LayoutPart::Kind::Picture)) JudgePicture(part);
        }
        for (const LayoutPart& part : m_screen) {
            if (IsOf(part, kDrawn) && !IsLight(part)) JudgeCover(part);
        }
    }

    /// A part of the screen against all that is drawn before it, where one of the two belongs to the view, wherever
    /// either stands: in another list, group or window. It may stand wholly on what it meets; to cover some of it, or
    /// all, is a fault unless the template means it. What a shade dims still shows, and counts.
    void JudgeCover(const LayoutPart& over) {
        const bool inView = IsWithin(*over.object, m_view);
        for (const LayoutPart& under : m_screen) {
            if (under.order >= over.order || !IsOf(under, kDrawn) || IsLight(under) ||
                !Meet(InkHull(over), InkHull(under)) || (!inView && !IsWithin(*under.object, m_view)))
                continue;
            if (AreCutApart(over, under)) continue;
            const std::optional<Rect> contact = Contact(over, under);
            // A line of text leaves ink all along its box, but a part on it still covers its letters.
            const bool text = Is(under, LayoutPart::Kind::Text);
            if (!contact ||
                (text ? Is(over, LayoutPart::Kind::Text) && Repeats(over, under) : StandsOn(over.ink, under.ink)) ||
                IsOnPurpose(over, under, *contact))
                continue;
            Fault("{} {} {}{}", Describe(over), StandsOn(under.ink, over.ink) ? "hides" : "lies over",
                  text ? "the ink of " : "", Describe(under));
        }
    }

    /// A row that the edge of its list's viewport cuts is judged with its own parts once it scrolls into view whole:
    /// what shows of a part so cut is no measure of where it stands on another.
    static bool AreCutApart(const LayoutPart& a, const LayoutPart& b) {
        return (a.cut || b.cut) && a.list && a.list == b.list;
    }

    bool IsOnPurpose(const LayoutPart& over, const LayoutPart& under, const Rect& contact) const {
        return std::ranges::any_of(kOnPurpose, [&](const OnPurpose& rule) {
            if (!rule.over.Holds(over) || !rule.under.Holds(under)) return false;
            if (rule.dimmed && !Between(over, under, IsShade)) return false;
            const Rect& ink = InkHull(under);
            const Rect area{ink.min + rule.area.min * ink.Size(), ink.min + rule.area.max * ink.Size()};
            if (!Holds({area.min - kTolerance, area.max + kTolerance}, contact)) return false;
            if (rule.belowTop > 0 && contact.min.y < ink.max.y - rule.belowTop - kTolerance) return false;
            if (rule.rows && !InRows(under)) return false;
            if (!rule.hiddenUnder.empty() && !(IsHiddenUnder(over, rule.hiddenUnder, over.order) &&
                                               IsHiddenUnder(under, rule.hiddenUnder, over.order)))
                return false;
            const SceneObject* group = rule.within.empty() ? nullptr : Above(*over.object, rule.within);
            const auto inGroup = [&](const LayoutPart& part) {
                return rule.within.empty() || (group && IsWithin(*part.object, *group));
            };
            if (!inGroup(under)) return false;
            // What is centred on one part of a kind may spread onto its neighbours.
            return !rule.middle || std::ranges::any_of(m_screen, [&](const LayoutPart& base) {
                return rule.under.Holds(base) && inGroup(base) && IsInMiddle(over, base, *rule.middle);
            });
        });
    }

    /// Whether all the ink of `part` lies under a panel of those names that is drawn at `from` or later.
    bool IsHiddenUnder(const LayoutPart& part, std::string_view names, std::size_t from) const {
        return std::ranges::any_of(m_screen, [&](const LayoutPart& panel) {
            return Is(panel, LayoutPart::Kind::Panel) && panel.order >= from && Names(panel.path, names) &&
                   StandsOn(part.ink, panel.ink);
        });
    }

    /// Whether the button is one of the menu's, folded wholly under the menu's own button, which takes every touch
    /// on it.
    bool IsFoldedUnderMenu(const LayoutPart& button) const {
        return Names(button.path, kMenuFan) && std::ranges::any_of(m_parts, [&](const LayoutPart& menu) {
                   return IsMenuButton(menu) && menu.order > button.order && Holds(menu.rect, button.rect);
               });
    }

    static bool IsMenuButton(const LayoutPart& part) {
        return Is(part, LayoutPart::Kind::Button) && Names(part.path, kMenuButton);
    }

    /// Whether the middle of the ink of `over` lies in `middle` of the ink of `base`, in shares of it.
    bool IsInMiddle(const LayoutPart& over, const LayoutPart& base, const Rect& middle) const {
        const Rect& ink = InkHull(base);
        const Rect place{ink.min + middle.min * ink.Size() - kTolerance,
                         ink.min + middle.max * ink.Size() + kTolerance};
        return place.Contains(InkHull(over).Center());
    }

    static bool IsShade(const LayoutPart& part) { return Is(part, LayoutPart::Kind::Shade); }

    /// Whether the part is a row of a scrolling list, which moves under its viewport, and not the list's own.
    static bool InRows(const LayoutPart& part) {
        if (!part.list) return false;
        const auto* view = part.list->Get<UIScrollView>();
        return view && view->content && IsWithin(*part.object, *view->content);
    }

    /// Round all the ink of a part of the screen: what does not meet it, none of that ink meets.
    const Rect& InkHull(const LayoutPart& part) const { return m_screenInkHull[&part - m_screen.data()]; }

    /// Whether something of that kind is drawn after `under` and before `over`.
    template <class Test>
    bool Between(const LayoutPart& over, const LayoutPart& under, Test test) const {
        for (std::size_t order = under.order + 1; order < over.order; ++order) {
            if (test(*m_screenInOrder[order])) return true;
        }
        return false;
    }

    /// Round where the ink of `over` meets ink of `under` that nothing drawn between the two hides: a panel over that
    /// place, or a shade that lets nothing through. Empty where they do not meet.
    std::optional<Rect> Contact(const LayoutPart& over, const LayoutPart& under) const {
        const Rect meeting = Intersection(InkHull(over), InkHull(under));
        std::vector<Rect> hiders;
        for (std::size_t order = under.order + 1; order < over.order; ++order) {
            const LayoutPart& part = *m_screenInOrder[order];
            if (IsShade(part) && part.object->Get<UISprite>()->color.a >= 1) return {};
            if ((Is(part, LayoutPart::Kind::Panel) || Is(part, LayoutPart::Kind::Frame)) && Meet(part.rect, meeting))
                hiders.push_back(part.rect);
        }
        // The runs of a small picture may each be thinner than rounding: what counts is all that they meet.
        std::optional<Rect> contact;
        for (const Rect& top : over.ink) {
            if (!Overlap(top, meeting)) continue;
            for (const Rect& bottom : under.ink) {
                if (!Overlap(top, bottom)) continue;
                const Rect common = Intersection(top, bottom);
                if (std::ranges::any_of(hiders, [&common](const Rect& hider) { return Covers(hider, common); }))
                    continue;
                contact = contact ? Hull(*contact, common) : common;
            }
        }
        if (contact && std::min(contact->Size().x, contact->Size().y) <= kTolerance) return {};
        return contact;
    }

    const LayoutPart* Under(const LayoutPart& part) const { return m_panelUnder[&part - m_parts.data()]; }

    template <class... Args>
    void Fault(fmt::format_string<Args...> format, Args&&... args) {
        m_faults.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    void JudgeText(const LayoutPart& text) {
        if (const LayoutPart* panel = Under(text); panel && !AreCutApart(text, *panel)) {
            if (const std::string out = Overhang(text.rect, panel->rect); !out.empty())
                Fault("{} runs out of the {} under it by {}", Describe(text), Describe(*panel), out);
        }
        JudgeInFrame(text);
        for (const LayoutPart& other : m_parts) {
            if (AreApart(text, other)) continue;
            if (Is(other, LayoutPart::Kind::Text) && &other > &text && Meet(text.rect, other.rect) &&
                !Repeats(text, other))
                Fault("{} overlaps {}", Describe(text), Describe(other));
            if (Is(other, LayoutPart::Kind::Button) && Meet(text.rect, other.rect))
                Fault("{} lies on {}", Describe(text), Describe(other));
            if (Is(other, LayoutPart::Kind::Picture)) {
                // Glyphs drawn at a few pixels to the letter round their advances to whole pixels.
                const float rounding = std::max(kTolerance, 1 / PixelsPerLayoutUnit());
                if (const std::optional<float> room = RoomBeside(text, other);
                    room && *room + rounding < kRoomBesideText)
                    Fault("{} has {:.1f} of room beside {}", Describe(text), *room, Describe(other));
            }
        }
    }

    /// Where the ink of `text` may lie on `edge`. A row that a list cuts off is cut with its text, at the same line,
    /// and keeps no margin there.
    static Rect InkRoom(const LayoutPart& text, const LayoutPart& edge) {
        Rect room = Shrunk(edge.rect, kInkMargin);
        if (!text.list || edge.list != text.list) return room;
        for (int axis = 0; axis < 2; ++axis) {
            if (std::abs(edge.rect.min[axis] - text.rect.min[axis]) < kTolerance) room.min[axis] = edge.rect.min[axis];
            if (std::abs(edge.rect.max[axis] - text.rect.max[axis]) < kTolerance) room.max[axis] = edge.rect.max[axis];
        }
        return room;
    }

    void JudgeInk(const LayoutPart& text) {
        const LayoutPart* panel = Under(text);
        const LayoutPart* frame = text.frame >= 0 && !MayLeaveFrame(text) ? &m_parts[text.frame] : nullptr;
        // A caption is written on its button's face; a badge beside the face may carry a count. A count may break its
        // lines where the text says, as a bank's over what it holds at most.
        const auto lines = static_cast<std::size_t>(std::ranges::count(text.object->Get<UILabel>()->GetText(), '\n'));
        if (const LayoutPart* button = ButtonOf(text, m_parts);
            button && panel && IsWithin(*panel->object, *button->object) && text.ink.size() > lines + 1)
            Fault("{} wraps onto {} lines on {}", Describe(text), text.ink.size(), Describe(*button));
        for (std::size_t line = 0; line < text.ink.size(); ++line) {
            const Rect& ink = text.ink[line];
            for (const LayoutPart* edge : {panel, frame}) {
                if (!edge || AreCutApart(text, *edge)) continue;
                if (const std::string out = Overhang(ink, InkRoom(text, *edge)); !out.empty())
                    Fault("{} has ink on line {} {} past the margin of {}", Describe(text), line + 1, out,
                          Describe(*edge));
            }
            if (const std::string out = Overhang(ink, m_safeArea); !out.empty())
                Fault("{} has ink on line {} out of the safe area by {}", Describe(text), line + 1, out);
        }
        if (!panel) return;
        for (const LayoutPart& picture : m_parts) {
            if (!Is(picture, LayoutPart::Kind::Picture) || AreApart(text, picture) || WrittenOn(text, picture) ||
                IsLight(picture) || Under(picture) != panel)
                continue;
            for (std::size_t line = 0; line < text.ink.size(); ++line) {
                for (const Rect& ink : picture.ink) {
                    if (const float gap = Gap(text.ink[line], ink); gap < -kTolerance) {
                        Fault("{} has ink on line {} {:.1f} from the ink of {} on {}", Describe(text), line + 1, gap,
                              Describe(picture), Describe(*panel));
                        break;
                    }
                }
            }
        }
    }

    /// Against the pictures after it on the same panel.
    void JudgePicture(const LayoutPart& picture) {
        const LayoutPart* panel = Under(picture);
        if (!panel) return;
        for (const LayoutPart& other : m_parts) {
            if (&other <= &picture || !Is(other, LayoutPart::Kind::Picture) || AreApart(picture, other) ||
                !AreCopies(picture, other) || IsLight(picture) || Under(other) != panel)
                continue;
            if (Meet(picture.rect, other.rect))
                Fault("{} overlaps {} on {}", Describe(picture), Describe(other), Describe(*panel));
        }
    }

    void JudgeButton(const LayoutPart& button) {
        JudgeInFrame(button);
        if (const std::string out = Overhang(button.rect, Shrunk(m_safeArea, kButtonMargin));
            !out.empty() && !Names(button.path, kCrossesTheScreen))
            Fault("{} comes within {} of the edge of the safe area: {}", Describe(button), kButtonMargin, out);
        for (const LayoutPart& other : m_parts) {
            if (&other <= &button || !Is(other, LayoutPart::Kind::Button)) continue;
            if (AreApart(button, other) || !Meet(button.rect, other.rect)) continue;
            // Folded, the menu's buttons stand on each other and on the menu's own, which alone takes touches there.
            const bool folded = IsFoldedUnderMenu(button), otherFolded = IsFoldedUnderMenu(other);
            if ((folded && (otherFolded || IsMenuButton(other))) || (otherFolded && IsMenuButton(button))) continue;
            Fault("{} overlaps {}", Describe(button), Describe(other));
        }
    }

    /// A shade dims the whole screen, the bands of a notch and the system's bars too.
    void JudgeDimmer(const LayoutPart& shade) {
        const Rect screen = ToUnits({{0, 0}, Screen::Size()}, PixelsPerLayoutUnit());
        if (const std::string bare = Overhang(screen, shade.rect); !bare.empty())
            Fault("{} leaves the screen undimmed by {}", Describe(shade), bare);
    }

    /// A window stands in the middle of the safe area, with what stands above and below its frame.
    void JudgeCentred(int frame) {
        Rect whole = m_parts[frame].rect;
        for (const LayoutPart& part : m_parts) {
            if (part.frame != frame || Is(part, LayoutPart::Kind::Shade) || SitsOnFrameEdge(part) ||
                !MayLeaveFrame(part))
                continue;
            whole = Hull(whole, part.rect);
        }
        // The large banner pushes a window up, as far as there is room.
        for (const LayoutPart& banner : m_banners) {
            if (banner.rect.max.y < whole.Center().y) return;
        }
        const float above = m_safeArea.max.y - whole.max.y, below = whole.min.y - m_safeArea.min.y;
        if (std::abs(above - below) > kOffCentre)
            Fault("{} with what stands beside it leaves {:.0f} above and {:.0f} below in the safe area",
                  Describe(m_parts[frame]), above, below);
    }

    bool MayLeaveFrame(const LayoutPart& part) const {
        return SitsOnFrameEdge(part) || std::ranges::any_of(m_beyondFrame, [&part](std::string_view path) {
                   return part.path.starts_with(path) &&
                          (part.path.size() == path.size() || part.path[path.size()] == '/');
               });
    }

    /// Inside its frame, on the screen and clear of the banners.
    void JudgeInFrame(const LayoutPart& part) {
        if (part.frame >= 0 && !MayLeaveFrame(part)) {
            const LayoutPart& frame = m_parts[part.frame];
            if (const std::string out = Overhang(part.rect, frame.rect); !out.empty())
                Fault("{} hangs out of its {} by {}", Describe(part), Describe(frame), out);
        }
        if (!Is(part, LayoutPart::Kind::Panel)) JudgeOnScreen(part);
    }

    void JudgeOnScreen(const LayoutPart& part) {
        if (const std::string out = Overhang(part.rect, m_safeArea); !out.empty())
            Fault("{} reaches out of the safe area by {}", Describe(part), out);
        for (const LayoutPart& banner : m_banners) {
            if (!IsWithin(*part.object, *banner.object) && banner.panelDepth > part.panelDepth &&
                Meet(part.rect, banner.rect))
                Fault("{} lies under {}", Describe(part), Describe(banner));
        }
    }

    const SceneObject& m_view;
    std::vector<LayoutPart> m_parts;
    /// All of the screen that the view is on, windows and overlays with it, and the same from back to front.
    std::vector<LayoutPart> m_screen;
    std::vector<const LayoutPart*> m_screenInOrder;
    std::vector<Rect> m_screenInkHull;
    std::vector<LayoutPart> m_banners;
    /// What each part is written or set on.
    std::vector<const LayoutPart*> m_panelUnder;
    Rect m_safeArea = SafeLayoutArea();
    std::span<const std::string_view> m_beyondFrame;
    std::vector<std::string> m_faults;
};

}  // namespace

bool IsWithin(const SceneObject& object, const SceneObject& ancestor) {
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (above == &ancestor) return true;
    }
    return false;
}

std::vector<LayoutPart> ProbeLayout(const SceneObject& view) {
    std::vector<LayoutPart> parts;
    Collector(&view, parts).Run();
    return parts;
}

std::vector<LayoutPart> ProbeBanners() {
    std::vector<LayoutPart> banners;
    const auto* ads = Scene::Current().Root().GetInChildren<PlaceholderAds>();
    if (!ads) return banners;
    for (const UISprite* banner : {ads->m_topBanner, ads->m_bottomBanner}) {
        if (!banner->Object().ActiveInHierarchy()) continue;
        for (LayoutPart& part : ProbeLayout(banner->Object())) {
            if (part.object == &banner->Object() && Is(part, LayoutPart::Kind::Panel)) banners.push_back(part);
        }
    }
    return banners;
}

float PixelsPerLayoutUnit() {
    return Screen::Size().y / Scene::Current().Root().GetInChildren<InterfaceRoot>()->VisibleSize().y;
}

Rect SafeLayoutArea() {
    return ToUnits(Screen::SafeArea(), PixelsPerLayoutUnit());
}

std::vector<std::string> FindInkFaults(const SceneObject& view, std::span<const std::string_view> beyondFrame) {
    return Judge(view, beyondFrame).InkFaults();
}

std::vector<std::string> FindLayoutFaults(const SceneObject& view, std::span<const std::string_view> beyondFrame) {
    return Judge(view, beyondFrame).Faults();
}

}  // namespace marzipan
