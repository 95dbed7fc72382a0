#pragma once
// OpenGL through libepoxy, which finds the functions of whatever context is current (GL 3.3 core on
// desktops, GLES 3.0 on phones).
#include <epoxy/gl.h>
