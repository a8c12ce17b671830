/*
 * An exception that owns its text; the pointer from what() lasts no longer than the exception.
 */
#include "Exception.h"

#include <utility>

Exception::Exception(std::string message) : message(std::move(message)) {}

const char *Exception::what() const noexcept
{
    return message.c_str();
}
