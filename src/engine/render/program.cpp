/*
 * Builds GLSL programs from source text and sets their uniforms by name. The constructor compiles
 * both stages, links them and turns a failure into a ShaderError carrying the driver's log. Shared
 * puts a table of weak references in front of that constructor, so callers own the program
 * together and it goes when the last one lets go. The Set overloads find their uniform through
 * Location, and write to the program in use, so Use comes first.
 */
#include "engine/render/program.h"

#include <fmt/format.h>

#include <cstring>
#include <map>
#include <utility>

#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

// The reported length counts the closing zero, so the string is cut back to its text at the end.
// At least one byte is kept, so an empty log still gives a terminated string.
std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
  isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
  log.resize(std::strlen(log.c_str()));
  return log;
}

GLuint Compile(const std::string& name, GLenum stage, std::string_view defines, std::string_view body) {
  std::string text =
      fmt::format("#version 300 es\nprecision highp float;\nprecision highp int;\n{}\n#line 1\n{}", defines, body);
  const char* source = text.c_str();
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    std::string log = InfoLog(shader, false);
    glDeleteShader(shader);
    throw ShaderError(fmt::format("shader \"{}\" ({} stage) does not compile: {}", name,
                                  stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log));
  }
  return shader;
}

}  // namespace

std::shared_ptr<Program> Program::Shared(std::string name, std::string_view vertex, std::string_view fragment,
                                         std::string_view defines) {
  static std::map<std::string, std::weak_ptr<Program>> alive;
  std::string key = fmt::format("{}\n{}\n{}\n{}", name, defines, vertex, fragment);
  // A map's references stay valid as it grows, so `slot` can be filled after the program is made.
  // If making it throws, the slot stays empty and the next call tries again.
  std::weak_ptr<Program>& slot = alive[std::move(key)];
  if (auto found = slot.lock()) return found;
  auto made = std::make_shared<Program>(std::move(name), vertex, fragment, defines);
  slot = made;
  return made;
}

Program::Program(std::string name, std::string_view vertex, std::string_view fragment, std::string_view defines)
    : name_(std::move(name)) {
  GLuint vertexShader = Compile(name_, GL_VERTEX_SHADER, defines, vertex);
  GLuint fragmentShader = 0;
  try {
    fragmentShader = Compile(name_, GL_FRAGMENT_SHADER, defines, fragment);
  } catch (...) {
    // A constructor that throws never reaches the destructor, so what was made so far is deleted
    // by hand, here and after a failed link.
    glDeleteShader(vertexShader);
    throw;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vertexShader);
  glAttachShader(id_, fragmentShader);
  glLinkProgram(id_);
  // An attached shader is only marked for deletion, and goes when the program does.
  glDeleteShader(vertexShader);
  glDeleteShader(fragmentShader);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    std::string log = InfoLog(id_, true);
    glDeleteProgram(std::exchange(id_, 0));
    throw ShaderError(fmt::format("shader \"{}\" does not link: {}", name_, log));
  }
}

Program::Program(Program&& other) noexcept { *this = std::move(other); }

// Locations hold only for the program they were asked of, so the cache moves with the id. The
// source's id becomes 0, which leaves its destructor nothing to delete.
Program& Program::operator=(Program&& other) noexcept {
  if (this != &other) {
    if (id_) glDeleteProgram(id_);
    id_ = std::exchange(other.id_, 0);
    name_ = std::move(other.name_);
    locations_ = std::move(other.locations_);
  }
  return *this;
}

Program::~Program() {
  if (id_) glDeleteProgram(id_);
}

GLint Program::Location(const char* name) {
  for (const CachedLocation& cached : locations_)
    if (cached.key == name) return cached.location;
  // The same text at another address (a name built at run time) finds the same location, just more slowly.
  for (const CachedLocation& cached : locations_)
    if (cached.name == name) return cached.location;
  // A result of -1 is cached too, so a uniform the compiler dropped doesn't cost a driver query on
  // every call.
  GLint location = glGetUniformLocation(id_, name);
  locations_.push_back({name, name, location});
  return location;
}

void Program::Set(const char* name, const glm::mat4& value) {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

void Program::Set(const char* name, const glm::vec4* values, int count) {
  glUniform4fv(Location(name), count, glm::value_ptr(*values));
}

// `values` points at `count` matrices in a row. GL_FALSE fits because glm already stores them by
// column.
void Program::Set(const char* name, const glm::mat4* values, int count) {
  glUniformMatrix4fv(Location(name), count, GL_FALSE, glm::value_ptr(*values));
}

}  // namespace engine
