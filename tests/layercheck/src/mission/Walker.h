#pragma once
#include "platform/navigation/Agent.h"
