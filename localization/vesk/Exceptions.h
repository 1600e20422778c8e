// The exceptions of the component framework.
#pragma once

#include "localization/vesk/String.h"

#include <exception>
#include <memory>

namespace vesk {

class Exception : public std::exception {
public:
    Exception(const char* file, int line, const wstring_t& message, const Exception* inner = nullptr);
    Exception(const Exception& other);

    virtual wstring_t Description() const { return message_; }
    [[noreturn]] virtual void Raise() const = 0;
    virtual std::unique_ptr<Exception> Clone() const = 0;

private:
    const char* file_;
    int line_;
    wstring_t message_;
    std::unique_ptr<Exception> inner_;
};

/// Raises and clones an exception as a `Self`.
template <class Self, class Base>
class ExceptionBase : public Base {
public:
    using Base::Base;

    [[noreturn]] void Raise() const override { throw static_cast<const Self&>(*this); }
    std::unique_ptr<Exception> Clone() const override
    {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

class ResultCodeException : public ExceptionBase<ResultCodeException, Exception> {
public:
    ResultCodeException(const char* file, int line, const wstring_t& message, result_t result)
        : ExceptionBase(file, line, message), result_(result)
    {
    }

    const char* what() const noexcept override { return "ResultCodeException"; }
    wstring_t Description() const override;
    result_t Result() const { return result_; }

private:
    result_t result_;
};

/// A call into the framework returned a failure.
class InvalidResultException : public ResultCodeException {
public:
    using ResultCodeException::ResultCodeException;

    const char* what() const noexcept override { return "InvalidResultException"; }
};

} // namespace vesk
