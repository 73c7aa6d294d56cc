/*
 * Assembles the source of a shader variant from defines, `common.glsl` and the shader's own file,
 * compiles it for both stages and links it. The same text serves both stages, told apart by
 * `VERTEX`. After linking, the constructor lists the active uniforms once, so that setting one
 * later takes a lookup in a map and not a question to the driver.
 */
#include "Engine/Rendering/Gl/Private/Program.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Files.h"

#include <fmt/format.h>

#include <array>

namespace Quorvane::Gl {

namespace {

// The names must stand in the order of the enumerators, whose values index them.
std::string_view FileNameOf(Shader shader) {
    constexpr std::array Names{"surface.glsl", "depth.glsl", "outline.glsl", "backdrop.glsl", "overlay.glsl"};
    const auto index = static_cast<std::size_t>(shader);
    if (index >= Names.size())
        throw DataError(fmt::format("There is no shader number {}.", index));
    return Names[index];
}

std::string Read(const std::filesystem::path& file) {
    try {
        return ReadFile(file);
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

/// The switches of the variant, and the constants that the code shares with the shaders.
std::string DefinesOf(const ShaderVariant& variant) {
    // A switch is defined as 0 or 1 in every variant, such as `#define LIT 1`, so shaders must
    // test its value and not whether it is defined.
    const std::pair<const char*, bool> switches[] = {
        {"TEXTURED", variant.textured},
        {"LIT", variant.lit},
        {"SHADOWS", variant.shadows},
        {"CLIPPED", variant.clipped},
        {"DISTANCE_FIELD", variant.distanceField},
        {"ROUNDED_RECT", variant.roundedRect},
    };
    std::string text;
    for (const auto& [name, isOn] : switches)
        text += fmt::format("#define {} {:d}\n", name, isOn);
    return text + fmt::format("#define CASTERS_PER_DRAW {}\n", CastersPerDraw);
}

/// Gives what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, const std::string& body) {
    const std::string source = fmt::format("#version 300 es\n#define VERTEX {:d}\n{}", stage == GL_VERTEX_SHADER, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    std::array<char, 1024> log{};
    // A failed compile is not tested for here: linking then fails, and the constructor reports
    // this log, cut at 1023 characters.
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks the shader, which lives on while it is attached to the program.
    glDeleteShader(shader);
    return log.data();
}

} // namespace

Program::Program(const std::filesystem::path& shaderFolder, const ShaderVariant& variant) {
    const GLuint program = _name.value;
    const std::filesystem::path file = shaderFolder / FileNameOf(variant.shader);
    const std::string body = DefinesOf(variant) + Read(shaderFolder / "common.glsl") + "\n#line 1\n" + Read(file);
    const std::string remarks = Attach(program, GL_VERTEX_SHADER, body) + Attach(program, GL_FRAGMENT_SHADER, body);
    glLinkProgram(program);

    std::array<char, 1024> text{};
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        glGetProgramInfoLog(program, text.size(), nullptr, text.data());
        throw DataError(fmt::format("{}: {}{}", file.string(), remarks, text.data()));
    }

    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, text.size(), nullptr, &size, &type, text.data());
        // An array is named by its first element, and set from there on.
        std::string_view name = text.data();
        if (name.ends_with("[0]"))
            name.remove_suffix(3);
        _uniforms.emplace(name, glGetUniformLocation(program, text.data()));
    }
    Use();
    // Samplers start at unit 0, and GL refuses a draw in which samplers of different types share a
    // unit.
    glUniform1i(Find("shadowMap"), ShadowUnit);
}

GLint Program::Find(std::string_view uniform) const {
    const auto found = _uniforms.find(uniform);
    // GL ignores a value set at -1, and so passes over a misspelt name as well.
    return found != _uniforms.end() ? found->second : -1;
}

} // namespace Quorvane::Gl
