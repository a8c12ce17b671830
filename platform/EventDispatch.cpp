#include "EventDispatch.h"

#include "Exception.h"
#include "TApplication.h"

void RaiseEvent(const TNotifyEvent &handler, TObject *sender) noexcept
{
    if (!handler)
        return;
    try {
        handler(sender);
    } catch (const std::exception &error) {
        Application->ShowException(error);
    } catch (...) {
        Application->ShowException(Exception("An unknown error occurred"));
    }
}
