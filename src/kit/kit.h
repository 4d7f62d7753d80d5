#pragma once

// The whole kit, for the files that build templates. docs/kit.md is its catalogue.

#include "engine/ui/canvas_group.h"
#include "kit/back_key.h"
#include "kit/buttons.h"
#include "kit/canvases.h"
#include "kit/controls.h"
#include "kit/dialog.h"
#include "kit/effects.h"
#include "kit/frames.h"
#include "kit/labels.h"
#include "kit/meters.h"
#include "kit/panels.h"
#include "kit/pictures.h"
#include "kit/plain.h"
