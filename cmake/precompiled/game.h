// What most files of the game include.
#include "engine.h"

#include "engine/scene/template.h"
#include "engine/scene/waits.h"
#include "runtime/date_time.h"
#include "runtime/format.h"
#include "runtime/json_record.h"
