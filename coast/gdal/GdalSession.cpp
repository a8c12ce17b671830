#include "GdalSession.h"

#include <cpl_conv.h>
#include <cpl_error.h>
#include <gdal.h>
#include <mutex>

namespace {

void CPL_STDCALL KeepMessage(CPLErr kind, CPLErrorNum, const char *message)
{
    auto *messages = static_cast<GdalMessages *>(CPLGetErrorHandlerUserData());
    if (messages)
        messages->take(kind >= CE_Failure, message);
}

void CPL_STDCALL Quiet(CPLErr, CPLErrorNum, const char *) {}

} // namespace

void StartGdal()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Messages outside a GdalMessages scope (driver registration) are dropped, not printed.
        CPLSetErrorHandler(Quiet);
        GDALAllRegister();
    });
}

GdalMessages::GdalMessages()
{
    CPLPushErrorHandlerEx(KeepMessage, this);
}

GdalMessages::~GdalMessages()
{
    CPLPopErrorHandler();
}

void GdalMessages::take(bool isFailure, const char *message)
{
    if (!isFailure || !firstFailure.empty() || !message)
        return;
    firstFailure = message;
    for (char &c : firstFailure)
        if (c == '\n' || c == '\r' || c == '\t')
            c = ' ';
    while (!firstFailure.empty() && firstFailure.back() == ' ')
        firstFailure.pop_back();
}
