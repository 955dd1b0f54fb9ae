#include "GameHarness.h"
