/*
 * Makes an offscreen OpenGL ES 3 context and wraps what drawing a picture needs: shader programs,
 * meshes, render targets, images and an orthographic camera. CreateContext must run first, on the
 * thread that draws, because the GL calls here act on the context it makes current. A picture
 * starts with Target::Clear, which binds the target, is filled by DrawRange, and comes back
 * through Target::Read as an Image. Colour is premultiplied by alpha while in GL and straight in
 * an Image; Read converts between the two. Failures to set up, compile, link or save throw
 * std::runtime_error.
 */
#include "gfx.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

// The portraits ship with the game, so their pixels are packed by zlib, which makes them about a third smaller
// than the image writer's own packing at about the same speed; the writer frees what this returns.
unsigned char* PackPixels(unsigned char* data, int length, int* packedLength, int level) {
  // The worst-case packed size, so compress2 cannot run out of room; the call then replaces it
  // with the length really used.
  uLongf size = compressBound(uLong(length));
  // Must come from malloc, since the image writer releases it with free by default.
  auto* packed = static_cast<unsigned char*>(std::malloc(size));
  if (packed == nullptr || compress2(packed, &size, data, uLong(length), level) != Z_OK) {
    std::free(packed);
    // A null result makes stbi_write_png return 0, which Image::Save turns into an exception.
    return nullptr;
  }
  *packedLength = int(size);
  return packed;
}

}  // namespace

// Has to stand before the include, which falls back on its own packer when this is not defined,
// and after PackPixels, which it names.
#define STBIW_ZLIB_COMPRESS PackPixels
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace bake {

namespace {
constexpr int kPngCompression = 6;  // zlib's default: more takes much longer for little
// Anything beyond is clipped. Orthographic depth is linear, so 24 bits cut the 240 units into
// steps of about 0.000014.
constexpr float kDepthRange = 120;  // world units either side of the camera's point of interest
}  // namespace

void CreateContext() {
  // The surfaceless platform needs no window system, so this runs on a machine without a display
  // server.
  EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr))
    throw std::runtime_error("no surfaceless EGL display");
  eglBindAPI(EGL_OPENGL_ES_API);
  const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
  // With no surface there is no default framebuffer to draw into; a Target has to be bound first.
  if (!context || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
    throw std::runtime_error("no GLES 3 context");
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glDisable(GL_DITHER);
  glFrontFace(GL_CW);  // left-handed world
  // Expects shaders to output colour already multiplied by alpha. This sets only the function:
  // GL_BLEND stays off until drawing code enables it.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // PackPixels gets its level through this global, so a picture saved before CreateContext would
  // use the image writer's own default.
  stbi_write_png_compression_level = kPngCompression;
}

