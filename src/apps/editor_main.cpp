/*
 * Starts the stage editor. The options fill `EditorOptions` and the window size; the work then
 * loads the configuration, opens window and audio, seeds the random numbers and runs the scene
 * "EditorMode" until the desktop loop ends.
 */
#include "apps/command_line.h"
#include "platform/audio/audio_device.h"
#include "platform/scene/application.h"
#include "platform/system/desktop_loop.h"
#include "platform/system/random.h"
#include "platform/system/settings.h"
#include "platform/system/window.h"
#include "scenes/editor_scene.h"

int main(int argc, char** argv) {
    using namespace marzipan;

    EditorOptions options{.project = MARZIPAN_PROJECT_DIR};
    PixelSize size;
    CLI::App commandLine("Marzipan's stage editor.", "marzipan-editor");
    const auto readSet = [&options](const std::string& letter) {
        if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z') {
            throw CLI::ValidationError("--set", "\"" + letter + "\" is no letter from A to Z");
        }
        // Sets count from 0: "A" gives 0 and "C" gives 2. The check above refuses "c", "AB" and an
        // empty text.
        options.set = letter[0] - 'A';
    };
    commandLine.add_option("--stage", options.stage, "The stage's number; 1 by default")->check(CLI::Range(1, 9999));
    commandLine.add_option_function<std::string>("--set", readSet, "The set of stages; A is the one that ships")
        ->type_name("LETTER");
    commandLine
        .add_option("--project", options.project, "The folder that holds Assets/; the checkout's data/ by default")
        ->type_name("DIR");
    AddSizeOption(commandLine, size);

    return RunProgram(commandLine, argc, argv, [&] {
        // No file is named, since this program offers no `--settings` option.
        LoadConfiguration({});
        // A trial begins without waiting for the network. Its progress stays in memory, far from the player's own.
        Settings::OverrideWithText(R"({"timeServer": ""})");
        Window window({.title = "Marzipan Editor",
                       .width = size.width,
                       .height = size.height,
                       .aspect = static_cast<float>(kEditorWidth) / kEditorHeight});
        AudioDevice::Open();
        Random::SeedFromSystem();
        {
            // The inner scope destroys the application before the audio device closes. The window
            // is declared outside it and outlives both.
            Application application;
            RegisterEditorScenes(application, options);
            application.LoadScene("EditorMode");
            RunDesktopLoop(application, window);
        }
        AudioDevice::Close();
        return kExitSuccess;
    });
}
