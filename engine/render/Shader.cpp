/*
 * Builds a GL program for one pair of flags and sets its uniforms. The constructor puts defines
 * before the shared fragment source, compiles both stages, fixes the attribute slots, links, and
 * then looks up the uniform locations that `use` writes. All of it needs a current GL context.
 */
#include "engine/render/Shader.h"

#include <GLES2/gl2.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kVertexSource = R"(
uniform mat3 projection;
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
varying vec2 pixelUv;
varying vec4 tint;

void main() {
    gl_Position = vec4((projection * vec3(position, 1.0)).xy, 0.0, 1.0);
    pixelUv = uv;
    tint = color;
}
)";

// Medium precision cannot tell the pixels of a large sheet apart.
constexpr const char* kFragmentSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform float alphaThreshold;
varying vec2 pixelUv;
varying vec4 tint;

void main() {
#ifdef TEXTURED
    gl_FragColor = texture2D(picture, pixelUv) * tint;
#else
    gl_FragColor = tint;
#endif
#ifdef TESTS_ALPHA
    if (gl_FragColor.a <= alphaThreshold) discard;
#endif
}
)";

void attachStage(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion, so it stays usable for the link and goes away
    // with the program.
    glDeleteShader(shader);
}

// A stage that did not compile makes the link fail too, so this one check reports both kinds of
// error.
void link(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    char reason[512] = "";
    glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
    logError("The graphics driver refuses a shader: %s", reason);
}

}  // namespace

Shader::Shader(bool textured, bool testsAlpha) : _program(glCreateProgram()) {
    std::string fragmentSource;
    if (textured) fragmentSource += "#define TEXTURED\n";
    if (testsAlpha) fragmentSource += "#define TESTS_ALPHA\n";
    // The defines have to come before the source, because its #ifdef lines test them.
    fragmentSource += kFragmentSource;

    attachStage(_program, GL_VERTEX_SHADER, kVertexSource);
    attachStage(_program, GL_FRAGMENT_SHADER, fragmentSource.c_str());
    // A binding takes effect at the next link, so these come first. They give each variant the
    // same slots: 0, 1 and 2.
    glBindAttribLocation(_program, kPosition, "position");
    glBindAttribLocation(_program, kUv, "uv");
    glBindAttribLocation(_program, kColor, "color");
    link(_program);
    _projectionLocation = glGetUniformLocation(_program, "projection");
    // A variant that never reads the threshold may have no such uniform; the location is then -1,
    // which glUniform1f ignores.
    _thresholdLocation = glGetUniformLocation(_program, "alphaThreshold");
}

Shader::~Shader() {
    glDeleteProgram(_program);
}

void Shader::use(const Transform& projection, float alphaThreshold) const {
    // The uniform calls write to the program in use, so this must come before them.
    glUseProgram(_program);
    glUniformMatrix3fv(_projectionLocation, 1, GL_FALSE, &projection[0][0]);
    glUniform1f(_thresholdLocation, alphaThreshold);
}

}  // namespace engine