std::string ReadShader(const std::string& name) {
  std::ifstream in(std::string(BAKE_MODELS_SHADER_DIR) + "/" + name);
  if (!in) throw std::runtime_error("no shader " + name + " in " BAKE_MODELS_SHADER_DIR);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Program::Program(const std::string& vertex, const std::string& fragment, const std::string& defines) {
  myId = glCreateProgram();
  char log[4096] = "";
  GLint ok;
  for (GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
    // The version directive must come first in the source, so shader files carry none of their
    // own; the defines are whole preprocessor lines, put in before the shader's text.
    std::string text =
        "#version 300 es\nprecision highp float;\n" + defines + "\n" + (stage == GL_VERTEX_SHADER ? vertex : fragment);
    const char* source = text.c_str();
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    if (!ok) throw std::runtime_error(std::string("shader: ") + log);
    glAttachShader(myId, shader);
  }
  glLinkProgram(myId);
  glGetProgramiv(myId, GL_LINK_STATUS, &ok);
  glGetProgramInfoLog(myId, sizeof log, nullptr, log);
  if (!ok) throw std::runtime_error(std::string("program: ") + log);
}

GLint Program::operator[](const char* name) {
  // Asks GL once per name. A uniform the program lacks gives -1, which is remembered too and which
  // glUniform calls ignore.
  auto [it, isNew] = myLocations.try_emplace(name);
  if (isNew) it->second = glGetUniformLocation(myId, name);
  return it->second;
}

GLuint UploadMesh(const void* vertices, size_t bytes, size_t stride, const std::vector<Attribute>& layout,
                  const void* indices, size_t indexBytes) {
  GLuint array, buffers[2];
  glGenVertexArrays(1, &array);
  // The vertex array records the attribute pointers and the index buffer bound after this, so it
  // must be bound first. It is still bound on return.
  glBindVertexArray(array);
  glGenBuffers(2, buffers);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), vertices, GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexBytes), indices, GL_STATIC_DRAW);
  size_t offset = 0;
  for (size_t i = 0; i < layout.size(); ++i) {
    const Attribute& a = layout[i];
    // The position in the layout is the shader's attribute location, so the two orders must agree.
    glEnableVertexAttribArray(GLuint(i));
    glVertexAttribPointer(GLuint(i), a.size, a.type, a.normalised, GLsizei(stride),
                          // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the buffer as a pointer
                          reinterpret_cast<const void*>(offset));
    // Attributes are packed without gaps: 3 floats, 4 bytes and 2 half floats start at 0, 12 and
    // 16. Types other than the two float ones count as one byte per component, so wider integers
    // do not fit this layout.
    const size_t width = a.type == GL_HALF_FLOAT ? 2 : a.type == GL_FLOAT ? 4 : 1;
    offset += width * a.size;
  }
  return array;
}

// Draws from the bound vertex array. Indices are 16 bits wide, so firstIndex 300 starts at byte
// 600.
void DrawRange(size_t firstIndex, size_t count) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the bound buffer as a pointer
  glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_SHORT, reinterpret_cast<const void*>(firstIndex * 2));
}

void Image::Paste(const Image& tile, int x, int y) {
  for (int j = 0; j < tile.height; ++j)
    for (int i = 0; i < tile.width; ++i) {
      const int tx = x + i, ty = y + j;
      // Parts of the tile that hang over the edge are cut off.
      if (tx < 0 || ty < 0 || tx >= width || ty >= height) continue;
      const vec4 over = vec4(tile.pixels[size_t(j) * tile.width + i]) / 255.f;
      glm::u8vec4& under = pixels[size_t(ty) * width + tx];
      const vec4 below = vec4(under) / 255.f;
      // Straight-alpha "over": half-clear on half-clear gives alpha .75, the colour two thirds the
      // tile's and one third what lay below. Where both are fully clear, the test below avoids
      // dividing by zero.
      const float alpha = over.a + below.a * (1 - over.a);
      const vec3 colour = alpha > 0 ? (vec3(over) * over.a + vec3(below) * below.a * (1 - over.a)) / alpha : vec3(0);
      under = glm::u8vec4(glm::round(vec4(colour, alpha) * 255.f));
    }
}

// Averages blocks of factor by factor pixels; columns and rows left over at the right and bottom
// are dropped.
Image Image::Shrunk(int factor) const {
  Image small(width / factor, height / factor, {0, 0, 0, 0});
  for (int y = 0; y < small.height; ++y)
    for (int x = 0; x < small.width; ++x) {
      vec4 sum(0);
      for (int j = 0; j < factor * factor; ++j) {
        // Weighting by alpha keeps clear pixels from darkening edges: one opaque red and three
        // clear pixels give full red at alpha 64.
        const vec4 p = vec4(pixels[size_t(y * factor + j / factor) * width + x * factor + j % factor]);
        sum += vec4(vec3(p) * p.a, p.a);
      }
      small.pixels[size_t(y) * small.width + x] =
          glm::u8vec4(glm::round(vec4(vec3(sum) / std::max(sum.a, 1.f), sum.a / float(factor * factor))));
    }
  return small;
}

