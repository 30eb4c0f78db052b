#include "platform/storage/zip.h"

#include <memory>

#include <zip.h>

namespace marzipan::Zip {
namespace {

/// Far above any resource, and low enough that a damaged archive cannot exhaust the memory.
constexpr std::size_t kMaxEntrySize = 64 << 20;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Source SourceOver(std::string_view bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    if (!source) throw std::bad_alloc();
    return source;
}

Archive OpenArchive(const Source& source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    Archive archive(zip_open_from_source(source.get(), flags, &error), zip_discard);
    const std::string problem = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) throw Error(problem);
    zip_source_keep(source.get());  // the archive has taken over one reference
    return archive;
}

/// `read` fills a buffer and returns the count: 0 at the end, negative on failure.
std::optional<std::string> ReadToEnd(auto read) {
    std::string bytes;
    for (char chunk[1 << 14]; bytes.size() <= kMaxEntrySize;) {
        const zip_int64_t count = read(chunk, sizeof chunk);
        if (count < 0) return std::nullopt;
        if (count == 0) return bytes;
        bytes.append(chunk, count);
    }
    throw Error("The entry is too large");
}

}  // namespace

std::optional<std::string> ReadFirstEntry(std::string_view bytes, const std::string& password) {
    if (bytes.empty()) throw Error("Not a zip archive");
    const Archive archive = OpenArchive(SourceOver(bytes), ZIP_RDONLY);
    if (zip_get_num_entries(archive.get(), 0) == 0) return std::nullopt;
    // libzip leaks what it has built when it opens an entry whose method it lacks, so ask first.
    zip_stat_t about;
    zip_stat_init(&about);
    if (zip_stat_index(archive.get(), 0, 0, &about) != 0) throw Error(zip_strerror(archive.get()));
    if (((about.valid & ZIP_STAT_COMP_METHOD) && !zip_compression_method_supported(about.comp_method, 0)) ||
        ((about.valid & ZIP_STAT_ENCRYPTION_METHOD) && !zip_encryption_method_supported(about.encryption_method, 0))) {
        throw Error("The entry is packed in a way that cannot be read");
    }

    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(
        zip_fopen_index_encrypted(archive.get(), 0, 0, password.c_str()), zip_fclose);
    if (!entry) throw Error(zip_strerror(archive.get()));
    // Now and then a wrong password opens the entry; only the checksum at its end tells.
    auto content = ReadToEnd([&](char* into, std::size_t size) { return zip_fread(entry.get(), into, size); });
    if (!content) throw Error(zip_file_strerror(entry.get()));
    return content;
}

std::string Pack(const std::string& entryName, std::string_view bytes, const std::string& password) {
    const Source target = SourceOver({});
    Archive archive = OpenArchive(target, ZIP_TRUNCATE);
    const auto check = [&](zip_int64_t result) {
        if (result < 0) throw Error(zip_strerror(archive.get()));
    };

    const Source content = SourceOver(bytes);
    check(zip_file_add(archive.get(), entryName.c_str(), content.get(), ZIP_FL_ENC_UTF_8));
    zip_source_keep(content.get());
    if (!password.empty()) check(zip_file_set_encryption(archive.get(), 0, ZIP_EM_TRAD_PKWARE, password.c_str()));
    check(zip_close(archive.get()));
    static_cast<void>(archive.release());  // closing has freed it

    zip_source_open(target.get());
    auto packed = ReadToEnd([&](char* into, std::size_t size) { return zip_source_read(target.get(), into, size); });
    zip_source_close(target.get());
    if (!packed) throw Error("The archive cannot be read back");
    return *std::move(packed);
}

}  // namespace marzipan::Zip
