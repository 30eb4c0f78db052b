/*
 * Builds a GL program for each kind from one pair of sources, switching parts on with defines. All
 * programs share the same attribute locations, so the vertex layout is described once for all of
 * them. `Use` has to come before `SetStencil`, which writes to the program in use.
 */
#include "platform/render/shader.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include <GLES2/gl2.h>

#include "platform/render/draw_list.h"

namespace marzipan {
namespace {

// Pixels become clip space: on a screen 800 wide, x 0 gives -1, 400 gives 0 and 800 gives 1. The y
// axis is not flipped, so 0 is the bottom.
constexpr const char* kVertexSource = R"(
attribute vec4 place;
attribute vec4 color;
attribute vec2 ink;
uniform vec4 scales;
uniform vec3 stencilU, stencilV;
varying vec2 uv, coverage, stencilUv;
varying vec4 tint;
void main() {
    gl_Position = vec4(place.xy * scales.xy - 1.0, 0.0, 1.0);
    uv = place.zw * scales.zw;
    tint = color;
    coverage = ink;
    stencilUv = vec2(dot(stencilU, vec3(place.xy, 1.0)), dot(stencilV, vec3(place.xy, 1.0)));
})";

// For glyphs, `ink` holds a slope and an offset that turn the stored distance into coverage: with
// 8 and -3.5, a sample of 0.5 gives 0.5, 0.4 gives 0 and 0.6 gives 1. The stencil scales all four
// channels, as premultiplied colour needs.
constexpr const char* kFragmentSource = R"(
precision highp float;
uniform sampler2D picture, stencil;
varying vec2 uv, coverage, stencilUv;
varying vec4 tint;
void main() {
#ifdef GLYPHS
    vec4 result = tint * clamp(texture2D(picture, uv).a * coverage.x + coverage.y, 0.0, 1.0);
#else
    vec4 result = tint * texture2D(picture, uv);
#endif
#ifdef STENCIL
    result *= texture2D(stencil, stencilUv).a;
#endif
    gl_FragColor = result;
})";

struct Attribute {
    const char* name;
    int floats;
    std::size_t offset;
};

// "place" takes the position and the texel together.
constexpr Attribute kAttributes[] = {
    {"place", 4, offsetof(Vertex, position)}, {"color", 4, offsetof(Vertex, color)}, {"ink", 2, offsetof(Vertex, ink)}};

// A failed compile shows up when the program is linked. Deleting the stage only marks it, and it
// goes with the program it is attached to.
void AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

}  // namespace

Shader::Shader(Kind kind) : m_program(glCreateProgram()) {
    const std::string switches =
        std::string(kind.glyphs ? "#define GLYPHS\n" : "") + (kind.stencil ? "#define STENCIL\n" : "");
    AttachStage(m_program, GL_VERTEX_SHADER, kVertexSource);
    AttachStage(m_program, GL_FRAGMENT_SHADER, switches + kFragmentSource);
    // Locations take effect at linking, so they must be bound before it.
    for (GLuint i = 0; i < std::size(kAttributes); ++i) glBindAttribLocation(m_program, i, kAttributes[i].name);
    glLinkProgram(m_program);

    GLint linked = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[256] = "";
        glGetProgramInfoLog(m_program, sizeof reason, nullptr, reason);
        // A constructor that throws gets no destructor call, so the program is deleted here.
        glDeleteProgram(m_program);
        throw std::runtime_error(std::string("The graphics driver refused a shader: ") + reason);
    }
    m_scales = glGetUniformLocation(m_program, "scales");
    m_stencilU = glGetUniformLocation(m_program, "stencilU");
    m_stencilV = glGetUniformLocation(m_program, "stencilV");
    glUseProgram(m_program);
    // The picture's sampler keeps its default, unit 0. In kinds without a stencil the location is
    // -1, which GL ignores.
    glUniform1i(glGetUniformLocation(m_program, "stencil"), 1);
}

Shader::~Shader() {
    glDeleteProgram(m_program);
}

void Shader::DescribeVertices() {
    for (GLuint i = 0; i < std::size(kAttributes); ++i) {
        glEnableVertexAttribArray(i);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the buffer as a pointer.
        const auto* offset = reinterpret_cast<const void*>(kAttributes[i].offset);
        glVertexAttribPointer(i, kAttributes[i].floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset);
    }
}

void Shader::Use(Vector2 screenSize, Vector2 textureSize) const {
    glUseProgram(m_program);
    glUniform4f(m_scales, 2 / screenSize.x, 2 / screenSize.y, 1 / textureSize.x, 1 / textureSize.y);
}

void Shader::SetStencil(const Affine& screenToTexel, Vector2 stencilSize) const {
    // Dividing by the size turns texels into the 0 to 1 range. The axes are columns, while the
    // shader takes one row each for u and v.
    const Vector2 x = screenToTexel.xAxis / stencilSize;
    const Vector2 y = screenToTexel.yAxis / stencilSize;
    const Vector2 origin = Vector2(screenToTexel.origin) / stencilSize;
    glUniform3f(m_stencilU, x.x, y.x, origin.x);
    glUniform3f(m_stencilV, x.y, y.y, origin.y);
}

}  // namespace marzipan
