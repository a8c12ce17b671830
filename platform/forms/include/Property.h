#pragma once
#include <functional>
#include <utility>

// A member that reads and writes like a field but goes through its owner's getter and setter,
// so `Edit->Text = "185"` updates the control on screen.
template <class T> class Property
{
  public:
    Property(std::function<T()> get, std::function<void(const T &)> set)
        : get(std::move(get)), set(std::move(set))
    {
    }
    Property(const Property &) = delete;

    operator T() const { return get(); }

    Property &operator=(const T &value)
    {
        set(value);
        return *this;
    }
    Property &operator=(const Property &other) { return *this = other.get(); }

  private:
    std::function<T()> get;
    std::function<void(const T &)> set;
};
