#include "ErrorBoxText.h"

std::string ErrorBoxText(const std::string &message)
{
    // Bytes compare unsigned: the last byte of a multi-byte UTF-8 character is above '.', just as
    // an accented letter of a one-byte character set is.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + '.';
    return message;
}
