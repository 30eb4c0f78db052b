#pragma once

#include "platform/scene/math.h"

namespace marzipan {

/// One of the few programs that draw `Vertex` triangles. Each does only what its kind needs, because without a
/// graphics card every instruction is paid for in every pixel.
class Shader {
public:
    struct Kind {
        bool glyphs = false;
        bool stencil = false;
    };

    /// Throws `std::runtime_error` if the driver refuses it.
    explicit Shader(Kind kind);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader();

    /// Points the attributes of all shaders into the bound vertex buffer.
    static void DescribeVertices();

    /// The picture is expected on texture unit 0 and the stencil on unit 1.
    void Use(Vector2 screenSize, Vector2 textureSize) const;
    void SetStencil(const Affine& screenToTexel, Vector2 stencilSize) const;

private:
    unsigned m_program;
    int m_scales = -1, m_stencilU = -1, m_stencilV = -1;
};

}  // namespace marzipan
