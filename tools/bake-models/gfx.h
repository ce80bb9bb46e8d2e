// Headless OpenGL ES 3 plumbing for the bake's pictures: a surfaceless context, programs, meshes, render
// targets read back into images, and the orthographic camera. One context lives for the whole run.
#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <string>
#include <vector>

#include "maths.h"

namespace bake {

// Throws std::runtime_error when there is no GLES 3 context to be had.
void CreateContext();

// The text of a shader in content/models/shaders; throws std::runtime_error when it is missing.
std::string ReadShader(const std::string& name);

class Program {
 public:
  Program(const std::string& vertex, const std::string& fragment, const std::string& defines = "");
  void Use() const { glUseProgram(myId); }
  GLint operator[](const char* name);
  void Set(const char* name, int v) { glUniform1i((*this)[name], v); }
  void Set(const char* name, vec3 v) { glUniform3fv((*this)[name], 1, &v.x); }
  void Set(const char* name, vec4 v) { glUniform4fv((*this)[name], 1, &v.x); }
  void Set(const char* name, const mat4& m) { glUniformMatrix4fv((*this)[name], 1, false, &m[0].x); }

 private:
  GLuint myId = 0;
  std::map<std::string, GLint> myLocations;
};

// One vertex attribute of an interleaved buffer.
struct Attribute {
  int size;
  GLenum type;
  bool normalised;
};
GLuint UploadMesh(const void* vertices, size_t bytes, size_t stride, const std::vector<Attribute>& layout,
                  const void* indices, size_t indexBytes);
void DrawRange(size_t firstIndex, size_t count);  // 16-bit indices

// Straight (not premultiplied) RGBA, top row first.
struct Image {
  int width = 0, height = 0;
  std::vector<glm::u8vec4> pixels;
  Image() = default;
  Image(int w, int h, glm::u8vec4 fill) : width(w), height(h), pixels(size_t(w) * h, fill) {}
  // Lays `tile` over this image with its top left at x, y, by its alpha.
  void Paste(const Image& tile, int x, int y);
  void Save(const std::string& path) const;
  // Averages each `factor` by `factor` block, weighting colours by their alpha.
  Image Shrunk(int factor) const;
};

class Target {
 public:
  Target(int width, int height, int samples);
  void Clear(vec4 to = vec4(0)) const;
  // Resolves, reads back and shrinks by `shrink` in each direction.
  Image Read(int shrink = 1) const;
  int Width() const { return myWidth; }
  int Height() const { return myHeight; }

 private:
  int myWidth, myHeight;
  GLuint myDrawBuffer = 0, myResolvedBuffer = 0;
};

struct Camera {
  mat4 viewProjection;
  vec3 right, up, forward;
  // Orthographic; `halfHeight` is half the view's height in world units; yaw and pitch in degrees.
  Camera(vec3 lookAt, float yaw, float pitch, float halfHeight, float aspect);
};

}  // namespace bake
