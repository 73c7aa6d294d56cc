/*
 * Shows the panel's options as Dear ImGui widgets and carries the player's input back to them. The
 * window hands its events to TakeEvent and calls Draw, which builds and renders the widgets while
 * the panel is open. A pressed button or changed value is not acted on while drawing: it goes into
 * a pending list that RunPending empties in the update phase. The ImGui context and its two
 * backends live exactly as long as the overlay.
 */
#include "Platform/DebugPanel/DebugPanelOverlay.h"

#include "Engine/Application/Window.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Fonts/Font.h"
#include "Platform/DebugPanel/DebugPanel.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <filesystem>

namespace Quorvane::Platform {
namespace {

/// Lines of text that fit the window's height: readable on a phone's portrait screen.
constexpr float LinesOnScreen = 38;
// The lower limit in pixels: a height of 1280 gives a font of about 33.7, while 480 would give
// 12.6 and gets 16.
constexpr float SmallestFont = 16;

bool IsPointerEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return true;
    default: return false;
    }
}

bool IsKeyboardEvent(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN || event.type == SDL_KEYUP || event.type == SDL_TEXTINPUT;
}

void LoadFont(float pixels) {
    ImGuiIO& io = ImGui::GetIO();
    const std::string file = Font::DefaultFile().string();
    // The file is looked for first because ImGui may assert on one it cannot open. ImGui's
    // built-in font steps in at the same size.
    if (!std::filesystem::exists(file) || !io.Fonts->AddFontFromFileTTF(file.c_str(), pixels)) {
        ImFontConfig config;
        config.SizePixels = pixels;
        io.Fonts->AddFontDefault(&config);
    }
}

} // namespace

// The backends are set up on the GL context that is current now, so the window's context must
// exist and be current. The overlay is handed to the window last, when all that Draw and TakeEvent
// need is in place.
DebugPanelOverlay::DebugPanelOverlay(Runtime& runtime, DebugPanel& panel, Window& window)
    : _panel(panel), _window(window), _updating(runtime.OnPhase(Phase::Update, [this] { RunPending(); })) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Without a settings file ImGui keeps no window layout between runs.
    io.IniFilename = nullptr;
    int height = 0;
    SDL_GL_GetDrawableSize(window.Handle(), nullptr, &height);
    LoadFont(std::max(SmallestFont, static_cast<float>(height) / LinesOnScreen));
    ImGui::StyleColorsDark();
    // Padding and spacing grow with the screen but never shrink: 1280 pixels of height double
    // them, 480 leave them as they are.
    ImGui::GetStyle().ScaleAllSizes(std::max(1.0f, static_cast<float>(height) / 640));
    ImGui_ImplSDL2_InitForOpenGL(window.Handle(), SDL_GL_GetCurrentContext());
    ImGui_ImplOpenGL3_Init("#version 300 es");
    _window.SetOverlay(this);
}

DebugPanelOverlay::~DebugPanelOverlay() {
    // Taken off the window first, so that it holds no pointer to an overlay being torn down. The
    // backends follow before the context in which they keep their state.
    _window.SetOverlay(nullptr);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

// True keeps the event from the game. Events that are neither pointer nor keyboard input always go
// on to it, even when ImGui has seen them.
bool DebugPanelOverlay::TakeEvent(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1) {
        // A held key repeats its key-down event; the repeats are taken too but do not toggle the
        // panel again.
        if (event.key.repeat == 0)
            SetOpen(!_panel.IsOpen());
        return true;
    }
    if (!_panel.IsOpen())
        return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    // ImGui works out both wishes in NewFrame, so they reflect the last frame drawn.
    return (IsPointerEvent(event) && io.WantCaptureMouse) || (IsKeyboardEvent(event) && io.WantCaptureKeyboard);
}

// Every opening and closing comes through here, so that SDL's text input, which the text fields
// depend on, runs only while the panel is open.
void DebugPanelOverlay::SetOpen(bool open) {
    _panel.SetOpen(open);
    open ? SDL_StartTextInput() : SDL_StopTextInput();
}

void DebugPanelOverlay::Draw() {
    if (!_panel.IsOpen())
        return;
    // The backends go first: they supply the display size, time and input that ImGui::NewFrame
    // works with.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    DrawOptions();
    ImGui::Render();
    RenderWithoutSampler();
}

