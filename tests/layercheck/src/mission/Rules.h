#pragma once
#include <btBulletDynamicsCommon.h>
#include "../../tools/gen/Maker.h"
#include "kit/Health.h"
