#include "game/startup/stack_trace.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"

ENGINE_FIELDS(StackTrace);

void StackTrace::OnDisable() {
    // Hosts with a play mode would pause here as well; this build has none, so the log line is all.
    engine::Log::Info("I was disabled!!", this);
}
