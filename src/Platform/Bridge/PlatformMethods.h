// A platform class made of a table of static methods, each with the kinds of its arguments. The table is filled
// before the class is registered and only read afterwards, so calls may come from any thread.
//
//   auto log = std::make_shared<PlatformMethods>();
//   log->Define<bool>("setEnabled", [](bool enabled) { ... });
#pragma once

#include "Platform/Bridge/PlatformClasses.h"

#include <functional>
#include <tuple>
#include <utility>

namespace Quorvane::Platform {

class PlatformMethods final : public IPlatformClass {
public:
    /// `function` takes the arguments as `Kinds` and returns nothing or one of the kinds of a PlatformValue.
    template <class... Kinds, class Function>
    PlatformMethods& Define(std::string name, Function function) {
        _methods.emplace(name, [name, function = std::move(function)](PlatformArguments arguments) {
            if (!Fits<Kinds...>(arguments, std::index_sequence_for<Kinds...>()))
                throw PlatformError("NoSuchMethodError", name + " takes other arguments");
            return Call<Kinds...>(function, arguments, std::index_sequence_for<Kinds...>());
        });
        return *this;
    }

    PlatformValue CallStatic(const std::string& method, PlatformArguments arguments) override {
        const auto found = _methods.find(method);
        if (found == _methods.end())
            throw PlatformError("NoSuchMethodError", method);
        return found->second(arguments);
    }

private:
    template <class... Kinds, std::size_t... Index>
    static bool Fits(PlatformArguments arguments, std::index_sequence<Index...>) {
        return arguments.size() == sizeof...(Kinds) && (std::holds_alternative<Kinds>(arguments[Index]) && ...);
    }

    template <class... Kinds, class Function, std::size_t... Index>
    static PlatformValue Call(const Function& function, PlatformArguments arguments, std::index_sequence<Index...>) {
        if constexpr (std::is_void_v<std::invoke_result_t<const Function&, const Kinds&...>>) {
            function(std::get<Kinds>(arguments[Index])...);
            return {};
        } else {
            return function(std::get<Kinds>(arguments[Index])...);
        }
    }

    std::map<std::string, std::function<PlatformValue(PlatformArguments)>, std::less<>> _methods;
};

} // namespace Quorvane::Platform
