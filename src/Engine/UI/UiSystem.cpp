/*
 * Keeps the list of canvases and answers drawing, touch and search requests from a display list
 * that Refresh() builds anew each time. Refresh() fits each root canvas to the screen, lays out
 * its tree, collects its graphics and sorts them. Draw(), ObjectAt(), VisibleTexts() and
 * FindTappable() all begin with it, so they agree on what is where. Wheel input goes to the
 * pointer router in the input phase, and drawing takes place in the layout phase.
 */
#include "Engine/UI/UiSystem.h"

#include "Engine/Application/Screen.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Serialization/TypeRegistry.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Painter.h"
#include "Engine/UI/Private/DisplayList.h"
#include "Engine/UI/Private/LayoutPass.h"
#include "Engine/UI/Private/PointerRouter.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiParticleEmitter.h"

namespace Quorvane {
namespace {

// The atlas is built from the font, so the font must be declared first.
struct Typeface {
    Font font{Font::DefaultFile()};
    GlyphAtlas glyphs{font};
};

/// The sorting order of a canvas that shows, after those above it have had their say.
std::optional<int> ShownOrder(const Canvas& canvas) {
    // A canvas is hidden if it or a canvas found above it is disabled, whatever order it sets
    // itself. Under a shown canvas of order 0, one that overrides with 5 gets 5, and one that does
    // not gets 0.
    if (!canvas.IsActiveAndEnabled())
        return std::nullopt;
    const SceneObject* parent = canvas.Owner().Parent();
    const Canvas* above = parent ? parent->FindInParent<Canvas>() : nullptr;
    const std::optional<int> inherited = above ? ShownOrder(*above) : canvas.SortingOrder();
    return inherited && canvas.OverridesSorting() ? canvas.SortingOrder() : inherited;
}

// An object without a Selectable has no switch to turn it off, so it counts as usable.
bool IsUsable(const SceneObject& object) {
    const auto* control = object.Find<Selectable>();
    return !control || control->IsUsable();
}

const Text* AsText(const DisplayList::Item& item) {
    return dynamic_cast<const Text*>(item.graphic);
}

} // namespace

struct UiSystem::Parts {
    Input& input;
    const Screen& screen;
    const Time& time;
    PointerRouter router;
    std::vector<Handle<Canvas>> canvases; // Of equal sorting orders, the later is on top.
    LayoutPass layout;
    DisplayList shown;
    std::optional<Typeface> typeface;

