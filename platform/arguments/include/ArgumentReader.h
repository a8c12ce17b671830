#pragma once
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Reads a command line one argument at a time against a table of options: the window's and every
// command's of swellchart-cli alike. An argument that starts with a dash and is more than the dash
// is an option: "--name value", "--name=value", or "-name" where the option takes one dash; a
// valued option takes the next argument as its value, whatever it looks like. "--" ends the
// options, and "-" alone is a plain argument. Each mistake comes back as an item of its own: how
// it is told, and whether reading goes on past it, is the caller's to say.

// How an option may be written.
enum class OptionDashes
{
    Two,     // --name
    One,     // -name
    OneOrTwo // either
};

struct ArgumentOption
{
    std::string name; // without dashes
    bool takesValue = false;
    OptionDashes dashes = OptionDashes::OneOrTwo;
    // With two dashes, more dashes still name it ("---name"), as the coast options' own lookup
    // reads a name.
    bool moreDashes = false;
};

struct ArgumentItem
{
    enum class Kind
    {
        Option,       // one of the table's: option, and value if it takes one
        Plain,        // not an option: the argument is the value
        Unknown,      // an option none of the table's
        MissingValue, // a valued option last, with no value after it
        ValueForFlag, // "--name=value" for an option that takes none
    };

    Kind kind = Kind::Plain;
    std::size_t option = 0; // the table's row, but for Plain and Unknown
    std::string argument;   // as given
    std::string spelled;    // as given up to any '=': "--height", "-h"
    std::string name;       // spelled without its dashes
    std::string value;
};

class ArgumentReader
{
  public:
    // Both are kept by reference: they must outlive the reader.
    ArgumentReader(std::span<const ArgumentOption> options, std::span<const std::string> arguments);

    // The next item, or nothing once the arguments are all read.
    std::optional<ArgumentItem> Next();

  private:
    std::optional<std::size_t> Find(std::size_t dashes, const std::string &name) const;

    std::span<const ArgumentOption> options_;
    std::span<const std::string> arguments_;
    std::size_t next_ = 0;
    bool optionsEnded_ = false;
};

// Every item of a command line, in order.
std::vector<ArgumentItem> ReadArguments(std::span<const ArgumentOption> options,
                                        std::span<const std::string> arguments);
