#include "game/ui/slidein_powerup_helper.h"

// TODO(in-run HUD): the slide-in offers themselves come with the in-run screen.
