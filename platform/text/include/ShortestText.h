#pragma once
#include <charconv>
#include <string>

// The shortest text that reads back as exactly the same double.
inline std::string ShortestText(double value)
{
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// The same text added to the end of text, with no string of its own: for long rows of numbers.
inline void AppendShortestText(std::string &text, double value)
{
    char number[32];
    text.append(number, std::to_chars(number, number + sizeof number, value).ptr);
}
