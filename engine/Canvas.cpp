#include "engine/Canvas.h"

#include <cmath>

namespace engine {
namespace {

/// Cutting around an opaque box smaller than this, in pixels, costs more than it saves.
constexpr float kSmallestCover = 6000;

/// The whole pixels whose centres lie in a box: exactly those that the renderer would fill.
Rect pixelsOf(const Rect& box) {
    return {std::round(box.left), std::round(box.bottom), std::round(box.right),
            std::round(box.top)};
}

std::array<Vec2, 4> cornersOf(const Rect& box) {
    return {{{box.left, box.bottom},
             {box.right, box.bottom},
             {box.right, box.top},
             {box.left, box.top}}};
}

Vertex vertexOf(const Canvas::Picture& picture, Vec2 position, Vec2 pixel) {
    const std::uint8_t opacity = picture.opacity;
    const std::uint8_t shade = picture.blend == Blend::straight ? 255 : opacity;
    return {position,
            {pixel.x / picture.size.width, pixel.y / picture.size.height},
            {shade, shade, shade, opacity}};
}

/// The parts of a box that none of the covers hides.
std::vector<Rect> uncovered(const Rect& box, const std::vector<Rect>& covers) {
    std::vector<Rect> parts{box};
    std::vector<Rect> rest;
    for (const Rect& cover : covers) {
        if (box.overlap(cover).empty()) continue;
        rest.clear();
        for (const Rect& part : parts) cutOut(part, cover, rest);
        parts.swap(rest);
    }
    return parts;
}

void append(DrawList& list, const Surface* surface, Blend blend, const Canvas::Quad& quad) {
    auto& batches = list.batches;
    if (batches.empty() || batches.back().surface != surface || batches.back().blend != blend) {
        batches.push_back({surface, blend, 0});
    }
    batches.back().vertexCount += quad.size();
    list.vertices.insert(list.vertices.end(), quad.begin(), quad.end());
}

/// Appends those boxes of an upright picture that are opaque, or those that are not.
void append(DrawList& list, const Canvas::Picture& picture, const std::vector<Patch>& boxes,
            bool opaque) {
    const Transform toSurface = picture.placement.inverse();
    for (const Patch& box : boxes) {
        if (box.opaque != opaque) continue;
        Canvas::Quad quad;
        std::ranges::transform(cornersOf(box.area), quad.begin(), [&](Vec2 corner) {
            return vertexOf(picture, corner, toSurface(corner));
        });
        append(list, picture.surface, opaque ? Blend::replace : picture.blend, quad);
    }
}

void darken(std::span<Vertex> vertices, float brightness) {
    for (Vertex& vertex : vertices) {
        for (std::uint8_t* channel : {&vertex.tint.red, &vertex.tint.green, &vertex.tint.blue}) {
            *channel = std::uint8_t(std::lround(float(*channel) * brightness));
        }
    }
}

}  // namespace

void cutOut(const Rect& box, const Rect& hole, std::vector<Rect>& rest) {
    const Rect gap = box.overlap(hole);
    if (gap.empty()) {
        rest.push_back(box);
        return;
    }
    for (const Rect& side : {Rect{box.left, box.bottom, box.right, gap.bottom},
                             Rect{box.left, gap.top, box.right, box.top},
                             Rect{box.left, gap.bottom, gap.left, gap.top},
                             Rect{gap.right, gap.bottom, box.right, gap.top}}) {
        if (!side.empty()) rest.push_back(side);
    }
}

void Canvas::add(const Picture& picture) {
    if (picture.patches.empty() || picture.placement.collapses()) return;
    Rect outline = picture.patches.front().area;
    for (const Patch& patch : picture.patches) outline = outline.joined(patch.area);

    if (picture.blend == Blend::erase) {
        if (target_ == Target::window) return;
        const Rect box = picture.placement(outline);
        erased_ = box.joined(erased_.value_or(box));
    }
    if (picture.placement.upright() && !warp_) {
        strokes_.push_back({picture, {}, {}});
    } else {
        addTiled(picture, outline);
    }
}

void Canvas::addTiled(const Picture& picture, const Rect& outline) {
    const Rect box = picture.placement(outline);
    const int columns = warp_ ? int(std::ceil(box.width() / warp_->tile.width)) : 1;
    const int rows = warp_ ? int(std::ceil(box.height() / warp_->tile.height)) : 1;
    const auto corner = [&](int column, int row) {
        const Vec2 pixel{mix(outline.left, outline.right, float(column) / float(columns)),
                         mix(outline.bottom, outline.top, float(row) / float(rows))};
        const Vec2 position = picture.placement(pixel);
        return vertexOf(picture, warp_ ? warp_->bend(position) : position, pixel);
    };
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            add(*picture.surface, picture.blend,
                {corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)});
        }
    }
}

void Canvas::add(const Surface& surface, Blend blend, const Quad& quad) {
    const bool continues = !strokes_.empty() && !strokes_.back().quads.empty() &&
                           strokes_.back().picture.surface == &surface &&
                           strokes_.back().picture.blend == blend &&
                           strokes_.back().brightness == 1;
    if (!continues) strokes_.push_back({{.surface = &surface, .blend = blend}, {}, {}});
    strokes_.back().quads.push_back(quad);
}

bool Canvas::dim(const Rect& box, int opacity) {
    if (target_ != Target::window || warp_ || pixelsOf(box).overlap(area_) != area_) return false;
    for (Stroke& stroke : strokes_) stroke.brightness *= 1 - float(opacity) / 255;
    return true;
}

void Canvas::cutHiddenParts() {
    std::vector<Rect> covers;
    for (auto stroke = strokes_.rbegin(); stroke != strokes_.rend(); ++stroke) {
        std::erase_if(stroke->quads, [&](const Quad& quad) {
            Rect box = Rect::from(quad[0].position, {});
            for (const Vertex& corner : quad) box = box.joined(Rect::from(corner.position, {}));
            box = box.overlap(area_);
            return box.empty() || std::ranges::any_of(covers, [&](const Rect& cover) {
                       return cover.overlap(box) == box;
                   });
        });

        const Picture& picture = stroke->picture;
        const bool solid = picture.opacity == 255 && picture.blend != Blend::erase;
        for (const Patch& patch : picture.patches) {
            const Rect box = pixelsOf(picture.placement(patch.area)).overlap(area_);
            if (box.empty()) continue;
            const bool opaque = solid && patch.opaque;
            for (const Rect& part : uncovered(box, covers)) stroke->seen.push_back({part, opaque});
            if (opaque && box.width() * box.height() >= kSmallestCover) covers.push_back(box);
        }
    }
}

DrawList Canvas::finish() {
    cutHiddenParts();
    DrawList list;
    for (const auto& [picture, quads, seen, brightness] : strokes_) {
        const std::size_t first = list.vertices.size();
        for (const Quad& quad : quads) append(list, picture.surface, picture.blend, quad);
        if (!seen.empty()) {
            append(list, picture, seen, true);
            append(list, picture, seen, false);
        }
        if (brightness < 1) darken(std::span(list.vertices).subspan(first), brightness);
    }
    strokes_.clear();
    return list;
}

}  // namespace engine
