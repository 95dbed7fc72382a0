#pragma once
#include "mission/Rules.h"
#include "platform/core/Clock.h"
