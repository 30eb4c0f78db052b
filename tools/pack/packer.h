#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace marzipan::pack {

namespace fs = std::filesystem;

/// One run of the packer: its folders, its cache, and the work that is waiting. Tasks may call it from any thread.
class Packer {
public:
    struct Options {
        fs::path data, out, cache;
        unsigned jobs = 1;
    };

    explicit Packer(Options options) : m_options(std::move(options)) {}

    const fs::path& Data() const { return m_options.data; }

    /// Queues work on `source`. What it throws is reported under that name, and the other tasks go on.
    void Add(fs::path source, std::function<void()> task);
    /// Runs the queued tasks in parallel. Returns whether every task so far has succeeded.
    bool RunTasks();
    std::vector<std::string> Errors() const { return {m_errors.begin(), m_errors.end()}; }

    /// Names a result by everything that it depends on. Change the first part when a recipe changes.
    static std::string Key(std::initializer_list<std::string_view> inputs);
    /// Asking also keeps the result from expiring.
    bool Has(const std::string& key);
    void Store(const std::string& key, std::string_view bytes);
    /// The cached result, made first if there is none.
    std::string Cached(const std::string& key, const std::function<std::string()>& make);

    /// Makes `bytes` the resource at `path`. An identical file is left untouched.
    void Emit(const std::string& path, std::string_view bytes);

    /// Removes the resources that this run has not emitted, and cached results that have long been of no use.
    void RemoveStale();

private:
    struct Task {
        fs::path source;
        std::function<void()> run;
    };

    Options m_options;
    std::vector<Task> m_tasks;
    std::mutex m_mutex;  // guards the two below
    std::set<std::string> m_errors;
    std::set<fs::path> m_emitted;
};

/// Throws when the file cannot be read.
std::string ReadSource(const fs::path& file);

/// What lies directly in `folder`, sorted, without hidden entries; nothing when there is no such folder.
std::vector<fs::path> EntriesOf(const fs::path& folder);
std::vector<fs::path> FilesOf(const fs::path& folder, std::string_view extension);

/// Packs every source. Returns what is wrong with them, a line a fault.
std::vector<std::string> PackEverything(const Packer::Options& options);

void QueueData(Packer& packer);
void QueueSounds(Packer& packer);
/// Runs the queue itself, since atlases wait for their sprites.
void PackArt(Packer& packer);

}  // namespace marzipan::pack
