/*
 * Exercises saved preferences and user files against a real scratch folder, with restarts, damage,
 * full disks, missing rights and sudden kills. Save sets a value and flushes it, and Restart opens
 * the folder again, so that later reads show what reached the disk. Cases that change limits or
 * rights, or that end in a kill, run in a forked child, which answers through its exit code. The
 * parent then restarts to read what the child left.
 */
#include "platform/storage/preferences.h"

#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/user_data.h"
#include "support/scratch.h"

namespace marzipan {
namespace {

using testing::Contains;
using testing::HasSubstr;

class PreferencesTest : public testing::Test {
protected:
    PreferencesTest() { Restart(); }
    // Runs before the members are destroyed, so user data has let go of the folder by the time
    // ScratchFolder ends.
    ~PreferencesTest() override { UserData::OpenInMemory(); }

    void Restart() const { UserData::Open(folder.Path()); }

    static bool Save(const std::string& name, const std::string& value) {
        Preferences::Set(name, value);
        return Preferences::Flush();
    }

    /// Runs `play` in another copy of the program.
    pid_t StartCopy(const std::function<bool()>& play) const {
        // The child opens the folder for itself and leaves by _exit, which runs no destructors, so
        // the fixture's folder is still there for the parent.
        const pid_t child = fork();
        if (child != 0) return child;
        Restart();
        _exit(play() ? 0 : 1);
    }

    static bool Succeeds(pid_t child) {
        // Starts at -1 so that a failed waitpid counts as failure. Zero means a normal exit with
        // code 0; death by a signal gives another value.
        int status = -1;
        waitpid(child, &status, 0);
        return status == 0;
    }

