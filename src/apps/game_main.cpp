/*
 * Starts the game itself: the options choose the progress folder, window size and settings file,
 * and the work opens each service in turn before it runs the scenes, beginning with "Splash".
 */
#include "apps/command_line.h"
#include "platform/audio/audio_device.h"
#include "platform/scene/application.h"
#include "platform/storage/user_data.h"
#include "platform/system/desktop_loop.h"
#include "platform/system/random.h"
#include "platform/system/window.h"
#include "scenes/game_scenes.h"

int main(int argc, char** argv) {
    using namespace marzipan;

    // Stays in force unless `--data-dir` overwrites it during parsing.
    std::string dataFolder = UserData::DefaultFolder();
    std::string settingsFile;
    PixelSize size;
    CLI::App commandLine("A match-3 game of sweets.", "marzipan");
    commandLine.add_option("--data-dir", dataFolder, "Where the progress is kept")->type_name("DIR");
    AddSizeOption(commandLine, size);
    AddSettingsOption(commandLine, settingsFile);

    return RunProgram(commandLine, argc, argv, [&] {
        LoadConfiguration(settingsFile);
        Window window({.title = "Marzipan", .width = size.width, .height = size.height});
        UserData::Open(dataFolder);
        AudioDevice::Open();
        Random::SeedFromSystem();
        {
            // The scope ends the application while audio and window still exist; code that runs as
            // it is destroyed may still use them.
            Application application;
            RegisterGameScenes(application);
            application.LoadScene("Splash");
            RunDesktopLoop(application, window);
        }
        AudioDevice::Close();
        return kExitSuccess;
    });
}
