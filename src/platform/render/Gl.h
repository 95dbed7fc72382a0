#pragma once
// OpenGL through libepoxy, which finds the functions of whatever context is current (GL 3.3 core on
// desktops, GLES 3.0 on phones). In a browser the functions are Emscripten's GLES 3 over WebGL 2.
#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
