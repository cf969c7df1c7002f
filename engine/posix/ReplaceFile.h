#pragma once

#include <filesystem>
#include <string_view>

namespace engine::posix {

/// Writes beside the file, syncs, and renames, so that a crash leaves it wholly old or wholly new.
/// Makes its directory if need be. Says whether the file now has the new contents.
bool replaceFile(const std::filesystem::path& file, std::string_view contents);

}  // namespace engine::posix
