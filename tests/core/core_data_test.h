/*
 * Sets up an application on user data held in memory, and afterwards resets the user data,
 * resource overrides and settings, which are static and would reach the next test.
 */
#pragma once

#include "core/data/zip_manager.h"
#include "platform/scene/application.h"
#include "platform/storage/resources.h"
#include "platform/storage/user_data.h"
#include "platform/storage/zip.h"
#include "platform/system/settings.h"
#include "support/scratch.h"

namespace marzipan {

/// An empty application with the packaged resources and a new player.
class CoreDataTest : public testing::Test {
protected:
    CoreDataTest() { UserData::OpenInMemory(); }
    ~CoreDataTest() override {
        UserData::OpenInMemory();
        Resources::ClearOverrides();
        Settings::Reset();
    }

    static std::string Zipped(std::string_view text) {
        return Zip::Pack("entry.txt", text, ZipManager::PasswordOf(Settings::String("zipCode")));
    }

    // Declared before the application, so it is built first and outlives it.
    LogCapture log;
    Application app;
};

}  // namespace marzipan
