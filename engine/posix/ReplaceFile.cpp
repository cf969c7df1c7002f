/*
 * Replaces a file by way of a draft: its bytes are synced before the rename, as the new name could
 * otherwise reach the disk ahead of them, and the directory is synced last. A failure up to the
 * rename removes the draft and leaves the old file untouched.
 */
#include "engine/posix/ReplaceFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace engine::posix {
namespace {

bool writeAll(int descriptor, std::string_view rest) {
    while (!rest.empty()) {
        const ssize_t written = ::write(descriptor, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        // A write may take only part: if 4 of 10 bytes went out, the next round starts at the
        // fifth.
        rest.remove_prefix(std::size_t(written));
    }
    return true;
}

bool writeDurably(const std::filesystem::path& file, std::string_view contents) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) return false;
    const bool written = writeAll(descriptor, contents) && ::fsync(descriptor) == 0;
    // Closes even after a failed write, and counts its error too, as some file systems report a
    // lost write only here.
    return ::close(descriptor) == 0 && written;
}

/// Makes a rename survive a power cut. Some file systems cannot, and the file is whole either way.
void syncDirectory(const std::filesystem::path& directory) {
    const int descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

bool replaceFile(const std::filesystem::path& file, std::string_view contents) {
    const auto directory = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code ignored;  // Opening the draft fails next.
    std::filesystem::create_directories(directory, ignored);

    const std::filesystem::path draft = file.string() + ".new";
    if (!writeDurably(draft, contents) || std::rename(draft.c_str(), file.c_str()) != 0) {
        ::unlink(draft.c_str());
        return false;
    }
    // The rename has happened, so a failed sync here does not change the answer.
    syncDirectory(directory);
    return true;
}

}  // namespace engine::posix
