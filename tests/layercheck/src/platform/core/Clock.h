#pragma once
#include "kit/Health.h"
