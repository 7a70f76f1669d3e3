/*
 * Writes "Version " followed by the value of ZARVO_VERSION into the Label beside it, once on
 * waking; without a Label it logs an error.
 */
#include "game/ui/build_version_label.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"

ENGINE_FIELDS(BuildVersionLabel);

std::string BuildVersionLabel::Version() {
    return ZARVO_VERSION;
}

void BuildVersionLabel::Awake() {
    auto* label = GetComponent<engine::ui::Label>();
    if (!label) {
        engine::Log::Error("BuildVersionLabel needs a Label on its object", this);
        return;
    }
    label->text = "Version " + Version();
}
