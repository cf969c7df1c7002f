/*
 * Works out which parts of a picture are worth drawing and hands its pixels to the renderer at the
 * first draw. A texture goes from a pending future to straight pixels in settle(), then to a
 * premultiplied surface in surface(), and each step empties the one before. The cache shares
 * textures by file name and judges use by the shared_ptr's count, so removeUnused() has to run
 * often enough to see a texture while it is held.
 */
#include "engine/Texture.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Log.h"

namespace engine {
namespace {

/// Pictures are sorted into patches by square cells of this many pixels.
constexpr int kCell = 32;

/// A tool swaps its pictures back and forth; this grace keeps them from being loaded anew.
constexpr long kUnusedFrames = 300;

enum class Cover { none, partial, full };

/// Filtering reaches one pixel beyond a cell, so that rim counts too.
Cover coverOf(const Image& image, int left, int bottom) {
    // Both bounds are exclusive: the cell at left 32 looks at x from 31 to 64, cut off at the
    // picture's edges.
    const int right = std::min(left + kCell + 1, image.width);
    const int top = std::min(bottom + kCell + 1, image.height);
    const std::uint8_t first = image.at(left, bottom).alpha;
    if (first != 0 && first != 255) return Cover::partial;
    for (int y = std::max(bottom - 1, 0); y < top; ++y) {
        for (int x = std::max(left - 1, 0); x < right; ++x) {
            if (image.at(x, y).alpha != first) return Cover::partial;
        }
    }
    return first == 0 ? Cover::none : Cover::full;
}

/// Adds a run of cells, as part of the patch right below it when the two line up.
void addRun(std::vector<Patch>& patches, const Patch& run) {
    // Rows arrive from the bottom up, so a patch only grows upwards. Floats can be compared
    // exactly, as every edge is a whole number of pixels.
    const auto below = std::ranges::find_if(patches, [&](const Patch& patch) {
        return patch.opaque == run.opaque && patch.area.top == run.area.bottom &&
               patch.area.left == run.area.left && patch.area.right == run.area.right;
    });
    if (below == patches.end()) {
        patches.push_back(run);
    } else {
        below->area.top = run.area.top;
    }
}

std::vector<Patch> patchesOf(const Image& image) {
    std::vector<Patch> patches;
    if (image.pixels.empty()) return patches;
    for (int y = 0; y < image.height; y += kCell) {
        std::vector<Cover> row;
        for (int x = 0; x < image.width; x += kCell) row.push_back(coverOf(image, x, y));
        // Also takes the end of the row: a width of 100 gives four cells, and the edge after the
        // last is 128, cut to 100.
        const auto edge = [&](auto cell) {
            return float(std::min(int(cell - row.begin()) * kCell, image.width));
        };
        for (auto run = row.begin(); run != row.end();) {
            const auto end = std::find_if(run, row.end(), [&](Cover c) { return c != *run; });
            const Rect area{edge(run), float(y), edge(end),
                            float(std::min(y + kCell, image.height))};
            if (*run != Cover::none) addRun(patches, {area, *run == Cover::full});
            run = end;
        }
    }
    return patches;
}

/// Filtering straight alpha would draw a dark fringe around every picture.
void premultiply(Image& image) {
    for (Colour& pixel : image.pixels) {
        // Opaque pixels would come out unchanged. For the others, adding 127 rounds to the
        // nearest: 200 at alpha 128 becomes 25727 / 255, which is 100.
        if (pixel.alpha == 255) continue;
        for (std::uint8_t* channel : {&pixel.red, &pixel.green, &pixel.blue}) {
            *channel = std::uint8_t((*channel * pixel.alpha + 127) / 255);
        }
    }
}

}  // namespace

Texture::Texture(std::string name, std::string path, PendingPicture picture)
    : name_(std::move(name)),
      path_(std::move(path)),
      size_(picture.size),
      pending_(std::move(picture.image)) {}

void Texture::settle() {
    // get() leaves the future invalid, so what follows runs once at most, and not at all for a
    // texture made without a picture.
    if (!pending_.valid()) return;
    std::optional<Image> image = pending_.get();
    if (!image || image->width != int(size_.width) || image->height != int(size_.height)) {
        warn("cannot read the picture " + path_);
        return;
    }
    patches_ = patchesOf(*image);
    black_ = std::ranges::all_of(image->pixels, [](Colour c) { return c == kOpaqueBlack; });
    image_ = std::move(*image);
}

const Surface& Texture::surface() {
    settle();
    if (!surface_) {
        premultiply(image_);
        surface_ = director().renderer().upload(image_);
        image_ = {};
    }
    return *surface_;
}

std::shared_ptr<Texture> TextureCache::get(const std::string& file) {
    Entry& entry = entries_[file];
    if (!entry.texture) {
        const Platform& platform = director().platform();
        const auto path = platform.assetDirectory / file;
        std::optional<PendingPicture> picture = platform.files.openPicture(path);
        if (picture) {
            entry.texture = std::make_shared<Texture>(file, path.string(), std::move(*picture));
        } else {
            warn("cannot read the picture " + path.string());
            // The empty texture fills the entry, so the warning is not repeated while the entry
            // lasts.
            entry.texture = std::make_shared<Texture>(file);
        }
    }
    entry.lastUsedFrame = director().frameNumber();
    return entry.texture;
}

void TextureCache::settle() {
    for (auto& [file, entry] : entries_) entry.texture->settle();
}

void TextureCache::removeUnused() {
    const long now = director().frameNumber();
    for (auto& [file, entry] : entries_) {
        // The cache's own pointer counts as one.
        if (entry.texture.use_count() > 1) entry.lastUsedFrame = now;
    }
    // A texture last used in frame 1000 goes in frame 1301 at the earliest.
    std::erase_if(entries_, [now](const auto& named) {
        return now - named.second.lastUsedFrame > kUnusedFrames;
    });
}

}  // namespace engine
