#pragma once

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

namespace quorvel::test {

// Sets an environment variable, or unsets it for nullptr, and puts back what was there when it
// goes out of scope, also when a failed assertion ends the test early.
class TScopedEnvironment {
public:
    TScopedEnvironment(const char* name, const char* value) : Name(name) {
        if (const char* old = std::getenv(name)) {
            Old = old;
        }
        Set(value);
    }
    ~TScopedEnvironment() { Set(Old ? Old->c_str() : nullptr); }
    TScopedEnvironment(const TScopedEnvironment&) = delete;
    TScopedEnvironment& operator=(const TScopedEnvironment&) = delete;

private:
    void Set(const char* value) {
        if (value != nullptr) {
            setenv(Name.c_str(), value, 1);
        } else {
            unsetenv(Name.c_str());
        }
    }

    std::string Name;
    std::optional<std::string> Old;
};

// Sets the process's C locale for every category and puts the old one back at the end of scope.
class TScopedLocale {
public:
    explicit TScopedLocale(const char* locale) : Old(std::setlocale(LC_ALL, nullptr)) {
        Applied = std::setlocale(LC_ALL, locale) != nullptr;
    }
    ~TScopedLocale() { std::setlocale(LC_ALL, Old.c_str()); }
    TScopedLocale(const TScopedLocale&) = delete;
    TScopedLocale& operator=(const TScopedLocale&) = delete;

    bool Applied = false;

private:
    std::string Old;
};

} // namespace quorvel::test
