#pragma once

#include "engine/Platform.h"

namespace engine::sdl {

/// Pictures through libjpeg and libpng, written through SDL2_image; property lists through pugixml.
class SdlFiles final : public Files {
public:
    std::optional<Image> readPicture(const std::filesystem::path& file) override;
    /// Decodes on a thread of its own.
    std::optional<PendingPicture> openPicture(const std::filesystem::path& file) override;
    std::optional<PropertyList> readPropertyList(const std::filesystem::path& file) override;
    bool replace(const std::filesystem::path& file, std::string_view contents) override;
    bool replaceWithPng(const std::filesystem::path& file, const Image& image) override;
};

}  // namespace engine::sdl
