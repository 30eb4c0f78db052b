/*
 * Runs queued tasks on several threads, keeps their results in a cache and writes the resources. A
 * typical task reads its source, asks Cached for the result under a key made from its inputs, and
 * hands the bytes to Emit, which also notes the path. What a task throws becomes an error line.
 * The sets of errors and paths share one mutex; the queue has none and is filled between runs.
 * Stale files go last, and only after a run without errors, because the noted paths are complete
 * only then.
 */
#include "pack/packer.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

#include <fmt/core.h>

#include "platform/storage/crypto.h"
#include "platform/storage/files.h"
#include "platform/system/parse.h"

namespace marzipan::pack {
namespace {

// Counted from the last use, since Has renews a file's time.
constexpr std::chrono::days kCacheLife{14};

void Write(const fs::path& file, std::string_view bytes) {
    if (!WriteFile(file, bytes, Durability::Replaceable)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void Packer::Add(fs::path source, std::function<void()> task) {
    m_tasks.push_back({std::move(source), std::move(task)});
}

bool Packer::RunTasks() {
    // Empties the queue first, so that the next call runs only what was added since.
    const std::vector<Task> tasks = std::exchange(m_tasks, {});
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic counter gives each index to exactly one thread; a thread stops once its index
        // is past the end.
        for (std::size_t i; (i = next++) < tasks.size();) {
            try {
                tasks[i].run();
            } catch (const std::exception& error) {
                const std::scoped_lock lock(m_mutex);
                // A message of several lines becomes several errors, each with the source in
                // front.
                for (std::string_view line : Split(Trim(error.what()), '\n')) {
                    m_errors.insert(fmt::format("{}: error: {}", tasks[i].source.string(), line));
                }
            }
        }
    };
    std::vector<std::thread> workers;
    // Starts at 1 because the calling thread works too: 4 jobs make 3 new threads.
    for (unsigned i = 1; i < m_options.jobs; ++i) workers.emplace_back(work);
    work();
    for (std::thread& worker : workers) worker.join();
    return m_errors.empty();
}

// Each input is hashed by itself first, so that the borders between them count: {"ab", "c"} and
// {"a", "bc"} get different keys.
std::string Packer::Key(std::initializer_list<std::string_view> inputs) {
    std::string digests;
    for (std::string_view input : inputs) digests += Crypto::Sha256(input);
    return Crypto::ToHex(Crypto::Sha256(digests));
}

bool Packer::Has(const std::string& key) {
    const fs::path file = m_options.cache / key;
    std::error_code missing;
    // Setting the time fails when there is no such file, so this one call both tests for the
    // result and renews it.
    fs::last_write_time(file, fs::file_time_type::clock::now(), missing);
    // A power cut can leave an empty file.
    return !missing && !fs::is_empty(file, missing);
}

void Packer::Store(const std::string& key, std::string_view bytes) {
    Write(m_options.cache / key, bytes);
}

// If `make` throws, nothing is stored and the next run tries again.
std::string Packer::Cached(const std::string& key, const std::function<std::string()>& make) {
    if (Has(key)) return ReadSource(m_options.cache / key);
    std::string bytes = make();
    Store(key, bytes);
    return bytes;
}

void Packer::Emit(const std::string& path, std::string_view bytes) {
    const fs::path file = m_options.out / path;
    // The lock ends with this if statement, so files are compared and written without holding up
    // other tasks.
    if (const std::scoped_lock lock(m_mutex); !m_emitted.insert(file).second) {
        throw std::runtime_error("another source also makes " + path);
    }
    // A file that cannot be read gives an empty optional, which differs from any bytes and so is
    // written.
    if (ReadFile(file) != bytes) Write(file, bytes);
}

void Packer::RemoveStale() {
    // Only inside the folders that are ours, in case somebody names an output folder with other things in it.
    for (const char* folder : {"Art", "Data", "Sound", "Table", "pages"}) {
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(m_options.out / folder, missing)) {
            // Both paths are built from the same output folder, which is what makes them
            // comparable.
            if (entry.is_regular_file() && !m_emitted.contains(entry.path())) fs::remove(entry.path());
        }
    }
    const auto expiry = fs::file_time_type::clock::now() - kCacheLife;
    // All keys have the same length, so files with names of another length are left alone.
    const std::size_t keyLength = Key({}).size();
    for (const fs::path& file : EntriesOf(m_options.cache)) {
        std::error_code gone;  // another build may share the cache
        if (file.filename().native().size() == keyLength && fs::last_write_time(file, gone) < expiry) {
            fs::remove(file, gone);
        }
    }
}

std::string ReadSource(const fs::path& file) {
    auto bytes = ReadFile(file);
    if (!bytes) throw std::runtime_error("cannot read " + file.string());
    return *std::move(bytes);
}

std::vector<fs::path> EntriesOf(const fs::path& folder) {
    std::vector<fs::path> entries;
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(folder, missing)) {
        if (!entry.path().filename().native().starts_with('.')) entries.push_back(entry.path());
    }
    // The order of a directory iterator is unspecified; sorting keeps page layouts the same from
    // run to run.
    std::sort(entries.begin(), entries.end());
    return entries;
}

std::vector<fs::path> FilesOf(const fs::path& folder, std::string_view extension) {
    auto files = EntriesOf(folder);
    std::erase_if(files, [&](const fs::path& file) { return file.extension() != extension; });
    return files;
}

std::vector<std::string> PackEverything(const Packer::Options& options) {
    Packer packer(options);
    QueueSounds(packer);  // first, because a piece of music is the longest task
    QueueData(packer);
    PackArt(packer);
    // PackArt has already run everything queued above along with its own first round, so this call
    // mainly tells whether there were errors.
    if (packer.RunTasks()) packer.RemoveStale();
    return packer.Errors();
}

}  // namespace marzipan::pack
