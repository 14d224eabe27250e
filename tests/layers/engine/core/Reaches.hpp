#pragma once

// A low layer that reaches up: what the layer check must refuse.
#include "engine/display/Shown.hpp"
