// A linked GLSL ES 3.00 program with a cache of its uniform locations. Made once when its renderer starts,
// kept for the renderer's life; move-only. Sources carry no #version line: it is added, with the defines.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/gl.h"

namespace engine {

// A shader that did not compile or link; the message names the program and quotes the driver's log.
class ShaderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Program {
 public:
  Program() = default;
  // `name` appears in errors (for example "batch" or "dog: head"). Throws ShaderError.
  Program(std::string name, std::string_view vertex, std::string_view fragment, std::string_view defines = {});
  // The one program of these sources and defines among those alive, made if there is none: renderers of the
  // same kind (one for each layer of the world) share their programs instead of each linking its own,
  // which a software driver holds megabytes for. Whoever uses a shared program sets every uniform it
  // draws with before drawing. Shared within one GL context, as the game has. Throws ShaderError.
  static std::shared_ptr<Program> Shared(std::string name, std::string_view vertex, std::string_view fragment,
                                         std::string_view defines = {});
  Program(Program&& other) noexcept;
  Program& operator=(Program&& other) noexcept;
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  void Use() const { glUseProgram(id_); }
  // -1 when the program has no such active uniform (setting it is then harmless). Names are looked up by
  // address first, so string literals cost a pointer comparison after their first use.
  GLint Location(const char* name);

  void Set(const char* name, int value) { glUniform1i(Location(name), value); }
  void Set(const char* name, float value) { glUniform1f(Location(name), value); }
  void Set(const char* name, glm::vec2 value) { glUniform2f(Location(name), value.x, value.y); }
  void Set(const char* name, glm::vec3 value) { glUniform3f(Location(name), value.x, value.y, value.z); }
  void Set(const char* name, glm::vec4 value) { glUniform4f(Location(name), value.x, value.y, value.z, value.w); }
  void Set(const char* name, const glm::mat4& value);
  void Set(const char* name, const glm::vec4* values, int count);
  void Set(const char* name, const glm::mat4* values, int count);

  GLuint Id() const { return id_; }
  const std::string& Name() const { return name_; }

 private:
  struct CachedLocation {
    const char* key;   // the address it was first asked for by
    std::string name;  // a copy, for names asked for at other addresses
    GLint location;
  };
  GLuint id_ = 0;
  std::string name_;
  std::vector<CachedLocation> locations_;
};

}  // namespace engine
