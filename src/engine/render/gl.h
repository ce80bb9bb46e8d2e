// The one place the OpenGL ES 3.0 headers are included, so every file of the renderer sees the same API.
#pragma once

#include <GLES3/gl3.h>
