/*
 * Compiles pairs of shaders into GL programs and keeps the uniform values to draw with beside
 * them. Clones share the GL object and its looked-up locations, while each has its own map of
 * values. setUniform only stores a value; use() binds the GL program and uploads the whole map, so
 * a change shows at the next draw with that object. The cache hands out programs by name.
 * Compiling, using and deleting programs need the GL context to be current.
 */
#include "engine/render/Program.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/GL.h"

namespace engine {

// Held through a shared_ptr by a Program and its clones: the GL program is deleted when the last
// of them goes, which has to happen while the context still exists.
struct CompiledProgram {
    GLuint id = 0;
    GLint projection = -1;
    std::map<std::string, GLint> locations;
    ~CompiledProgram() {
        if (id) glDeleteProgram(id);
    }
    // A name the shader lacks is remembered as -1 too, so GL is asked once per name and not on
    // every draw.
    GLint location(const std::string& name) {
        auto it = locations.find(name);
        if (it != locations.end()) return it->second;
        return locations[name] = glGetUniformLocation(id, name.c_str());
    }
};

namespace {

// Gives 0 on failure, after reporting the driver's message cut to 1023 characters.
GLuint compile(GLenum kind, const std::string& source) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char message[1024] = {};
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        fail("shader does not compile: {}", message);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Grey mixes towards a weighted brightness: pure red (1, 0, 0) at v_grey 1 becomes 0.299 in all
// three channels.
const std::string kDefaultFragment = R"(precision mediump float;
varying vec2 v_texCoord;
varying vec4 v_color;
varying float v_grey;
uniform sampler2D u_texture;
varying float v_additive;
void main() {
    vec4 c = texture2D(u_texture, v_texCoord) * v_color;
    float l = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    vec3 rgb = mix(c.rgb, vec3(l), v_grey);
    // Additive light in a premultiplied batch: scaled by its alpha, and covering nothing.
    gl_FragColor = mix(vec4(rgb, c.a), vec4(rgb * c.a, 0.0), v_additive);
}
)";

}  // namespace

const std::string& Program::defaultVertexSource() {
    static const std::string source = R"(attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
attribute float a_grey;
attribute float a_additive;
uniform mat4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;
varying float v_grey;
varying float v_additive;
void main() {
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
    v_grey = a_grey;
    v_additive = a_additive;
}
)";
    return source;
}

Program* Program::create(const std::string& vertexSource, const std::string& fragmentSource) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return nullptr;
    }
    auto compiled = std::make_shared<CompiledProgram>();
    compiled->id = glCreateProgram();
    glAttachShader(compiled->id, vs);
    glAttachShader(compiled->id, fs);
    // Locations count only if bound before the link. Renderer::setupState feeds these same
    // numbers, 0 to 4, so the two lists must change together.
    glBindAttribLocation(compiled->id, 0, "a_position");
    glBindAttribLocation(compiled->id, 1, "a_texCoord");
    glBindAttribLocation(compiled->id, 2, "a_color");
    glBindAttribLocation(compiled->id, 3, "a_grey");
    glBindAttribLocation(compiled->id, 4, "a_additive");
    glLinkProgram(compiled->id);
    // GL keeps the shaders while they are attached and frees them once the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(compiled->id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char message[1024] = {};
        glGetProgramInfoLog(compiled->id, sizeof message, nullptr, message);
        fail("shader program does not link: {}", message);
        return nullptr;
    }
    compiled->projection = glGetUniformLocation(compiled->id, "u_projection");
    auto* p = makeAutoreleased<Program>();
    p->compiled_ = std::move(compiled);
    p->uniforms_["u_texture"] = 0;
    return p;
}

Program* Program::clone() const {
    auto* p = makeAutoreleased<Program>();
    p->compiled_ = compiled_;
    p->uniforms_ = uniforms_;
    return p;
}

void Program::setUniform(const std::string& name, Value value) { uniforms_[name] = value; }

bool Program::hasUniform(const std::string& name) const { return compiled_->location(name) >= 0; }

void Program::use(const float* projection) {
    glUseProgram(compiled_->id);
    if (compiled_->projection >= 0) glUniformMatrix4fv(compiled_->projection, 1, GL_FALSE, projection);
    // Clones write to the same GL program, so another clone's values may be in it: the set is
    // uploaded again on every call.
    for (auto& [name, value] : uniforms_) {
        GLint at = compiled_->location(name);
        if (at < 0) continue;
        std::visit(
            [at](auto& v) {
                using T = std::decay_t<decltype(v)>;
                // The last branch takes glm::mat3 by elimination, so a new alternative in Value
                // needs its own test before it.
                if constexpr (std::is_same_v<T, int>)
                    glUniform1i(at, v);
                else if constexpr (std::is_same_v<T, float>)
                    glUniform1f(at, v);
                else if constexpr (std::is_same_v<T, glm::vec2>)
                    glUniform2fv(at, 1, glm::value_ptr(v));
                else if constexpr (std::is_same_v<T, glm::vec3>)
                    glUniform3fv(at, 1, glm::value_ptr(v));
                else if constexpr (std::is_same_v<T, glm::vec4>)
                    glUniform4fv(at, 1, glm::value_ptr(v));
                else
                    glUniformMatrix3fv(at, 1, GL_FALSE, glm::value_ptr(v));
            },
            value);
    }
}

ProgramCache* ProgramCache::getInstance() {
    static ProgramCache cache;
    return &cache;
}

// Only the default program is built on demand. Other names give null until add() has stored them.
// A default that failed to compile is not stored, so the next call tries again.
Program* ProgramCache::get(const std::string& name) {
    auto it = programs_.find(name);
    if (it != programs_.end()) return it->second.get();
    if (name == Program::DEFAULT) {
        Program* p = Program::create(Program::defaultVertexSource(), kDefaultFragment);
        if (p) programs_[name] = p;
        return p;
    }
    return nullptr;
}

void ProgramCache::add(const std::string& name, Program* program) { programs_[name] = program; }

void ProgramCache::clear() { programs_.clear(); }

}  // namespace engine
