#pragma once
// Badge dots on menu buttons. Declared with what the footer calls; the badges come with the menu models.
#include "engine/core/component.h"

class TipNotification : public engine::Behaviour {
  public:
    // Shows (true) or hides dot `id`; ids outside the dots are ignored.
    virtual void SetTipNotification(int id, bool value);
};
