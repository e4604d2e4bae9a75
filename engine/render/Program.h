#pragma once
// Shader programs by name, with uniform values.
//
// A `Program` is a compiled pair of shaders and a set of uniform values. Nodes that need their own
// values take a `clone()`, which shares the compiled shaders. Drawing with the same program object
// keeps batching; a different object starts a new batch.

#include <map>
#include <memory>
#include <string>
#include <variant>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Object.h"

namespace engine {

struct CompiledProgram;

class Program : public Object {
public:
    /// Names of the built-in programs.
    static constexpr const char* DEFAULT = "position_texture_color";  // sprites; grey through an attribute
    static constexpr const char* HUE = "hue_program";

    /// Compiles GLSL ES sources; the vertex shader gets attributes a_position, a_texCoord, a_color,
    /// a_grey and a_additive and the uniform u_projection (mat4). Null on a compile or link error (logged).
    static Program* create(const std::string& vertexSource, const std::string& fragmentSource);
    /// The standard vertex shader, for programs that only change the fragment stage.
    static const std::string& defaultVertexSource();
    /// A new program state sharing the compiled shaders, with a copy of the uniform values.
    Program* clone() const;

    using Value = std::variant<int, float, glm::vec2, glm::vec3, glm::vec4, glm::mat3>;
    void setUniform(const std::string& name, Value value);
    /// Binds the program and uploads its uniforms (the renderer calls it).
    void use(const float* projection);
    bool hasUniform(const std::string& name) const;

private:
    std::shared_ptr<CompiledProgram> compiled_;
    std::map<std::string, Value> uniforms_;
};

/// Programs kept under names.
class ProgramCache {
public:
    static ProgramCache* getInstance();
    Program* get(const std::string& name);
    void add(const std::string& name, Program* program);
    void clear();

private:
    std::map<std::string, Ref<Program>> programs_;
};

}  // namespace engine
