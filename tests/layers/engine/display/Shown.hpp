#pragma once

#include "engine/core/Reaches.hpp"
