#pragma once
#include "files/TextLines.h"

// The built-in 17 x 17 problem shown at start-up.
TTextLines SampleProblem();
