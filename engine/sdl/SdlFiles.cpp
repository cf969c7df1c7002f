#include "engine/sdl/SdlFiles.h"

#include <SDL.h>
#include <SDL_image.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <pugixml.hpp>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "engine/posix/Hush.h"
#include "engine/posix/ReplaceFile.h"

namespace engine::sdl {
namespace {

using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfaceHandle own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

/// SDL counts rows from the top, the engine from the bottom.
Colour* rowOf(const SDL_Surface& surface, int y) {
    const std::ptrdiff_t fromTop = surface.h - 1 - y;
    return reinterpret_cast<Colour*>(static_cast<char*>(surface.pixels) + fromTop * surface.pitch);
}

/// libjpeg's errors, and where to go back to when there is one.
struct JpegErrors {
    jpeg_error_mgr manager;  // First, so that libjpeg's pointer to it is a pointer to this.
    std::jmp_buf escape;
};

[[noreturn]] void giveUp(j_common_ptr decoder) {
    std::longjmp(reinterpret_cast<JpegErrors*>(decoder->err)->escape, 1);
}

/// Level -1 is a warning: the data is corrupt, or ends early.
void giveUpOnWarning(j_common_ptr decoder, int level) {
    if (level < 0) giveUp(decoder);
}

/// Without a checksum, libjpeg shows a damaged file as far as it can and fills the rest with grey,
/// saying so only in a warning. Here a warning fails the file. Nothing here has a destructor for
/// the jump to skip.
bool decodeJpeg(std::FILE* in, Image& image) {
    jpeg_decompress_struct decoder{};
    JpegErrors errors{};
    decoder.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = giveUp;
    errors.manager.emit_message = giveUpOnWarning;
    if (setjmp(errors.escape) != 0) {
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    jpeg_create_decompress(&decoder);
    jpeg_stdio_src(&decoder, in);
    jpeg_read_header(&decoder, TRUE);
    decoder.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&decoder);
    image.width = int(decoder.output_width);
    image.height = int(decoder.output_height);
    image.pixels.resize(std::size_t(image.width) * std::size_t(image.height));
    while (decoder.output_scanline < decoder.output_height) {
        // libjpeg counts rows from the top, the engine from the bottom.
        const auto y = std::size_t(image.height) - 1 - decoder.output_scanline;
        auto* row = reinterpret_cast<JSAMPROW>(&image.pixels[y * std::size_t(image.width)]);
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    return true;
}

std::optional<Image> readJpeg(const std::filesystem::path& file) {
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> in(std::fopen(file.c_str(), "rb"),
                                                                std::fclose);
    Image image;
    if (!in || !decodeJpeg(in.get(), image)) return std::nullopt;
    return image;
}

}  // namespace

std::optional<Image> SdlFiles::readPicture(const std::filesystem::path& file) {
    if (file.extension() == ".jpg") return readJpeg(file);
    // libpng tells a damaged file on standard error; the engine's warning says enough.
    const posix::Hush hush;
    SurfaceHandle surface = own(IMG_Load(file.c_str()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface = own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Image image{surface->w, surface->h, {}};
    image.pixels.reserve(std::size_t(image.width) * std::size_t(image.height));
    for (int y = 0; y < image.height; ++y) {
        const Colour* row = rowOf(*surface, y);
        image.pixels.insert(image.pixels.end(), row, row + image.width);
    }
    return image;
}

std::optional<PropertyList> SdlFiles::readPropertyList(const std::filesystem::path& file) {
    pugi::xml_document document;
    if (!document.load_file(file.c_str(), pugi::parse_default | pugi::parse_trim_pcdata)) {
        return std::nullopt;
    }
    const pugi::xml_node dictionary = document.child("plist").child("dict");
    if (!dictionary) return std::nullopt;

    PropertyList keys;
    for (const pugi::xml_node key : dictionary.children("key")) {
        keys[key.child_value()] = key.next_sibling().child_value();
    }
    return keys;
}

bool SdlFiles::replace(const std::filesystem::path& file, std::string_view contents) {
    return posix::replaceFile(file, contents);
}

bool SdlFiles::replaceWithPng(const std::filesystem::path& file, const Image& image) {
    const SurfaceHandle surface = own(
        SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return false;
    for (int y = 0; y < image.height; ++y) {
        const auto row = image.pixels.begin() + std::ptrdiff_t(y) * image.width;
        std::copy_n(row, image.width, rowOf(*surface, y));
    }

    // Room for a picture that does not compress at all, with a filter byte a row and the headers.
    std::string png(image.pixels.size() * 6 + 4096, '\0');
    SDL_RWops* stream = SDL_RWFromMem(png.data(), int(png.size()));
    if (!stream) return false;
    const bool encoded = IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    png.resize(std::size_t(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    return encoded && replace(file, png);
}

}  // namespace engine::sdl
