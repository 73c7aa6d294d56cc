#include "Engine/Rendering/FrameBuilder.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace Quorvane {

namespace {

/// How far outside the view, in world units along the light, a thing may be and still throw its shadow in.
constexpr float ShadowReach = 5;

float OverlapVolume(const Bounds& a, const Bounds& b) {
    // The slack lets a flat mesh overlap too.
    const Vector3 size = glm::max(glm::min(a.Max(), b.Max()) - glm::max(a.Min(), b.Min()) + 1e-4f, 0.0f);
    return size.x * size.y * size.z;
}

bool IsInsideCube(const Bounds& bounds) {
    return glm::all(glm::lessThan(glm::abs(bounds.center) + bounds.extents, Vector3(1)));
}

} // namespace

void FrameBuilder::Begin(RenderFrame& frame) {
    _frame = &frame;
    frame.worldToShadow.reset();
    frame.clipBoxes.clear();
    frame.instances.clear();
    for (auto* batches : {&frame.shadowCasters, &frame.opaque, &frame.outlines, &frame.transparent})
        batches->clear();
    _clipBoxes.clear();
    _depths.clear();
    if (frame.view)
        _frustum = Frustum::Of(frame.view->worldToClip);
    _worldToLight = glm::mat4_cast(glm::inverse(LookRotation(frame.lighting.direction)));
}

void FrameBuilder::AddClipBox(const Matrix4& cubeToWorld, LayerBits layers) {
    if (!std::isnormal(glm::determinant(cubeToWorld)))
        return;
    _clipBoxes.push_back({Bounds{.extents = Vector3(1)}.Transformed(cubeToWorld), layers});
    _frame->clipBoxes.push_back(glm::inverse(cubeToWorld));
}

void FrameBuilder::Add(const DrawItem& item) {
    if (!_frame->view || !item.state.mesh || item.state.mesh->indices.empty())
        return;
    const RenderFrame::View& view = View();
    const bool isOpaque = item.state.surface.blend == BlendMode::Opaque;
    const float reach = isOpaque ? glm::dot(item.bounds.extents, glm::abs(view.forward)) : 0;
    const float depth = glm::dot(item.bounds.center - view.position, view.forward) + reach;
    // A NaN has no place in a sorted order.
    if (!std::isfinite(depth))
        return;

    Entry entry{item.state, {glm::mat3x4(glm::transpose(item.localToWorld)), item.color}, depth};
    entry.state.mirrored = glm::determinant(glm::mat3(item.localToWorld)) < 0;
    entry.state.clipBox = ClipBoxFor(item);
    const bool isCut = entry.state.clipBox >= 0;
    if (isCut && IsInsideCube(item.bounds.Transformed(_frame->clipBoxes[entry.state.clipBox])))
        return;

    if (std::exchange(entry.state.castsShadows, false) && isOpaque && !isCut)
        AddCaster(item, entry);
    if (!_frustum.Intersects(item.bounds))
        return;
    if (item.outlineWidth > 0 && !isCut)
        _outlines.push_back(
            {{.mesh = item.state.mesh, .outlineWidth = item.outlineWidth}, {entry.instance.rows, item.outlineColor}});

    std::vector<Entry>& entries = isOpaque ? _opaque : _transparent;
    entry.order = entries.size();
    entries.push_back(std::move(entry));
}

void FrameBuilder::Finish() {
    if (!_casters.empty())
        _frame->worldToShadow = FitShadowMap();
    std::ranges::sort(_casters, std::less(), &Entry::state);
    Emit(_casters, _frame->shadowCasters);
    EmitOpaque();
    Emit(_outlines, _frame->outlines);
    std::ranges::sort(_transparent, {}, [](const Entry& entry) { return std::pair(-entry.depth, entry.order); });
    Emit(_transparent, _frame->transparent);
}

int FrameBuilder::ClipBoxFor(const DrawItem& item) const {
    int best = -1;
    float largest = 0;
    for (std::size_t i = 0; i < _clipBoxes.size(); ++i) {
        const float overlap = _clipBoxes[i].layers & item.layers ? OverlapVolume(_clipBoxes[i].bounds, item.bounds) : 0;
        if (overlap > largest) {
            largest = overlap;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void FrameBuilder::AddCaster(const DrawItem& item, const Entry& entry) {
    if (_frame->quality.shadowMapSize <= 0 || _frame->lighting.shadowStrength <= 0)
        return;
    Bounds withShadow = item.bounds;
    withShadow.Encapsulate({item.bounds.center + _frame->lighting.direction * ShadowReach, item.bounds.extents});
    if (!_frustum.Intersects(withShadow))
        return;

    const Bounds seen = item.bounds.Transformed(_worldToLight);
    if (_casters.empty())
        _casterBounds = seen;
    _casterBounds.Encapsulate(seen);
    _casters.push_back({{.mesh = item.state.mesh,
                         .surface = {.twoSided = item.state.surface.twoSided},
                         .mirrored = entry.state.mirrored},
                        entry.instance});
}

void FrameBuilder::Emit(std::vector<Entry>& entries, std::vector<RenderFrame::Batch>& batches) {
    for (Entry& entry : entries) {
        if (batches.empty() || batches.back().state != entry.state)
            batches.push_back({std::move(entry.state), static_cast<std::uint32_t>(_frame->instances.size()), 0});
        ++batches.back().instanceCount;
        _frame->instances.push_back(entry.instance);
        _depths.push_back(entry.depth);
    }
    entries.clear();
}

void FrameBuilder::EmitOpaque() {
    std::ranges::sort(_opaque, std::less(), [](const Entry& e) { return std::tie(e.state, e.depth, e.order); });
    Emit(_opaque, _frame->opaque);

    // What reaches farthest, such as a floor, comes last and is shaded only where it shows.
    std::ranges::sort(_frame->opaque, {}, [&](const RenderFrame::Batch& batch) {
        return _depths[batch.firstInstance + batch.instanceCount - 1];
    });
}

Matrix4 FrameBuilder::FitShadowMap() const {
    // Whole units of size and whole texels of position keep shadows from crawling while things move. The margin leaves
    // the border of the map clear, for that is what everything outside it samples.
    const Vector3 extents = _casterBounds.extents;
    const float half = std::ceil(std::max(extents.x, extents.y) * 1.03f + 0.01f);
    const float texel = 2 * half / static_cast<float>(_frame->quality.shadowMapSize);
    const Vector3 center = glm::round(_casterBounds.center / texel) * texel;
    const Matrix4 scale = glm::scale(Matrix4(1), 1.0f / Vector3(half, half, extents.z + 1));
    return glm::translate(scale, -center) * _worldToLight;
}

} // namespace Quorvane
