/*
 * Reads, replaces and appends to files with POSIX calls. Both writers push their bytes through one
 * loop. A replacement goes to a draft beside the target and is then renamed over it, so a reader
 * finds the old contents or the new, not a mix.
 */
#include "platform/storage/files.h"

#include <atomic>
#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>

#include "platform/system/file_descriptor.h"

namespace marzipan {
namespace {

constexpr mode_t kFileMode = 0666;  // narrowed by the umask

bool WriteAll(const FileDescriptor& file, std::string_view bytes) {
    if (!file.IsOpen()) return false;
    while (!bytes.empty()) {
        // A call may take only part of the bytes or be interrupted by a signal; the loop then goes
        // on with the rest.
        const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) return std::nullopt;
    std::string bytes;
    // The size is a hint that saves reallocations; the loop below reads to the end even if the
    // file has grown.
    if (struct stat status{}; fstat(file.Get(), &status) == 0 && S_ISREG(status.st_mode)) bytes.reserve(status.st_size);
    for (char chunk[1 << 16];;) {
        const ssize_t count = read(file.Get(), chunk, sizeof chunk);
        if (count == 0) return bytes;
        if (count > 0) bytes.append(chunk, count);
        if (count < 0 && errno != EINTR) return std::nullopt;
    }
}

bool WriteFile(const std::string& path, std::string_view bytes, Durability durability) {
    std::error_code ignored;  // a folder that cannot be made shows when the file is opened
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

    static std::atomic<unsigned> serial = 0;
    // Process id and counter keep the drafts of concurrent calls apart; the shared folder lets
    // `rename` work in one step.
    const std::string draft = fmt::format("{}.{}-{}.tmp", path, getpid(), serial++);
    const FileDescriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode));
    // The sync must come before the rename, or a precious file could take its name before its
    // contents are on the disk.
    const bool written = WriteAll(file, bytes) && (durability == Durability::Replaceable || fsync(file.Get()) == 0) &&
                         rename(draft.c_str(), path.c_str()) == 0;
    if (!written) unlink(draft.c_str());
    return written;
}

bool AppendToFile(const std::string& path, std::string_view bytes) {
    return WriteAll(FileDescriptor(open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kFileMode)), bytes);
}

}  // namespace marzipan
