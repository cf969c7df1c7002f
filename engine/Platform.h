#pragma once

// What the engine needs of the machine that it runs on. The backends in the subfolders supply it.

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Audio.h"
#include "engine/Renderer.h"

namespace engine {

/// The bits per pixel that a graphics context must have.
struct ContextAttributes {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;

    friend bool operator==(const ContextAttributes&, const ContextAttributes&) = default;
};

/// A window with its graphics context.
class View {
public:
    virtual ~View() = default;

    /// In pixels. It never changes.
    virtual Size size() const = 0;
    virtual Renderer& renderer() = 0;
    /// Puts what has been drawn on display.
    virtual void present() = 0;
};

class Display {
public:
    virtual ~Display() = default;

    /// Throws std::runtime_error, with one line for the user, when there can be no window.
    virtual std::unique_ptr<View> openView(const std::string& title,
                                           const ContextAttributes& attributes) = 0;
};

/// The keys of a property list's top dictionary, each with its value as text.
using PropertyList = std::map<std::string, std::string, std::less<>>;

/// A picture whose size is known, and whose pixels may still be on their way.
struct PendingPicture {
    Size size;
    /// No value when the pixels turn out to be damaged.
    std::future<std::optional<Image>> image;
};

/// Decodes and writes files. A missing or damaged file gives no value.
class Files {
public:
    virtual ~Files() = default;

    /// The picture with straight alpha.
    virtual std::optional<Image> readPicture(const std::filesystem::path& file) = 0;
    /// The picture's size from its header, and its pixels later: so a screen's pictures decode
    /// side by side while it is built. Here they are decoded at once.
    virtual std::optional<PendingPicture> openPicture(const std::filesystem::path& file) {
        std::optional<Image> image = readPicture(file);
        if (!image) return std::nullopt;
        std::promise<std::optional<Image>> pixels;
        const Size size{float(image->width), float(image->height)};
        pixels.set_value(std::move(image));
        return PendingPicture{size, pixels.get_future()};
    }
    virtual std::optional<PropertyList> readPropertyList(const std::filesystem::path& file) = 0;
    /// Puts new contents in a file's place, durably and whole or not at all. Says if it worked.
    virtual bool replace(const std::filesystem::path& file, std::string_view contents) = 0;
    /// The same for a picture with straight alpha, as PNG.
    virtual bool replaceWithPng(const std::filesystem::path& file, const Image& image) = 0;
};

/// Where the engine's words go.
class Console {
public:
    virtual ~Console() = default;

    /// A line of the debug log.
    virtual void debug(const std::string& line) = 0;
    /// A debug line for the operating system's log.
    virtual void system(const std::string& tag, const std::string& line) = 0;
    /// Something that the user should know, although the game goes on.
    virtual void warning(const std::string& line) = 0;
    /// Opens a message box and returns at once.
    virtual void message(const std::string& text, const std::string& title) = 0;

    /// For tools that watch the game: a particle system has been made.
    virtual void particlesMade(const std::string& /*file*/) {}
    /// For tools that watch the game: a key has been written.
    virtual void keyStored(const std::string& /*key*/, const std::string& /*value*/) {}
};

/// All of the above, which must outlive the director, and the two places on disk.
struct Platform {
    Display& display;
    Audio& audio;
    Files& files;
    Console& console;
    std::filesystem::path assetDirectory;
    std::filesystem::path writableDirectory;
};

}  // namespace engine
