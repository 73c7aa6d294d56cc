// What the passes share: the device's copies of shaders, meshes and pixels, each made at its first use.
#pragma once

#include "Engine/Rendering/Gl/Private/Objects.h"
#include "Engine/Rendering/Gl/Private/Program.h"
#include "Engine/Rendering/RenderFrame.h"

#include <map>
#include <memory>

namespace Quorvane::Gl {

enum class Wrap { Clamp, Repeat };

class Resources {
public:
    explicit Resources(std::filesystem::path shaderFolder);

    /// Frees the copies whose originals are gone, and starts the statistics afresh.
    void BeginFrame();

    const Program& Use(const ShaderVariant& variant);
    /// Binds a vertex array with the attributes 0 to 3.
    void Bind(const std::shared_ptr<const MeshData>& mesh);
    /// Binds to unit 0 a texture that reads with premultiplied alpha.
    void Bind(const std::shared_ptr<const Bitmap>& bitmap, Wrap wrap);

    void CountDraw(std::size_t triangles);
    RenderStatistics Statistics() const { return _statistics; }

private:
    struct MeshCopy {
        VertexArrayName array;
        BufferName vertices;
        BufferName indices;
    };

    struct BitmapCopy {
        TextureName texture;
        std::uint64_t revision = 0;
    };

    /// Keyed by owner and not by address, which a later original may have again.
    template <class Original, class Copy>
    using Copies = std::map<std::weak_ptr<const Original>, Copy, std::owner_less<>>;

    std::filesystem::path _shaderFolder;
    std::map<ShaderVariant, Program> _programs;
    Copies<MeshData, MeshCopy> _meshes;
    Copies<Bitmap, BitmapCopy> _bitmaps;
    SamplerName _clamping;
    SamplerName _repeating;
    RenderStatistics _statistics;
};

} // namespace Quorvane::Gl