    // Loaded on first need, so a system that is never asked for the font or to draw anything does
    // not load it.
    Typeface& LoadedTypeface() { return typeface ? *typeface : typeface.emplace(); }
};

// The router gets this system while _parts is still null, so its constructor must not call back
// into it.
UiSystem::UiSystem(Runtime& runtime)
    : _parts(new Parts{.input = runtime.Get<Input>(),
                       .screen = runtime.Get<Screen>(),
                       .time = runtime.GetTime(),
                       .router = PointerRouter(*this)}) {
    runtime.Types()
        .Add<Button, Canvas, CanvasGroup, ContentFitter, Image, LayoutGroup, LayoutItem, RectClip, RectTransform,
             ScrollView, Slider, Text, UiParticleEmitter>();
    _parts->input.SetFilter(&_parts->router);
    Keep(runtime.OnPhase(Phase::Input, [this] {
        if (_parts->input.Wheel() != Vector2(0))
            _parts->router.Scroll(_parts->input.MousePosition(), _parts->input.Wheel());
    }));
    Keep(runtime.OnPhase(Phase::Layout, [this, &renderer = runtime.Get<RenderSystem>()] { Draw(renderer.Overlay()); }));
}

UiSystem::~UiSystem() {
    // The input holds a plain pointer to the router, which is about to go with _parts.
    _parts->input.SetFilter(nullptr);
}

Vector2 UiSystem::ScreenSize() const {
    return _parts->screen.Size();
}

Rect UiSystem::ContentArea() const {
    return _parts->screen.ContentArea();
}

const Time& UiSystem::GetTime() const {
    return _parts->time;
}

const Font& UiSystem::GetFont() {
    return _parts->LoadedTypeface().font;
}

void UiSystem::Register(Canvas& canvas) {
    // A canvas listed twice would be laid out and added to the display list twice.
    if (std::ranges::none_of(_parts->canvases, [&](const Handle<Canvas>& known) { return known == &canvas; }))
        _parts->canvases.emplace_back(&canvas);
}

SceneObject* UiSystem::Selected() const {
    return _parts->router.Selected();
}

void UiSystem::Refresh() {
    // Handles of destroyed canvases read as null, and the loop below uses them unchecked.
    std::erase(_parts->canvases, nullptr);
    _parts->shown.Clear();
    for (const Handle<Canvas>& canvas : _parts->canvases) {
        // Only a root is fitted to the screen and starts a tree of its own.
        if (!canvas->IsRoot())
            continue;
        // The fit comes before the layout, which works within the canvas's size, and both come
        // before the graphics are collected.
        canvas->FitToScreen();
        _parts->layout.Run(canvas->Owner());
        _parts->shown.AddTree(canvas->Owner(), {.worldToScreen = canvas->WorldToScreenMatrix(),
                                                .clip = Rect::Between({0, 0}, ScreenSize()),
                                                .sortingOrder = canvas->SortingOrder()});
    }
    _parts->shown.Sort();
}

std::optional<int> UiSystem::ModalOrder() const {
    std::optional<int> highest;
    for (const Handle<Canvas>& canvas : _parts->canvases) {
        // Handles are checked here because IsModal() asks without a Refresh(), so a destroyed
        // canvas may still be listed.
        if (canvas && canvas->IsModal())
            highest = std::max(highest, ShownOrder(*canvas));
    }
    return highest;
}

void UiSystem::Draw(DrawList& list) {
    Refresh();
    const Rect screen = Rect::Between({0, 0}, ScreenSize());
    for (const auto& [graphic, state, sequence] : _parts->shown.Items()) {
        // Skips what is fully transparent or clipped away, before its painter is made.
        if (!(state.tint.a * graphic->GetColor().a > 0 && state.clip.width > 0 && state.clip.height > 0))
            continue;
        // A clip of the whole screen needs no scissor.
        list.SetScissor(state.clip == screen ? std::nullopt : std::optional(state.clip));
        // The effect works on pixels, so it is applied after the object's own matrix. Widening to
        // 3 by 3 adds the row (0, 0, 1), which keeps the translation in the product.
        const ScreenMatrix toScreen(state.screenEffect * glm::mat3(state.ToScreen(graphic->Owner())));
        Painter painter(list, _parts->LoadedTypeface().glyphs, toScreen, state.tint);
        graphic->Paint(painter);
    }
    // Keeps the last graphic's clip from cutting what is added to the list afterwards.
    list.SetScissor(std::nullopt);
}

SceneObject* UiSystem::ObjectAt(Vector2 screenPoint) {
    Refresh();
    // Takes the modal order along, so that the hit test can heed an open modal canvas.
    const Graphic* hit = _parts->shown.HitAt(screenPoint, ModalOrder());
    return hit ? &hit->Owner() : nullptr;
}

std::vector<std::string> UiSystem::VisibleTexts() {
    Refresh();
    std::vector<std::string> texts;
    for (const DisplayList::Item& item : _parts->shown.Items()) {
        if (const Text* text = AsText(item); text && item.IsVisible() && !text->PlainText().empty())
            texts.push_back(text->PlainText());
    }
    return texts;
}

std::optional<UiSystem::TapTarget> UiSystem::FindTappable(std::string_view nameOrText) {
    Refresh();
    const std::span<const DisplayList::Item> items = _parts->shown.Items();
    // A control's own picture first: a slider's handle would take the press where it already stands.
    enum class By { OwnName, ControlName, Text };
    // Each pass goes through all items before the next begins, so a name anywhere on the screen
    // wins over a text. A label reading "Play" on a button of another name is found in the last
    // pass, and the button is returned.
    for (const By by : {By::OwnName, By::ControlName, By::Text}) {
        // Backwards, as the last item is drawn on top. The test comes before the decrement, so the
        // unsigned index also ends well on an empty list.
        for (std::size_t i = items.size(); i-- > 0;) {
            SceneObject& object = items[i].graphic->Owner();
            SceneObject* target = PointerRouter::PressTarget(&object);
            if (!target || !items[i].IsVisible() || !IsUsable(*target))
                continue;
            const Text* text = AsText(items[i]);
            const bool matches = by == By::OwnName       ? object.Name() == nameOrText
                                 : by == By::ControlName ? target->Name() == nameOrText
                                                         : text && text->PlainText() == nameOrText;
            // A match that cannot be pressed does not end the search; an item further down may
            // still do.
            if (const auto point = matches ? FindPressPoint(i, *target) : std::nullopt)
                return TapTarget{target, *point};
        }
    }
    return std::nullopt;
}

// The middle may be covered, or be another control's, while the rest is free.
std::optional<Vector2> UiSystem::FindPressPoint(std::size_t item, const SceneObject& target) const {
    // The index refers to the list of the caller's last Refresh(), so no other may come between.
    const Rect box = _parts->shown.Items()[item].VisibleBox();
    const std::optional<int> modalOrder = ModalOrder();
    // Tries nine points, the middle first. In a box 100 by 40 at (200, 100) they begin with (250,
    // 120), (215, 120) and (285, 120).
    for (const float y : {0.5f, 0.15f, 0.85f}) {
        for (const float x : {0.5f, 0.15f, 0.85f}) {
            const Vector2 point = box.Min() + box.Size() * Vector2(x, y);
            const Graphic* hit = _parts->shown.HitAt(point, modalOrder);
            // Another graphic may be hit, such as a label on the button, as long as its press goes
            // to the same target.
            if (hit && PointerRouter::PressTarget(&hit->Owner()) == &target)
                return point;
        }
    }
    return std::nullopt;
}

} // namespace Quorvane
