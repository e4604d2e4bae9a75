#pragma once
// OpenGL ES 2.0, included in one place.

#include <GLES2/gl2.h>
