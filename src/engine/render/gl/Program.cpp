/*
 * Builds one variant of a shader into a linked program and sets the values that programs take. The
 * constructor compiles the same source once for each stage, each time behind a preamble of macros,
 * then links the two. The result of linking is kept and steers the rest: Use() selects program 0
 * and Locate() answers -1 when it failed. Set() goes through Locate(), which remembers the places
 * of uniforms by name.
 */
#include "engine/render/gl/Program.h"

#include "base/EnumNames.h"
#include "base/Log.h"
#include "engine/render/Shader.h"

namespace pw {
namespace {

// The version has to be the first line of a GLSL ES 3.00 source, so the shader's own text must not
// state one.
std::string Preamble(GLenum stage, Features features) {
    std::string text = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    text += stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n"
                                      : "#define FRAGMENT\n#define VARYING in\nout vec4 pixel;\n";
    // Each set bit defines the macro of that feature: 5 is bits 0 and 2, which gives SKINNED and
    // SHADOWED. The loop ends once no higher bit is set.
    for (int bit = 0; features >> bit != 0; ++bit) {
        if (features >> bit & 1) {
            text += fmt::format("#define {}\n", EnumName(static_cast<Feature>(bit)));
        }
    }
    return text;
}

std::string ProblemWith(GLuint program, std::span<const GLuint> stages) {
    std::array<char, 1024> problem{};
    glGetProgramInfoLog(program, problem.size(), nullptr, problem.data());
    for (const GLuint stage : stages) {
        GLint status = GL_FALSE;
        // The log of a stage that failed replaces the linker's, which can only say that a stage is
        // unusable. If both failed, the last one's is returned.
        if (glGetShaderiv(stage, GL_COMPILE_STATUS, &status); status != GL_TRUE) {
            glGetShaderInfoLog(stage, problem.size(), nullptr, problem.data());
        }
    }
    return problem.data();
}

} // namespace

Program::Program(const Shader& shader, Features features) {
    const std::array stages{Attach(GL_VERTEX_SHADER, shader, features), Attach(GL_FRAGMENT_SHADER, shader, features)};
    glLinkProgram(m_name);
    GLint status = GL_FALSE;
    glGetProgramiv(m_name, GL_LINK_STATUS, &status);
    m_isLinked = status == GL_TRUE;
    if (m_isLinked) {
        BindInputs();
    } else {
        Log::Error("{}.glsl: {}", shader.ResourcePath(), ProblemWith(m_name, stages));
    }
    // Only now, since ProblemWith() still reads the logs of the stages. A deleted shader lives on
    // while it is attached, so it is detached first.
    for (const GLuint stage : stages) {
        glDetachShader(m_name, stage);
        glDeleteShader(stage);
    }
}

GLuint Program::Attach(GLenum stage, const Shader& shader, Features features) const {
    const std::string source = Preamble(stage, features) + shader.Source();
    const char* text = source.c_str();
    const GLuint name = glCreateShader(stage);
    glShaderSource(name, 1, &text, nullptr);
    glCompileShader(name);
    glAttachShader(m_name, name);
    return name;
}

void Program::BindInputs() {
    // glUniform1i writes to the program in use. Use() needs m_isLinked, so this may only run after
    // that is set.
    Use();
    glUniform1i(Locate("picture"), PICTURE_UNIT);
    glUniform1i(Locate("shadowMap"), SHADOW_UNIT);
    glUniform1i(Locate("surfaceMap"), SURFACE_UNIT);
    glUniform1i(Locate("overlay"), OVERLAY_UNIT);
    for (const auto& [block, binding] : {std::pair("Scene", SCENE_BLOCK), std::pair("Skin", SKIN_BLOCK)}) {
        if (const GLuint index = glGetUniformBlockIndex(m_name, block); index != GL_INVALID_INDEX) {
            glUniformBlockBinding(m_name, index, binding);
        }
    }
}

GLint Program::Locate(std::string_view uniform) {
    auto known = m_locations.find(uniform);
    if (known == m_locations.end()) {
        const std::string name(uniform);
        // OpenGL ignores writes to location -1. Names that are not found are remembered too, so
        // the driver is asked once for each.
        known = m_locations.emplace(name, m_isLinked ? glGetUniformLocation(m_name, name.c_str()) : -1).first;
    }
    return known->second;
}

} // namespace pw
