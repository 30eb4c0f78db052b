#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/storage/files.h"
#include "platform/system/log.h"
#include "platform/system/random.h"

namespace marzipan {

/// A temporary folder that goes with its owner.
class ScratchFolder {
public:
    ScratchFolder() : m_path(testing::TempDir() + "marzipan-XXXXXX") { EXPECT_TRUE(mkdtemp(m_path.data())); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(m_path); }

    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

    std::string Write(const std::string& name, std::string_view bytes) const {
        EXPECT_TRUE(WriteFile(*this / name, bytes, Durability::Replaceable));
        return *this / name;
    }

    struct Outcome {
        bool succeeded;
        std::string printed;
    };

    /// Runs a shell command in the folder.
    Outcome Run(const std::string& command) const {
        const int status = std::system(fmt::format("cd '{}' && ({}) >.printed 2>&1", m_path, command).c_str());
        return {status == 0, ReadFile(*this / ".printed").value_or("")};
    }

private:
    std::string m_path;
};

/// Collects the engine log while it lives.
struct LogCapture {
    LogCapture() {
        Log::SetSink([this](Log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { Log::SetSink({}); }

    std::vector<std::string> lines;
};

/// Copies of `bytes` that are cut short, altered in one place, or noise; `count` of each, the same in every run.
inline std::vector<std::string> DamagedCopies(const std::string& bytes, int count) {
    RandomStream random(7);
    const int size = static_cast<int>(bytes.size());
    std::vector<std::string> copies;
    for (int i = 0; i < count; ++i) {
        copies.push_back(bytes.substr(0, random.Range(0, size)));
        copies.emplace_back(bytes)[random.Range(0, size)] ^= static_cast<char>(1 << random.Range(0, 8));
        for (char& byte : copies.emplace_back(random.Range(1, size), '\0')) byte = static_cast<char>(random.Next());
    }
    return copies;
}

}  // namespace marzipan
