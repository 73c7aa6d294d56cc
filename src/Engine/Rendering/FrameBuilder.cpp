/*
 * Sorts items into casters, opaque things, outlines and transparent things, then writes them out
 * as instanced batches. Begin resets the frame, AddClipBox must come before the items it is to
 * cut, Add culls and files each item, and Finish fits the shadow map, sorts and emits. The batches
 * of all four lists index one shared instance array, with _depths running parallel to it. Emit
 * empties each list, which leaves them ready for the next Begin.
 */
#include "Engine/Rendering/FrameBuilder.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <utility>

namespace Quorvane {

namespace {

/// How far outside the view, in world units along the light, a thing may be and still throw its shadow in.
constexpr float ShadowReach = 5;

float OverlapVolume(const Bounds& a, const Bounds& b) {
    // The slack lets a flat mesh overlap too.
    const Vector3 size = glm::max(glm::min(a.Max(), b.Max()) - glm::max(a.Min(), b.Min()) + 1e-4f, 0.0f);
    // One axis without overlap makes the product 0. A flat 2 by 2 mesh within the other box gives
    // about 2 * 2 * 0.0001 = 0.0004, enough to count in ClipBoxFor.
    return size.x * size.y * size.z;
}

bool IsInsideCube(const Bounds& bounds) {
    return glm::all(glm::lessThan(glm::abs(bounds.center) + bounds.extents, Vector3(1)));
}

// Equal states must give equal hashes. Different states may share one, since SlotOf compares the
// whole state before it accepts a slot.
std::size_t HashOf(const DrawState& state) {
    const Surface& surface = state.surface;
    std::uint64_t hash = std::bit_cast<std::uintptr_t>(state.mesh.get());
    const auto mix = [&hash](std::uint64_t value) { hash = (hash ^ value) * 0x9e3779b97f4a7c15u; };
    mix(std::bit_cast<std::uintptr_t>(surface.texture.get()));
    // Adding 0 makes -0 into 0, which compares equal to it.
    for (const float value : {surface.gloss, surface.sharpness, surface.rim, state.outlineWidth})
        mix(std::bit_cast<std::uint32_t>(value + 0.0f));
    mix(static_cast<std::uint64_t>(state.clipBox) << 8 | static_cast<std::uint64_t>(surface.blend) << 5 |
        surface.lit << 4 | surface.twoSided << 3 | state.castsShadows << 2 | state.receivesShadows << 1 |
        static_cast<std::uint64_t>(state.mirrored));
    // SlotOf uses only the low bits, and a product's low bits know nothing of the high bits of its
    // factors, so the high ones are folded in.
    return static_cast<std::size_t>(hash ^ hash >> 29);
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
    _casterStates.Clear();
    _opaqueStates.Clear();
    if (frame.view)
        _frustum = Frustum::Of(frame.view->worldToClip);
    // Only a rotation: FitShadowMap adds the position and scale once all casters are known.
    _worldToLight = glm::mat4_cast(glm::inverse(LookRotation(frame.lighting.direction)));
}

void FrameBuilder::AddClipBox(const Matrix4& cubeToWorld, LayerBits layers) {
    // Rejects a zero, subnormal, infinite or NaN determinant, as a flattened cube has no usable
    // inverse. Returning before both pushes keeps the two lists parallel, so one index serves
    // both.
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
    // An opaque item is measured to its far side, a transparent one to its centre. With the centre
    // 10 ahead and a half depth of 5, that gives 15 and 10.
    const float reach = isOpaque ? glm::dot(item.bounds.extents, glm::abs(view.forward)) : 0;
    const float depth = glm::dot(item.bounds.center - view.position, view.forward) + reach;
    // A NaN has no place in a sorted order.
    if (!std::isfinite(depth))
        return;

    // Transposing first makes the three columns that are kept the top three rows of the matrix.
    // The row dropped is 0, 0, 0, 1 for an affine transform.
    Entry entry{item.state, {glm::mat3x4(glm::transpose(item.localToWorld)), item.color}, depth};
    // A negative determinant means that the transform reverses the winding of the triangles.
    entry.state.mirrored = glm::determinant(glm::mat3(item.localToWorld)) < 0;
    entry.state.clipBox = ClipBoxFor(item);
    const bool isCut = entry.state.clipBox >= 0;
    if (isCut && IsInsideCube(item.bounds.Transformed(_frame->clipBoxes[entry.state.clipBox])))
        return;

    // This comes before the view test because a caster out of sight can still throw a visible
    // shadow. The flag is cleared in every case, so it doesn't split batches that otherwise match.
    if (std::exchange(entry.state.castsShadows, false) && isOpaque && !isCut)
        AddCaster(item, entry);
    if (!_frustum.Intersects(item.bounds))
        return;
    // Outline colours travel with the instances, so they don't split batches. Outlines are not
    // sorted: only neighbours with the same mesh and width are joined.
    if (item.outlineWidth > 0 && !isCut)
        _outlines.push_back(
            {{.mesh = item.state.mesh, .outlineWidth = item.outlineWidth}, {entry.instance.rows, item.outlineColor}});

    if (isOpaque)
        entry.number = _opaqueStates.NumberOf(entry.state);
    std::vector<Entry>& entries = isOpaque ? _opaque : _transparent;
    // Breaks ties between equal depths, as the sort in Finish is not stable by itself.
    entry.order = entries.size();
    entries.push_back(std::move(entry));
}

void FrameBuilder::Finish() {
    // Must come before Emit, which empties the casters.
    if (!_casters.empty())
        _frame->worldToShadow = FitShadowMap();
    SortByState(_casters, _casterStates);
    Emit(_casters, _frame->shadowCasters);
    EmitOpaque();
    Emit(_outlines, _frame->outlines);
    // Farthest first, so that nearer things blend over them: depths 2, 9, 9 become 9, 9, 2, with
    // the two nines in the order they were added.
    std::ranges::sort(_transparent, {}, [](const Entry& entry) { return std::pair(-entry.depth, entry.order); });
    Emit(_transparent, _frame->transparent);
}

int FrameBuilder::ClipBoxFor(const DrawItem& item) const {
    int best = -1;
    float largest = 0;
    for (std::size_t i = 0; i < _clipBoxes.size(); ++i) {
        const float overlap = _clipBoxes[i].layers & item.layers ? OverlapVolume(_clipBoxes[i].bounds, item.bounds) : 0;
        // Strictly greater, so the earlier box wins a tie and an item without overlap keeps -1.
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
    // Covers the item and its shadow's path. With light straight down and a direction of length 1,
    // a box centred at height 6 with extent 1 covers heights 7 to 0.
    withShadow.Encapsulate({item.bounds.center + _frame->lighting.direction * ShadowReach, item.bounds.extents});
    if (!_frustum.Intersects(withShadow))
        return;

    const Bounds seen = item.bounds.Transformed(_worldToLight);
    // The first caster replaces the bounds left from the frame before, which would otherwise
    // stretch the map.
    if (_casters.empty())
        _casterBounds = seen;
    _casterBounds.Encapsulate(seen);
    // Keeps just what matters to depth, so casters that differ in colour or texture share a batch.
    Entry& caster = _casters.emplace_back(Entry{{.mesh = item.state.mesh,
                                                 .surface = {.twoSided = item.state.surface.twoSided},
                                                 .mirrored = entry.state.mirrored},
                                                entry.instance});
    caster.number = _casterStates.NumberOf(caster.state);
}

void FrameBuilder::SortByState(std::vector<Entry>& entries, StateNumbers& numbers) {
    const std::vector<std::uint32_t>& ranks = numbers.Ranks();
    _keys.clear();
    // The index makes each key unique, so equal ranks and depths keep their order of addition.
    for (std::uint32_t i = 0; i < entries.size(); ++i)
        _keys.push_back({ranks[entries[i].number], entries[i].depth, i});
    std::ranges::sort(_keys);
    _sorted.clear();
    for (const SortKey& key : _keys)
        _sorted.push_back(std::move(entries[key.order]));
    std::swap(entries, _sorted);
}

void FrameBuilder::Emit(std::vector<Entry>& entries, std::vector<RenderFrame::Batch>& batches) {
    for (Entry& entry : entries) {
        // The instance count so far is where the new batch starts. Two entries of one state and
        // then one of another, from an empty array, give batches at 0 with 2 instances and at 2
        // with 1.
        if (batches.empty() || batches.back().state != entry.state)
            batches.push_back({std::move(entry.state), static_cast<std::uint32_t>(_frame->instances.size()), 0});
        ++batches.back().instanceCount;
        _frame->instances.push_back(entry.instance);
        _depths.push_back(entry.depth);
    }
    entries.clear();
}

void FrameBuilder::EmitOpaque() {
    SortByState(_opaque, _opaqueStates);
    Emit(_opaque, _frame->opaque);

    // What reaches farthest, such as a floor, comes last and is shaded only where it shows.
    std::ranges::sort(_frame->opaque, {}, [&](const RenderFrame::Batch& batch) {
        // SortByState left depths rising within a batch, so its last instance is the farthest.
        // Only batches move here: their instances stay where firstInstance points.
        return _depths[batch.firstInstance + batch.instanceCount - 1];
    });
}

void FrameBuilder::StateNumbers::Clear() {
    _states.clear();
    std::ranges::fill(_slots, -1);
}

std::uint32_t FrameBuilder::StateNumbers::NumberOf(const DrawState& state) {
    // Keeps at least half the slots free, which ends the probing in SlotOf. It must precede
    // SlotOf, whose reference would not survive growing. An empty table grows at once to 64.
    if (2 * (_states.size() + 1) > _slots.size())
        Grow();
    std::int32_t& slot = SlotOf(state);
    if (slot < 0) {
        slot = static_cast<std::int32_t>(_states.size());
        _states.push_back(state);
    }
    return static_cast<std::uint32_t>(slot);
}

// Sorts the numbers by state, then inverts that list. If the states' own order is 2, 0, 1, the
// ranks become 1, 2, 0.
const std::vector<std::uint32_t>& FrameBuilder::StateNumbers::Ranks() {
    _byRank.resize(_states.size());
    std::iota(_byRank.begin(), _byRank.end(), 0u);
    std::ranges::sort(_byRank, std::less(),
                      [this](std::uint32_t number) -> const DrawState& { return _states[number]; });
    _ranks.resize(_states.size());
    for (std::uint32_t rank = 0; rank < _byRank.size(); ++rank)
        _ranks[_byRank[rank]] = rank;
    return _ranks;
}

std::int32_t& FrameBuilder::StateNumbers::SlotOf(const DrawState& state) {
    const std::size_t mask = _slots.size() - 1;
    for (std::size_t slot = HashOf(state) & mask;; slot = (slot + 1) & mask) {
        const std::int32_t number = _slots[slot];
        if (number < 0 || _states[static_cast<std::size_t>(number)] == state)
            return _slots[slot];
    }
}

void FrameBuilder::StateNumbers::Grow() {
    // The mask changes with the size, so every number has to be placed again.
    _slots.assign(std::max<std::size_t>(64, 2 * _slots.size()), -1);
    for (std::size_t number = 0; number < _states.size(); ++number)
        SlotOf(_states[number]) = static_cast<std::int32_t>(number);
}

Matrix4 FrameBuilder::FitShadowMap() const {
    // Whole units of size and whole texels of position keep shadows from crawling while things move. The margin leaves
    // the border of the map clear, for that is what everything outside it samples.
    const Vector3 extents = _casterBounds.extents;
    // An extent of 4 gives 4.13, rounded up to 5. With a map of 1000 texels, each is 0.01 wide,
    // and a centre at 1.234 moves to 1.23.
    const float half = std::ceil(std::max(extents.x, extents.y) * 1.03f + 0.01f);
    const float texel = 2 * half / static_cast<float>(_frame->quality.shadowMapSize);
    const Vector3 center = glm::round(_casterBounds.center / texel) * texel;
    // The added 1 also keeps the divisor above 0 when the casters are flat along the light.
    const Matrix4 scale = glm::scale(Matrix4(1), 1.0f / Vector3(half, half, extents.z + 1));
    return glm::translate(scale, -center) * _worldToLight;
}

} // namespace Quorvane
