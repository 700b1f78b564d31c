#pragma once
// OpenGL ES 3.0 only: the renderer must also run on phones.
#include <GLES3/gl3.h>
