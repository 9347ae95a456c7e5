/*
 * Builds a linked GL program from lists of source pieces and sets its uniforms by name. The
 * constructor compiles both stages, links them and throws with the driver's log when either step
 * fails. The Set overloads all go through Location, which asks GL for a name once and then answers
 * from a cache. They write to whichever program is in use, so Use has to come before Set.
 */
#include "engine/render/gl/GLProgram.h"
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <vector>

namespace Engine::Render {

GLProgram::GLProgram(const char* name, const std::vector<const char*>& vertex,
                     const std::vector<const char*>& fragment)
    : m_Name(name) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment);
    m_Id = glCreateProgram();
    glAttachShader(m_Id, vs);
    glAttachShader(m_Id, fs);
    glLinkProgram(m_Id);
    // Deleting an attached shader only marks it, and GL frees it together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(m_Id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(m_Id, sizeof log, nullptr, log);
        // The destructor does not run when a constructor throws, so the program is deleted here,
        // after its log has been read.
        glDeleteProgram(m_Id);
        throw std::runtime_error("shader program " + m_Name + " does not link: " + log);
    }
}

GLProgram::~GLProgram() { glDeleteProgram(m_Id); }

GLuint GLProgram::Compile(GLenum stage, const std::vector<const char*>& pieces) {
    // GLSL wants the version directive ahead of everything else, so it precedes even the pieces
    // that only define macros.
    std::vector<const char*> sources{"#version 330 core\n"};
    sources.insert(sources.end(), pieces.begin(), pieces.end());
    const GLuint id = glCreateShader(stage);
    glShaderSource(id, static_cast<GLsizei>(sources.size()), sources.data(), nullptr);
    glCompileShader(id);
    GLint ok = 0;
    glGetShaderiv(id, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(id, sizeof log, nullptr, log);
        glDeleteShader(id);
        throw std::runtime_error("shader " + m_Name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                                 " does not compile: " + log);
    }
    return id;
}

GLint GLProgram::Location(const char* name) {
    auto it = m_Locations.find(name);
    // A name without an active uniform gives -1, which is cached too; GL ignores a write to
    // location -1.
    if (it == m_Locations.end()) it = m_Locations.emplace(name, glGetUniformLocation(m_Id, name)).first;
    return it->second;
}

void GLProgram::Set(const char* name, int v) { glUniform1i(Location(name), v); }
void GLProgram::Set(const char* name, Vec2 v) { glUniform2fv(Location(name), 1, glm::value_ptr(v)); }
void GLProgram::Set(const char* name, Vec3 v) { glUniform3fv(Location(name), 1, glm::value_ptr(v)); }
void GLProgram::Set(const char* name, Vec4 v) { glUniform4fv(Location(name), 1, glm::value_ptr(v)); }
void GLProgram::Set(const char* name, const glm::mat3& v) { glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(v)); }
void GLProgram::Set(const char* name, const Mat4& v) { glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(v)); }

}  // namespace Engine::Render
