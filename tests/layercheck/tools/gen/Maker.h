#pragma once
#include "mission/Rules.h"
