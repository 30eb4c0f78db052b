#pragma once

#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "platform/scene/screen.h"
#include "platform/system/launch.h"

namespace marzipan {

class Driver;
class SceneObject;

/// One state of one thing that the game can show, brought about and at rest.
struct GalleryView {
    /// Unique and stable, and safe as a file name: `pause_window.large_banner`. Reference pictures are kept under it.
    std::string name;
    /// What it shows: the name of a window's id, a screen, a sheet, an overlay or a caption. The completeness test
    /// holds these against every window that the registry can open and every overlay and caption.
    std::string shows;
    /// What the layout check judges. The whole screen is drawn for a picture.
    const SceneObject* root = nullptr;
    /// Paths under `root` that stand outside their frame on purpose.
    std::span<const std::string_view> beyondFrame;
};

struct GalleryOptions {
    /// A language code of the game's own.
    std::string language = "en";
    /// Which views to bring about and show; all when empty. The walk still passes through the others' states.
    std::function<bool(std::string_view name)> wanted;
};

/// Starts the game that `driver` runs, which must not have started yet, as a player who has played for a while, and
/// brings it to every view in turn, calling `look` on each once it has come to rest. `look` may change the screen's
/// shape, as long as it gives it back.
void WalkGallery(Driver& driver, const GalleryOptions& options, const std::function<void(const GalleryView&)>& look);

struct GalleryShotOptions {
    std::string outFolder;
    std::string language = "en";
    PixelSize size{Screen::kLayoutWidth, Screen::kLayoutHeight};
    /// A view's name, or its parts before a dot: `game_result_window` takes all of that window's views. All when
    /// empty.
    std::string view;
};

/// Draws each view that `options` asks for into `NAME.png` in the out folder, and prints one line for each. False
/// when no view has that name.
bool ShootGallery(const GalleryShotOptions& options, std::ostream& out);

}  // namespace marzipan
