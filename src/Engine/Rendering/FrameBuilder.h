// Turns loose things to draw into a frame: culls, clips, joins equal ones into instanced batches, orders those, and
// fits the shadow map. It keeps its memory, so a frame like the last allocates nothing.
#pragma once

#include "Engine/Rendering/Frustum.h"
#include "Engine/Rendering/RenderFrame.h"

namespace Quorvane {

/// A bit for each layer number.
using LayerBits = std::uint32_t;

struct DrawItem {
    DrawState state; ///< `mirrored`, `clipBox` and `outlineWidth` are the builder's to fill.
    Matrix4 localToWorld{1};
    Color color;
    Bounds bounds; ///< In the world. Transparent items with equal bounds keep their order.
    LayerBits layers = 0;
    float outlineWidth = 0; ///< 0 for no outline.
    Color outlineColor;
};

class FrameBuilder {
public:
    /// Empties the frame, which must already have its view, lighting and quality, and stay until Finish.
    void Begin(RenderFrame& frame);
    /// Hides what lies inside the cube from -1 to 1 under `cubeToWorld`, of the later items on any of the layers.
    void AddClipBox(const Matrix4& cubeToWorld, LayerBits layers);
    void Add(const DrawItem& item);
    void Finish();

    /// The view of the frame being built.
    const RenderFrame::View& View() const { return *_frame->view; }

private:
    /// Numbers the distinct states of a frame's entries, so that sorting them compares numbers and not whole states.
    class StateNumbers {
    public:
        void Clear();
        std::uint32_t NumberOf(const DrawState& state);
        /// Where each number's state comes among the states in their own order. Valid until the next number.
        const std::vector<std::uint32_t>& Ranks();

    private:
        /// The slot that holds the state's number, or the free slot where it belongs.
        std::int32_t& SlotOf(const DrawState& state);
        void Grow();

        std::vector<DrawState> _states;
        std::vector<std::int32_t> _slots; ///< Of a table open to probing, -1 where free; a power of two long.
        std::vector<std::uint32_t> _byRank, _ranks;
    };

    struct Entry {
        DrawState state;
        RenderFrame::Instance instance;
        float depth = 0;
        std::size_t order = 0;
        std::uint32_t number = 0; ///< Of the state, among the entries of its kind.
    };

    struct SortKey {
        std::uint32_t rank;
        float depth;
        std::uint32_t order;
        auto operator<=>(const SortKey&) const = default;
    };

    struct ClipBox {
        Bounds bounds;
        LayerBits layers = 0;
    };

    int ClipBoxFor(const DrawItem& item) const;
    void AddCaster(const DrawItem& item, const Entry& entry);
    /// In the order of their states, then of their depths, then of their addition.
    void SortByState(std::vector<Entry>& entries, StateNumbers& numbers);
    void Emit(std::vector<Entry>& entries, std::vector<RenderFrame::Batch>& batches);
    void EmitOpaque();
    Matrix4 FitShadowMap() const;

    RenderFrame* _frame = nullptr;
    Frustum _frustum;
    std::vector<ClipBox> _clipBoxes;
    std::vector<Entry> _casters, _opaque, _outlines, _transparent;
    StateNumbers _casterStates, _opaqueStates;
    std::vector<SortKey> _keys;
    std::vector<Entry> _sorted;
    std::vector<float> _depths; ///< Of the frame's instances.
    Matrix4 _worldToLight{1};
    Bounds _casterBounds; ///< As the light sees them.
};

} // namespace Quorvane
