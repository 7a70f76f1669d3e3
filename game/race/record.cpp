/*
 * Lists energyMax as a scene field and finds the shared instance through CachedInstance.
 */
#include "game/race/record.h"

#include "engine/scene/fields.h"
#include "game/common/cached_instance.h"

ENGINE_FIELDS(Record, energyMax);

Record* Record::Instance() {
    return CachedInstance<Record>();
}
