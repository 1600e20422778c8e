// Carries an exception around Windows. One that crosses a window procedure ends a 32-bit process, so every callback
// catches, and the innermost running scope throws the failure again once Windows has returned.
#pragma once

#include <exception>
#include <functional>

class FailureScope {
public:
    /// Runs `work`, then throws the first failure caught meanwhile. `abandon` is called when that one is caught.
    static void Run(const std::function<void()>& work, const std::function<void()>& abandon = {});

    /// False when no scope is running: the failure is then still the caller's.
    static bool Hold(const std::exception_ptr& failure);

    /// For a callback that only runs inside a scope.
    static void Catch(const std::function<void()>& work) noexcept;

private:
    explicit FailureScope(const std::function<void()>& abandon);
    ~FailureScope();

    FailureScope* outer_;
    const std::function<void()>& abandon_;
    std::exception_ptr failure_;
};
