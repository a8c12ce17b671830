#pragma once
#include "TObject.h"

// Calls an event handler, if one is connected. An exception that escapes it is shown in the
// application's error box and goes no further, so the event loop carries on.
void RaiseEvent(const TNotifyEvent &handler, TObject *sender) noexcept;
