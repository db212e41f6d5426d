#pragma once

#include "base/math/Math.h"
#include "engine/render/gl/GlObject.h"

#include <map>
#include <string>

namespace pw {

class Shader;

/// The variants of a shader: each that is chosen is defined as a macro of its name.
enum class Feature {
    SKINNED,
    TEXTURED,
    SHADOWED,
    FINE_SHADOWS,
    GLOSSY,
    LOCAL_LIGHTS,
    BLENDED,
    IN_WORLD,
    DISTANCE_FIELD,
    STARRY,
    WITHOUT_OVERLAY
};

/// A set of features, as bits.
using Features = unsigned;

constexpr Features With(Feature feature, bool isChosen = true) {
    return isChosen ? 1u << static_cast<int>(feature) : 0;
}

/// One variant of a shader, compiled. One that does not compile is logged as an error, and draws nothing.
class Program {
public:
    Program(const Shader& shader, Features features);
    ~Program() { glDeleteProgram(m_name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool IsUsable() const { return m_isLinked; }
    void Use() const { glUseProgram(m_isLinked ? m_name : 0); }

    /// The program must be in use. A uniform that it lacks is ignored.
    void Set(std::string_view uniform, int value) { glUniform1i(Locate(uniform), value); }
    void Set(std::string_view uniform, glm::ivec4 value) { glUniform4iv(Locate(uniform), 1, &value.x); }
    void Set(std::string_view uniform, float value) { glUniform1f(Locate(uniform), value); }
    void Set(std::string_view uniform, Vec2 value) { glUniform2fv(Locate(uniform), 1, &value.x); }
    void Set(std::string_view uniform, Vec4 value) { glUniform4fv(Locate(uniform), 1, &value.x); }
    void Set(std::string_view uniform, const Mat4& value) {
        glUniformMatrix4fv(Locate(uniform), 1, false, &value[0].x);
    }

private:
    GLuint Attach(GLenum stage, const Shader& shader, Features features) const;
    void BindInputs();
    GLint Locate(std::string_view uniform);

    GLuint m_name = glCreateProgram();
    bool m_isLinked = false;
    std::map<std::string, GLint, std::less<>> m_locations;
};

} // namespace pw