    ScratchFolder folder;
    LogCapture log;
};

TEST_F(PreferencesTest, OnlyWhatWasFlushedSurvivesARestart) {
    const std::string awkward = "'); DROP TABLE prefs; --";
    Save("gone", "1");
    Preferences::Delete("gone");
    Save(awkward, awkward);
    // Set without a flush, so the restart must lose it. The deletion of "gone" was pending too,
    // but the next Save flushed it.
    Preferences::Set("late", "2");
    Restart();
    EXPECT_EQ(Preferences::Get(awkward), awkward);
    EXPECT_EQ(Preferences::Get("gone") + Preferences::Get("late"), "");

    Preferences::DeleteAll();
    Save("new", "3");
    Restart();
    EXPECT_EQ(Preferences::Get(awkward) + Preferences::Get("new"), "3");
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheGameGoesOn) {
    const std::string noise(5000, 'x');
    // The second round finds the first name taken, so its file must go under the numbered one and
    // both are kept.
    for (const char* keptAs : {"prefs.db.damaged", "prefs.db.damaged-2"}) {
        folder.Write("prefs.db", noise);
        Restart();
        EXPECT_EQ(ReadFile(folder / keptAs), noise);
        EXPECT_THAT(log.lines, Contains(HasSubstr(keptAs)));
        EXPECT_TRUE(Save("gold", "5"));
    }
    for (const std::string& damaged : DamagedCopies(*ReadFile(folder / "prefs.db"), 20)) {
        folder.Write("prefs.db", damaged);
        Restart();
        Save("gold", "6");
        EXPECT_EQ(Preferences::Get("gold"), "6");
    }
}

TEST_F(PreferencesTest, AFullDiskLosesNothingOlderAndTheNextFlushCatchesUp) {
    Save("gold", "5");
    EXPECT_TRUE(Succeeds(StartCopy([&] {
        // A write beyond the size limit raises SIGXFSZ, which would end the process. Ignored, it
        // lets the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // The file may not grow beyond its present size. The hard limit stays as it was, because
        // an unprivileged process could not raise it again afterwards.
        const rlimit full{std::filesystem::file_size(folder / "prefs.db"), limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        const bool saved = Save("album", std::string(100'000, 'x'));
        setrlimit(RLIMIT_FSIZE, &limit);
        // Nothing is set anew here: the last Flush has to write the album that the failed one kept
        // pending.
        return !saved && !log.lines.empty() && Preferences::Flush();
    })));
    Restart();
    EXPECT_EQ(Preferences::Get("gold"), "5");
    EXPECT_EQ(Preferences::Get("album").size(), 100'000u);
}

TEST_F(PreferencesTest, AFlushThatFailsPartwayWritesNoneOfItAndLeavesNothingBehind) {
    Save("gold", "5");
    Save("stars", "1");
    for (const char* name : {"gold", "stars", "album"}) Preferences::Set(name, "9");
    Preferences::FailNextFlushAfter(2);
    EXPECT_FALSE(Preferences::Flush());
    // The two saves and the failed flush, which counts because it had begun to write.
    EXPECT_EQ(Preferences::WritingFlushes(), 3);

    Restart();
    // Gold is still "5", stars is still "1" and album was never stored, which joins to "51".
    EXPECT_EQ(Preferences::Get("gold") + Preferences::Get("stars") + Preferences::Get("album"), "51");
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        files.push_back(entry.path().filename());
    EXPECT_THAT(files, testing::ElementsAre("prefs.db"));
}

TEST_F(PreferencesTest, AFileThatCannotBeReplacedKeepsItsOldContentAndLeavesNoDraft) {
    const auto drafts = [&] {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
            if (entry.path().extension() == ".tmp") found.push_back(entry.path().filename());
        }
        return found;
    };
    // The disk fills up halfway through the new content.
    ASSERT_TRUE(UserData::Write("games.json", "old"));
    EXPECT_TRUE(Succeeds(StartCopy([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit full{1000, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        const bool written = UserData::Write("games.json", std::string(100'000, 'x'));
        setrlimit(RLIMIT_FSIZE, &limit);
        return !written;
    })));
    EXPECT_EQ(UserData::Read("games.json"), "old");
    EXPECT_THAT(drafts(), testing::IsEmpty());

    // A folder of that name stands in the way once the content is written.
    folder.Write("records.json/kept", "old");
    EXPECT_FALSE(UserData::Write("records.json", "new"));
    EXPECT_EQ(ReadFile(folder / "records.json/kept"), "old");
    EXPECT_THAT(drafts(), testing::IsEmpty());
}

TEST_F(PreferencesTest, ProgressIsKeptWhenItsFolderIsReadOnlyOrItsFileUnreadable) {
    using std::filesystem::perms;
    const auto asAPlainUser = [&](const std::function<bool()>& play) {
        constexpr uid_t kNobody = 65534;
        return Succeeds(StartCopy([&] {
            // Permission bits do not stop root, so a copy started as root gives up its rights
            // first. The Restart after it opens the files with the lower rights.
            if (geteuid() == 0 && setuid(kNobody) != 0) return false;
            Restart();
            return play();
        }));
    };
    Save("gold", "5");
    permissions(std::filesystem::path(folder.Path()), perms(0555));
    EXPECT_TRUE(asAPlainUser([] { return Preferences::Get("gold") == "5" && !Save("gold", "6"); }));

    permissions(std::filesystem::path(folder.Path()), perms::all);
    const std::filesystem::path file = folder / "prefs.db";
    // The folder can be written again, so a copy could put a new file in the place of the
    // unreadable one. Save has to fail instead, or the stored gold would be lost.
    permissions(file, perms::none);
    EXPECT_TRUE(asAPlainUser([] { return !Save("gold", "0"); }));

    permissions(file, perms::owner_all);
    Restart();
    EXPECT_EQ(Preferences::Get("gold"), "5");
}

TEST_F(PreferencesTest, BeingKilledWhileSavingLeavesTheLastWholeSave) {
    // atoi stops at the padding spaces of "second" and gives 0 for a missing entry, so the first
    // child begins at 1.
    const auto number = [](const char* name) { return std::atoi(Preferences::Get(name).c_str()); };
    RandomStream random(3);
    for (int kill = 0; kill < 200; ++kill) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = StartCopy([&] {
            for (int save = number("first") + 1;; ++save) {
                // Both entries go out in one flush, so a torn save would show as two different
                // numbers.
                Preferences::Set("first", std::to_string(save));
                if (!Save("second", std::to_string(save) + std::string(9000, ' '))) return false;
                if (write(reports[1], &save, sizeof save) < 0) return false;
            }
        });
        // The parent's write end must be closed, or the draining loop below would wait for ever
        // after the child's death.
        close(reports[1]);
        int completed = 0;
        // Blocks until one save is complete, so the kill never comes before there is something to
        // keep.
        ASSERT_GT(read(reports[0], &completed, sizeof completed), 0);
        usleep(random.Range(0, 3000));
        ::kill(child, SIGKILL);
        // Called to wait for the child's end; the result is false by design.
        Succeeds(child);
        while (read(reports[0], &completed, sizeof completed) > 0) continue;
        close(reports[0]);

        Restart();
        ASSERT_EQ(number("first"), number("second"));
        // May be greater: a child killed between flushing 8 and reporting it leaves 8 on disk with
        // 7 as the last report.
        ASSERT_GE(number("first"), completed);
    }
    EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST_F(PreferencesTest, TwoCopiesAtOnceKeepEachOthersEntries) {
    const auto play = [](const std::string& name) {
        for (int i = 1; i <= 30; ++i) Save(name, std::to_string(i));
        // Only this result is checked, so a save that failed in the loop may still be caught up
        // here.
        return Preferences::Flush();
    };
    const pid_t one = StartCopy([&] { return play("one"); });
    const pid_t other = StartCopy([&] { return play("other"); });
    EXPECT_TRUE(Succeeds(one));
    EXPECT_TRUE(Succeeds(other));
    Restart();
    EXPECT_EQ(Preferences::Get("one") + Preferences::Get("other"), "3030");
}

TEST_F(PreferencesTest, LogFilesAreBoundedOnDiskAndInMemory) {
    for (const bool inMemory : {false, true}) {
        if (inMemory) UserData::OpenInMemory();
        // With a limit of 7, "aaa" and "bbb" make 6. Adding "ccc" would make 9, so the six move to
        // log.old and "ccc" starts a new log.
        for (const char* line : {"aaa", "bbb", "ccc"}) EXPECT_TRUE(UserData::Append("log", line, 7));
        EXPECT_EQ(UserData::Read("log.old"), "aaabbb");
        EXPECT_EQ(UserData::Read("log"), "ccc");
        EXPECT_FALSE(UserData::Write("../escape", "x"));
    }
}

}  // namespace
}  // namespace marzipan
