// What nearly every file above the runtime includes.
#include "standard.h"

#include "engine/scene/scene_object.h"
#include "runtime/event.h"
#include "runtime/exception.h"
#include "runtime/log.h"
#include "runtime/task.h"
