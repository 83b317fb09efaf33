#pragma once

#include <string>

namespace engine {

/// A static Java method that takes one string.
struct JavaMethod {
    /// Dotted, as in Java source.
    const char* className;
    const char* name;
    const char* signature;
};

/// Calls into the app's Java part. A platform supplies the virtual machine's half.
class Java {
public:
    virtual ~Java() = default;

    [[nodiscard]] virtual bool has(const JavaMethod& method) = 0;
    /// Calls a void or boolean method with a UTF-8 text. A void method answers false, and so does
    /// one that is missing or throws.
    bool call(const JavaMethod& method, const std::string& text);

private:
    virtual bool invoke(const JavaMethod& method, const std::string& text) = 0;
};

Java& java();

}  // namespace engine
