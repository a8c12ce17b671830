#pragma once
#include <charconv>
#include <string>

// The shortest text that reads back as exactly the same double.
inline std::string ShortestText(double value)
{
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}
