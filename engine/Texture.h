#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Platform.h"
#include "engine/Renderer.h"

namespace engine {

/// A part of a surface that has something to show, in pixels from its lower-left corner.
struct Patch {
    Rect area;
    bool opaque = false;
};

/// A picture ready for drawing. It reaches the renderer when it is first drawn.
class Texture {
public:
    /// An empty picture, in place of one that cannot be read.
    explicit Texture(std::string name) : name_(std::move(name)) {}
    /// Takes a picture with straight alpha, which may still be decoding. `path` names it in the
    /// warning, should its pixels turn out to be damaged.
    Texture(std::string name, std::string path, PendingPicture picture);

    /// The file that it came from.
    const std::string& name() const { return name_; }
    Size size() const { return size_; }
    /// The picture without its transparent parts, split into opaque and translucent ones.
    const std::vector<Patch>& patches() {
        settle();
        return patches_;
    }
    /// Whether every pixel is opaque black, as in a dimmer.
    bool isBlack() {
        settle();
        return black_;
    }
    /// The pixels, with premultiplied alpha.
    const Surface& surface();
    /// Waits for the pixels, if they are still on their way. Damaged ones give a warning and leave
    /// the picture its size, with nothing to show.
    void settle();

private:
    std::string name_;
    std::string path_;
    Size size_;
    std::future<std::optional<Image>> pending_;
    std::vector<Patch> patches_;
    bool black_ = false;
    Image image_;
    std::unique_ptr<Surface> surface_;
};

/// Loads each picture once. A texture lives on while a sprite or an animation holds it.
class TextureCache {
public:
    /// The picture of that asset file; an empty one, with a warning, when it cannot be read.
    std::shared_ptr<Texture> get(const std::string& file);
    void removeAll() { entries_.clear(); }
    /// Drops the textures that nothing has held for a few seconds.
    void removeUnused();
    /// Waits for the pictures that are still decoding.
    void settle();

private:
    struct Entry {
        std::shared_ptr<Texture> texture;
        long lastUsedFrame = 0;
    };
    std::map<std::string, Entry> entries_;
};

}  // namespace engine