void DebugPanelOverlay::RenderWithoutSampler() {
    // The game's sampler objects ask for mipmaps, which the panel's font has none of: bound, it would draw black.
    GLint activeUnit = 0;
    GLint sampler = 0;
    // The sampler query answers for the active texture unit. So the active unit is noted, unit 0
    // is made active and its sampler read; both are put back after drawing.
    glGetIntegerv(GL_ACTIVE_TEXTURE, &activeUnit);
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_SAMPLER_BINDING, &sampler);
    glBindSampler(0, 0);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, static_cast<GLuint>(sampler));
    glActiveTexture(static_cast<GLenum>(activeUnit));
}

void DebugPanelOverlay::DrawOptions() {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({0, 0}, ImGuiCond_Always);
    // Applied only when the window first appears, so the player can resize it; the position above
    // is pinned in every frame.
    ImGui::SetNextWindowSize({screen.x, screen.y * 0.6f}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.95f);
    bool open = true;
    if (ImGui::Begin("Debug (F1)", &open, ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse)) {
        const std::string* category = nullptr;
        const std::vector<const DebugOption*> options = _panel.ShownOptions();
        if (options.empty())
            ImGui::TextDisabled("No options");
        for (const DebugOption* option : options) {
            // A heading is drawn whenever the category changes, which gives one per category only
            // because ShownOptions returns them grouped.
            if (!category || *category != option->category) {
                category = &option->category;
                ImGui::Spacing();
                ImGui::TextDisabled("%s", category->c_str());
                ImGui::Separator();
            }
            // The option's address tells apart widgets that have the same label.
            ImGui::PushID(option);
            DrawOption(*option);
            ImGui::PopID();
        }
    }
    // ImGui wants End after every Begin, even one that returned false.
    ImGui::End();
    // Begin clears the flag when the window's close button is pressed.
    if (!open)
        SetOpen(false);
}

void DebugPanelOverlay::DrawOption(const DebugOption& option) {
    const char* name = option.name.c_str();
    if (option.IsAction()) {
        if (ImGui::Button(name, {-1, 0}))
            Later(option.action);
        return;
    }
    // Read anew in every frame; the widget edits this copy, not the option. Number and text fields
    // hold back what is being typed until Enter, so a half-typed entry does not reach the setter.
    DebugValue value = option.getter();
    bool changed = false;
    ImGui::BeginDisabled(option.IsReadOnly());
    if (auto* flag = std::get_if<bool>(&value))
        changed = ImGui::Checkbox(name, flag);
    else if (auto* number = std::get_if<int>(&value); number && !option.choices.empty()) {
        const int count = static_cast<int>(option.choices.size());
        // A number without a name shows as "?": with three choices that is anything outside 0 to
        // 2.
        const char* shown = *number >= 0 && *number < count ? option.choices[*number].c_str() : "?";
        if (ImGui::BeginCombo(name, shown)) {
            for (int choice = 0; choice < count; ++choice) {
                if (ImGui::Selectable(option.choices[choice].c_str(), choice == *number)) {
                    *number = choice;
                    changed = true;
                }
            }
            ImGui::EndCombo();
        }
    } else if (number)
        changed = ImGui::InputInt(name, number, 1, 10, ImGuiInputTextFlags_EnterReturnsTrue);
    else if (auto* real = std::get_if<float>(&value))
        changed = ImGui::InputFloat(name, real, 0.1f, 1, "%.2f", ImGuiInputTextFlags_EnterReturnsTrue);
    else if (auto* text = std::get_if<std::string>(&value))
        changed = ImGui::InputText(name, text, ImGuiInputTextFlags_EnterReturnsTrue);
    ImGui::EndDisabled();
    // The work holds its own copies of setter and value, because the option may be gone by the
    // next update.
    if (changed && option.setter)
        Later([setter = option.setter, value = std::move(value)] { setter(value); });
}

void DebugPanelOverlay::RunPending() {
    // The list is emptied before the work runs, so anything queued meanwhile waits for the next
    // update instead of growing the vector being walked.
    for (auto& work : std::exchange(_pending, {}))
        CallGuarded(work);
}

} // namespace Quorvane::Platform
