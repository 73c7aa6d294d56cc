// One variant of a shader, compiled and linked.
#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Rendering/Gl/Private/Objects.h"
#include "Engine/Rendering/ShaderVariant.h"

#include <filesystem>
#include <map>
#include <span>
#include <string>

namespace Quorvane::Gl {

/// The texture unit of the sampler `shadowMap`. The sampler `picture` has unit 0.
inline constexpr GLint ShadowUnit = 1;
/// The length of the depth shader's array `casterRows`, in casters of three rows each. With the transform to clip
/// space that makes 196 vectors, within the 256 that every ES 3.0 device gives a vertex shader.
inline constexpr std::size_t CastersPerDraw = 64;

class Program {
public:
    /// Throws DataError with the compiler's words.
    Program(const std::filesystem::path& shaderFolder, const ShaderVariant& variant);

    void Use() const { glUseProgram(_name.value); }

    /// The program must be in use. A uniform that this variant lacks is passed over.
    void Set(std::string_view uniform, float value) const { glUniform1f(Find(uniform), value); }
    void Set(std::string_view uniform, Vector2 value) const { glUniform2fv(Find(uniform), 1, &value.x); }
    void Set(std::string_view uniform, Vector3 value) const { glUniform3fv(Find(uniform), 1, &value.x); }
    void Set(std::string_view uniform, Vector4 value) const { glUniform4fv(Find(uniform), 1, &value.x); }
    void Set(std::string_view uniform, Color value) const { Set(uniform, Vector4(value.r, value.g, value.b, value.a)); }
    void Set(std::string_view uniform, const Matrix4& value) const {
        glUniformMatrix4fv(Find(uniform), 1, GL_FALSE, &value[0][0]);
    }
    /// Into an array of `vec4`, three to a matrix.
    void Set(std::string_view uniform, std::span<const glm::mat3x4> values) const {
        glUniform4fv(Find(uniform), static_cast<GLsizei>(3 * values.size()), &values.data()[0][0].x);
    }

private:
    struct ProgramName {
        ProgramName() = default;
        ProgramName(const ProgramName&) = delete;
        ~ProgramName() { glDeleteProgram(value); }
        GLuint value = glCreateProgram();
    };

    GLint Find(std::string_view uniform) const;

    ProgramName _name;
    std::map<std::string, GLint, std::less<>> _uniforms;
};

} // namespace Quorvane::Gl
