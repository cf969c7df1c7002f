/*
 * Builds a machine that runs the game without decoding or drawing. Pictures get their size from an
 * index, which is read once, at the first lookup, and also serves inkOf. The display opens views
 * that act as their own renderer and whose drawing calls do nothing. Files are still looked for
 * and written on disk.
 */
#include <fstream>
#include <map>

#include "tools/headless/Machine.h"

namespace tansyvale::tools {
namespace {

using namespace engine;
namespace fs = std::filesystem;

struct Measures {
    int width = 0;
    int height = 0;
    Rect ink;
};

/// What the asset build has measured of a picture; null if there is no such picture.
const Measures* measuresOf(const std::string& picture) {
    // Filled once and never changed afterwards, so the pointers handed out below stay valid.
    static const auto index = [] {
        std::map<std::string, Measures> read;
        std::ifstream in(TANSYVALE_ASSETS ".index");
        Measures m;
        // An entry is six numbers, width, height, left, bottom, right and top, and then the name.
        // The name is read to the end of the line, so it may hold spaces. Reading stops at the
        // first entry that doesn't fit.
        for (std::string name;
             in >> m.width >> m.height >> m.ink.left >> m.ink.bottom >> m.ink.right >> m.ink.top &&
             std::getline(in >> std::ws, name);) {
            read[name] = m;
        }
        return read;
    }();
    const auto found = index.find(picture);
    return found == index.end() ? nullptr : &found->second;
}

class BlindView final : public View, private Renderer {
public:
    explicit BlindView(Size size) : size_(size) {}

    Size size() const override { return size_; }
    Renderer& renderer() override { return *this; }
    void present() override {}

private:
    std::unique_ptr<Surface> upload(const Image& /*image*/) override { return createTarget(0, 0); }
    std::unique_ptr<Surface> createTarget(int /*width*/, int /*height*/) override {
        return std::make_unique<Surface>();
    }
    void clear(Surface* /*target*/, Colour /*colour*/) override {}
    void draw(Surface* /*target*/, const DrawList& /*list*/, ColourMask /*mask*/) override {}
    Image read(Surface* /*target*/) override { return {}; }

    Size size_;
};

class BlindDisplay final : public Display {
public:
    explicit BlindDisplay(Size size) : size_(size) {}

    std::unique_ptr<View> openView(const std::string& /*title*/,
                                   const ContextAttributes& /*attributes*/) override {
        return std::make_unique<BlindView>(size_);
    }

private:
    Size size_;
};

class BlindFiles final : public Files {
public:
    std::optional<Image> readPicture(const fs::path& file) override {
        // Only the last part of the path counts, so the directory makes no difference to the
        // lookup.
        const Measures* measures = measuresOf(file.filename());
        if (!measures) return std::nullopt;
        return Image{measures->width, measures->height, {}};
    }
    /// Every particle file that exists is an emitter of no particles.
    std::optional<PropertyList> readPropertyList(const fs::path& file) override {
        return fs::exists(file) ? std::optional(PropertyList()) : std::nullopt;
    }
    bool replace(const fs::path& file, std::string_view contents) override {
        // The flush comes before the test, so that a failed write shows in the result and isn't
        // left to the destructor.
        return bool(std::ofstream(file) << contents << std::flush);
    }
    bool replaceWithPng(const fs::path& file, const Image& /*image*/) override {
        // Leaves an empty file, so the caller still learns whether the path can be written.
        return replace(file, "");
    }
};

}  // namespace

Machine blind(Size window) {
    return {std::make_unique<BlindDisplay>(window), std::make_unique<BlindFiles>()};
}

Rect inkOf(const std::string& picture) {
    // An unknown picture has an empty box.
    const Measures* measures = measuresOf(picture);
    return measures ? measures->ink : Rect{};
}

}  // namespace tansyvale::tools
