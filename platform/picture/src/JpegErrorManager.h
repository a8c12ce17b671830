#pragma once
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t first

#include <jpeglib.h>

// libjpeg's own error handler prints and calls exit(); ours jumps back to the caller with the text.
// A function that calls setjmp on Jump must own no objects with destructors, so the jump skips
// nothing.
struct JpegErrorManager
{
    jpeg_error_mgr Base;
    std::jmp_buf Jump;
    char Text[JMSG_LENGTH_MAX];
};

[[noreturn]] inline void JumpOnJpegError(j_common_ptr info)
{
    auto *manager = reinterpret_cast<JpegErrorManager *>(info->err);
    (*info->err->format_message)(info, manager->Text);
    std::longjmp(manager->Jump, 1);
}

// A warning from libjpeg means corrupt data that it would patch over; the picture is either
// intact or refused, so a warning ends the work like an error. Trace messages stay silent.
inline void JumpOnJpegWarning(j_common_ptr info, int level)
{
    if (level < 0)
        JumpOnJpegError(info);
}

inline void PrintNoJpegMessage(j_common_ptr) {}

// Points info's error handling at manager: errors and warnings jump, nothing is printed.
inline jpeg_error_mgr *UseJpegErrorManager(JpegErrorManager &manager)
{
    jpeg_error_mgr *base = jpeg_std_error(&manager.Base);
    manager.Base.error_exit = JumpOnJpegError;
    manager.Base.emit_message = JumpOnJpegWarning;
    manager.Base.output_message = PrintNoJpegMessage;
    manager.Text[0] = '\0';
    return base;
}
