/*
 * Keeps the running scopes as a linked stack: the constructor makes a scope the innermost, the
 * destructor restores the outer one. A callback's exception goes through Catch or Hold into the
 * innermost scope, and Run throws it again once the work has returned.
 */
#include "platform/ui/FailureScope.h"

#include "platform/sdk/Texts.h"

#include <utility>

namespace {

FailureScope* innermost = nullptr;

} // namespace

FailureScope::FailureScope(const std::function<void()>& abandon)
    : outer_(std::exchange(innermost, this)), abandon_(abandon)
{
}

FailureScope::~FailureScope()
{
    innermost = outer_;
    if (failure_)
        QZSTD::ConsumeFailure(failure_); // the work has thrown one of its own
}

void FailureScope::Run(const std::function<void()>& work, const std::function<void()>& abandon)
{
    FailureScope scope(abandon);
    work();
    // The exchange empties the scope, so its destructor does not consume the failure that is being
    // thrown.
    if (scope.failure_)
        std::rethrow_exception(std::exchange(scope.failure_, nullptr));
}

bool FailureScope::Hold(const std::exception_ptr& failure)
{
    if (!innermost)
        return false;
    if (innermost->failure_) {
        QZSTD::ConsumeFailure(failure);
    } else {
        // Stored before abandon runs, so a further failure that abandon causes finds the place
        // taken and is consumed.
        innermost->failure_ = failure;
        if (innermost->abandon_)
            innermost->abandon_();
    }
    return true;
}

void FailureScope::Catch(const std::function<void()>& work) noexcept
{
    try {
        work();
    } catch (...) {
        Hold(std::current_exception());
    }
}
