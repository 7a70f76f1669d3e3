/*
 * Guards Init with a flag that is set only once Init has returned.
 */
#include "game/common/init_once_component.h"

void InitOnceComponent::InitIfNeeded() {
    if (_isInitialized) return;
    Init();
    _isInitialized = true;
}
