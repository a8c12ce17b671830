#pragma once
#include <functional>

// The common base of everything that can send an event.
class TObject
{
  public:
    TObject() = default;
    TObject(const TObject &) = delete;
    TObject &operator=(const TObject &) = delete;
    virtual ~TObject() = default;
};

// A handler that takes the object that raised the event.
using TNotifyEvent = std::function<void(TObject *Sender)>;
