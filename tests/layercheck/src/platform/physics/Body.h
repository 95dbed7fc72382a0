#pragma once
#include "platform/audio/Clip.h"
#include <btBulletDynamicsCommon.h>
