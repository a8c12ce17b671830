#pragma once
#include <exception>
#include <string>

// The base class of the errors the program shows to the user.
class Exception : public std::exception
{
  public:
    explicit Exception(std::string message);

    const std::string &Message() const { return message; }
    const char *what() const noexcept override;

  private:
    std::string message;
};
