#include "game/ui/slidein_powerup_helper.h"

// TODO(runner look): the slide-in itself comes with the in-run screen.
