#include "engine/sdl/SdlFiles.h"

#include <SDL.h>
#include <SDL_image.h>

#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <future>
#include <pugixml.hpp>
#include <string_view>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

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

/// A garbled header must not ask for gigabytes. The largest picture of the game is 1136 wide.
constexpr unsigned kLongestSide = 8192;

using FileHandle = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

FileHandle openForReading(const std::filesystem::path& file) {
    return {std::fopen(file.c_str(), "rb"), std::fclose};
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

/// Reads the header, and the pixels too unless `image` is null.
///
/// Without a checksum, libjpeg shows a damaged file as far as it can and fills the rest with grey,
/// saying so only in a warning. Here a warning fails the file. Nothing here has a destructor for
/// the jump to skip.
bool decodeJpeg(std::FILE* in, Size& size, Image* image) {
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
    if (std::max(decoder.image_width, decoder.image_height) > kLongestSide) {
        giveUp(reinterpret_cast<j_common_ptr>(&decoder));
    }
    size = {float(decoder.image_width), float(decoder.image_height)};
    if (image) {
        decoder.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&decoder);
        image->width = int(decoder.output_width);
        image->height = int(decoder.output_height);
        image->pixels.resize(std::size_t(image->width) * std::size_t(image->height));
        while (decoder.output_scanline < decoder.output_height) {
            // libjpeg counts rows from the top, the engine from the bottom.
            const auto y = std::size_t(image->height) - 1 - decoder.output_scanline;
            auto* row = reinterpret_cast<JSAMPROW>(&image->pixels[y * std::size_t(image->width)]);
            jpeg_read_scanlines(&decoder, &row, 1);
        }
        jpeg_finish_decompress(&decoder);
    }
    jpeg_destroy_decompress(&decoder);
    return true;
}

[[noreturn]] void giveUp(png_structp decoder, png_const_charp /*why*/) {
    png_longjmp(decoder, 1);
}

/// The same for PNG. libpng's own handlers would tell standard error, which is no help to a player
/// and is shared by the pictures that decode side by side. A warning fails the file too: ours
/// come from one tool and give none. The row pointers are the caller's, so that nothing with a
/// destructor stands between the jump and its landing.
bool decodePng(std::FILE* in, Size& size, Image* image, std::vector<png_bytep>& rows) {
    png_structp decoder = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, giveUp, giveUp);
    if (!decoder) return false;
    png_infop info = png_create_info_struct(decoder);
    if (!info || setjmp(png_jmpbuf(decoder)) != 0) {
        png_destroy_read_struct(&decoder, &info, nullptr);
        return false;
    }
    png_set_user_limits(decoder, kLongestSide, kLongestSide);
    png_init_io(decoder, in);
    png_read_info(decoder, info);
    size = {float(png_get_image_width(decoder, info)), float(png_get_image_height(decoder, info))};
    if (image) {
        // Whatever the file holds, 8 bits each of red, green, blue and alpha come out.
        png_set_expand(decoder);
        png_set_strip_16(decoder);
        png_set_gray_to_rgb(decoder);
        png_set_add_alpha(decoder, 0xff, PNG_FILLER_AFTER);
        png_set_interlace_handling(decoder);
        png_read_update_info(decoder, info);
        image->width = int(size.width);
        image->height = int(size.height);
        image->pixels.resize(std::size_t(image->width) * std::size_t(image->height));
        rows.resize(std::size_t(image->height));
        for (std::size_t fromTop = 0; fromTop < rows.size(); ++fromTop) {
            const std::size_t y = rows.size() - 1 - fromTop;
            rows[fromTop] =
                reinterpret_cast<png_bytep>(&image->pixels[y * std::size_t(image->width)]);
        }
        png_read_image(decoder, rows.data());
        png_read_end(decoder, nullptr);
    }
    png_destroy_read_struct(&decoder, &info, nullptr);
    return true;
}

enum class Format { unknown, png, jpeg };

/// What the first bytes say the file is. Like the decoders of a phone, this goes by them and not
/// by the name, so that a picture with translucent parts may keep a photograph's name.
Format formatOf(std::FILE* in) {
    constexpr std::string_view kPng = "\x89PNG\r\n\x1A\n";
    constexpr std::string_view kJpeg = "\xFF\xD8\xFF";
    std::array<char, kPng.size()> start{};
    const std::string_view read(start.data(), std::fread(start.data(), 1, start.size(), in));
    std::rewind(in);
    if (read.starts_with(kPng)) return Format::png;
    if (read.starts_with(kJpeg)) return Format::jpeg;
    return Format::unknown;
}

/// Reads the header, and the pixels too unless `image` is null.
bool decode(const std::filesystem::path& file, Size& size, Image* image) {
    const FileHandle in = openForReading(file);
    if (!in) return false;
    const Format format = formatOf(in.get());
    if (format == Format::jpeg) return decodeJpeg(in.get(), size, image);
    if (format != Format::png) return false;
    std::vector<png_bytep> rows;
    return decodePng(in.get(), size, image, rows);
}

}  // namespace

std::optional<Image> SdlFiles::readPicture(const std::filesystem::path& file) {
    Size size;
    Image image;
    if (!decode(file, size, &image)) return std::nullopt;
    return image;
}

std::optional<PendingPicture> SdlFiles::openPicture(const std::filesystem::path& file) {
    Size size;
    if (!decode(file, size, nullptr)) return std::nullopt;
    return PendingPicture{size, std::async(std::launch::async, [file] {
                              Size same;
                              Image image;
                              if (!decode(file, same, &image)) return std::optional<Image>();
                              return std::optional(std::move(image));
                          })};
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
