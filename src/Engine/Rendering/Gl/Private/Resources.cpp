/*
 * Keeps the device's copies of programs, meshes and bitmaps in maps and brings them up to date as
 * they are bound. A mesh is uploaded once, when its entry is made, while a bitmap is compared by
 * revision at each bind. `BeginFrame` drops the entries whose originals have expired, which
 * deletes their GL objects, so the context must be current. Pixels with colour are premultiplied
 * and averaged into smaller levels on their way to a texture.
 */
#include "Engine/Rendering/Gl/Private/Resources.h"

#include "Engine/Rendering/Gl/Private/Mipmaps.h"

#include <bit>

namespace Quorvane::Gl {

namespace {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color32 color;
};

// A mesh may leave out normals, texture coordinates or colours, and each vertex then gets a
// default. An array that is there must be as long as the positions.
std::vector<MeshVertex> Interleaved(const MeshData& mesh) {
    std::vector<MeshVertex> vertices;
    vertices.reserve(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i)
        vertices.push_back({mesh.positions[i], mesh.normals.empty() ? Directions::Up : mesh.normals[i],
                            mesh.uvs.empty() ? Vector2(0) : mesh.uvs[i],
                            mesh.colors.empty() ? Color32() : Color32::From(mesh.colors[i])});
    return vertices;
}

void AllocateTexture(const Bitmap& bitmap) {
    const Vector2Int size = bitmap.Size();
    if (bitmap.Format() == PixelFormat::Rgba) {
        // Counts the levels down to 1 by 1, as many as `UploadLevels` fills: 5 by 3 gives 3, which
        // are 5 by 3, 2 by 1 and 1 by 1.
        const int levels = std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)));
        glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
        return;
    }
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, size.x, size.y);
    // The one channel is read in all four, so it acts as white with premultiplied alpha.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
}

/// Filtering straight alpha would bleed the colour of clear pixels into the edges.
std::vector<std::uint8_t> Premultiplied(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> premultiplied(bytes.begin(), bytes.end());
    // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 100. Alpha itself stays as it was
    // copied.
    for (std::size_t pixel = 0; pixel < bytes.size(); pixel += 4)
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel)
            premultiplied[channel] = static_cast<std::uint8_t>((bytes[channel] * bytes[pixel + 3] + 127) / 255);
    return premultiplied;
}

/// Every level afresh: each depends on the whole of the one above.
void UploadLevels(const Bitmap& bitmap) {
    Vector2Int size = bitmap.Size();
    std::vector<std::uint8_t> level = Premultiplied(bitmap.Bytes());
    for (GLint number = 0;; ++number) {
        glTexSubImage2D(GL_TEXTURE_2D, number, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
        if (size == Vector2Int(1))
            return;
        level = HalfLevel(level, size);
        size = HalfSize(size);
    }
}

void UploadRows(const Bitmap& bitmap, Bitmap::Rows rows) {
    // Rows of one byte a pixel may have a width that 4, the default alignment, does not divide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (bitmap.Format() == PixelFormat::Rgba) {
        UploadLevels(bitmap);
        return;
    }
    const int width = bitmap.Size().x;
    const auto bytes = bitmap.Bytes().subspan(rows.first * static_cast<std::size_t>(width), rows.count * width);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, width, rows.count, GL_RED, GL_UNSIGNED_BYTE, bytes.data());
}

} // namespace

Resources::Resources(std::filesystem::path shaderFolder) : _shaderFolder(std::move(shaderFolder)) {
    glSamplerParameteri(_clamping, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(_clamping, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(_clamping, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    // The wrap stays at GL's default, which repeats.
    glSamplerParameteri(_repeating, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void Resources::BeginFrame() {
    const auto isOrphan = [](const auto& entry) { return entry.first.expired(); };
    std::erase_if(_meshes, isOrphan);
    std::erase_if(_bitmaps, isOrphan);
    _statistics = {};
}

const Program& Resources::Use(const ShaderVariant& variant) {
    // Compiles only when the variant is new. Entries of a map do not move, so the reference stays
    // valid as others are added.
    const Program& program = _programs.try_emplace(variant, _shaderFolder, variant).first->second;
    program.Use();
    return program;
}

void Resources::Bind(const std::shared_ptr<const MeshData>& mesh) {
    const auto [entry, isNew] = _meshes.try_emplace(mesh);
    const MeshCopy& copy = entry->second;
    glBindVertexArray(copy.array);
    if (!isNew)
        return;
    // The vertex array bound above records the index buffer and the attributes, so later binds
    // need only the array.
    Upload<MeshVertex>(GL_ARRAY_BUFFER, copy.vertices, Interleaved(*mesh), GL_STATIC_DRAW);
    Upload<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh->indices, GL_STATIC_DRAW);
    SetAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    SetAttribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    SetAttribute(2, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
}

void Resources::Bind(const std::shared_ptr<const Bitmap>& bitmap, Wrap wrap) {
    // Another unit may be active, as `DrawShadowMap` leaves it, and `glBindTexture` works on the
    // active one.
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, wrap == Wrap::Clamp ? _clamping : _repeating);
    const auto [entry, isNew] = _bitmaps.try_emplace(bitmap);
    BitmapCopy& copy = entry->second;
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    if (isNew)
        AllocateTexture(*bitmap);
    if (copy.revision != bitmap->Revision())
        UploadRows(*bitmap, bitmap->ChangedSince(copy.revision));
    copy.revision = bitmap->Revision();
}

void Resources::CountDraw(std::size_t triangles) {
    ++_statistics.draws;
    _statistics.triangles += triangles;
}

} // namespace Quorvane::Gl