void Image::Save(const std::string& path) const {
  if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), 0))
    throw std::runtime_error("cannot write " + path);
}

Target::Target(int w, int h, int samples) : myWidth(w), myHeight(h) {
  // Attaches to whichever framebuffer is bound, so each one is bound before its storage is made.
  auto storage = [&](GLenum format, GLenum attachment, int count) {
    GLuint buffer;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, count, format, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  glGenFramebuffers(1, &myResolvedBuffer);
  // Both names start as one framebuffer. Without multisampling they stay equal, which tells Read
  // there is nothing to resolve.
  glBindFramebuffer(GL_FRAMEBUFFER, myDrawBuffer = myResolvedBuffer);
  storage(GL_RGBA8, GL_COLOR_ATTACHMENT0, 0);
  storage(GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, 0);
  if (samples <= 1) return;
  glGenFramebuffers(1, &myDrawBuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, myDrawBuffer);
  storage(GL_RGBA8, GL_COLOR_ATTACHMENT0, samples);
  storage(GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, samples);
}

// Also binds the target and sets its viewport, so call it before drawing. A translucent colour
// should be given premultiplied.
void Target::Clear(vec4 to) const {
  glBindFramebuffer(GL_FRAMEBUFFER, myDrawBuffer);
  glViewport(0, 0, myWidth, myHeight);
  glClearColor(to.r, to.g, to.b, to.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Image Target::Read(int shrink) const {
  if (myDrawBuffer != myResolvedBuffer) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, myDrawBuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, myResolvedBuffer);
    // Resolving samples needs equal rectangles and matching colour formats, which is why both
    // framebuffers use GL_RGBA8.
    glBlitFramebuffer(0, 0, myWidth, myHeight, 0, 0, myWidth, myHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  // Pixels cannot be read from a multisampled framebuffer. This binding remains afterwards, so
  // call Clear before drawing again.
  glBindFramebuffer(GL_FRAMEBUFFER, myResolvedBuffer);
  std::vector<glm::u8vec4> in(size_t(myWidth) * myHeight);
  glReadPixels(0, 0, myWidth, myHeight, GL_RGBA, GL_UNSIGNED_BYTE, in.data());
  Image out;
  out.width = myWidth / shrink, out.height = myHeight / shrink;
  // GL's rows run from the bottom up, so walking down from the top puts the image's top row first.
  // With height 10 and shrink 4, y is 6 then 2, matching the 2 rows of out.height.
  for (int y = myHeight - shrink; y >= 0; y -= shrink)
    for (int x = 0; x + shrink <= myWidth; x += shrink) {
      vec4 sum(0);
      for (int i = 0; i < shrink * shrink; ++i) sum += vec4(in[size_t(y + i / shrink) * myWidth + x + i % shrink]);
      // A premultiplied red of 128 at alpha 128 becomes 255. The lower bound of 1 covers blocks
      // that are wholly clear, and the cap keeps the result within a byte.
      const vec3 straight = glm::min(vec3(sum) * 255.f / std::max(sum.a, 1.f), 255.f);  // undo premultiplied alpha
      out.pixels.emplace_back(glm::round(vec4(straight, sum.a / float(shrink * shrink))));
    }
  return out;
}

Camera::Camera(vec3 lookAt, float yaw, float pitch, float halfHeight, float aspect) {
  mat3 axes(TurnY(yaw) * TurnX(pitch));
  right = axes[0], up = axes[1], forward = axes[2];
  const float halfWidth = halfHeight * aspect;
  // The eye sits at the point of interest itself; the negative near plane keeps what lies behind
  // it in view. Using the turned up axis keeps the view defined even when looking straight down.
  viewProjection = glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, -kDepthRange, kDepthRange) *
                   glm::lookAtLH(lookAt, lookAt + forward, up);
}

}  // namespace bake
