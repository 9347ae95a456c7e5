#pragma once
#include "engine/core/Math.h"
#include <epoxy/gl.h>
#include <vector>
#include <string>
#include <unordered_map>

namespace Engine::Render {

// A linked shader program and the locations of its uniforms.
class GLProgram {
public:
    // Each stage's source pieces follow the version line. Throws std::runtime_error with the log.
    GLProgram(const char* name, const std::vector<const char*>& vertex, const std::vector<const char*>& fragment);
    ~GLProgram();
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;

    void Use() const { glUseProgram(m_Id); }
    void Set(const char* name, int v);
    void Set(const char* name, Vec2 v);
    void Set(const char* name, Vec3 v);
    void Set(const char* name, Vec4 v);
    void Set(const char* name, const glm::mat3& v);
    void Set(const char* name, const Mat4& v);

private:
    GLint Location(const char* name);
    GLuint Compile(GLenum stage, const std::vector<const char*>& pieces);

    std::string m_Name;
    GLuint m_Id = 0;
    std::unordered_map<std::string, GLint> m_Locations;
};

}  // namespace Engine::Render
