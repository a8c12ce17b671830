#include "ArgumentReader.h"

namespace {

bool Takes(OptionDashes dashes, std::size_t count)
{
    switch (dashes) {
    case OptionDashes::Two:
        return count == 2;
    case OptionDashes::One:
        return count == 1;
    case OptionDashes::OneOrTwo:
        break;
    }
    return true;
}

std::string_view WithoutDashes(std::string_view name)
{
    while (name.starts_with('-'))
        name.remove_prefix(1);
    return name;
}

} // namespace

ArgumentReader::ArgumentReader(std::span<const ArgumentOption> options,
                               std::span<const std::string> arguments)
    : options_(options), arguments_(arguments)
{
}

std::optional<std::size_t> ArgumentReader::Find(std::size_t dashes, const std::string &name) const
{
    for (std::size_t i = 0; i < options_.size(); ++i) {
        const ArgumentOption &option = options_[i];
        if (!Takes(option.dashes, dashes))
            continue;
        if (option.name == name ||
            (option.moreDashes && dashes == 2 && WithoutDashes(name) == option.name))
            return i;
    }
    return std::nullopt;
}

std::optional<ArgumentItem> ArgumentReader::Next()
{
    using Kind = ArgumentItem::Kind;
    while (next_ < arguments_.size()) {
        ArgumentItem item;
        item.argument = arguments_[next_++];
        const std::string &argument = item.argument;
        if (optionsEnded_ || argument.size() < 2 || argument.front() != '-') {
            item.value = argument;
            return item;
        }
        if (argument == "--") {
            optionsEnded_ = true;
            continue;
        }

        const std::size_t dashes = argument.starts_with("--") ? 2 : 1;
        const std::size_t equals = argument.find('=');
        item.spelled = argument.substr(0, equals);
        item.name = item.spelled.substr(dashes);
        const std::optional<std::size_t> found = Find(dashes, item.name);
        if (!found) {
            item.kind = Kind::Unknown;
            return item;
        }
        item.option = *found;
        item.kind = Kind::Option;
        if (!options_[item.option].takesValue) {
            if (equals != std::string::npos)
                item.kind = Kind::ValueForFlag;
        } else if (equals != std::string::npos) {
            item.value = argument.substr(equals + 1);
        } else if (next_ < arguments_.size()) {
            item.value = arguments_[next_++];
        } else {
            item.kind = Kind::MissingValue;
        }
        return item;
    }
    return std::nullopt;
}

std::vector<ArgumentItem> ReadArguments(std::span<const ArgumentOption> options,
                                        std::span<const std::string> arguments)
{
    std::vector<ArgumentItem> items;
    ArgumentReader reader(options, arguments);
    while (std::optional<ArgumentItem> item = reader.Next())
        items.push_back(std::move(*item));
    return items;
}
