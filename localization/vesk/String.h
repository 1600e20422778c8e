// The counted string in which texts cross a module's boundary.
#pragma once

#include "localization/vesk/Object.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string_view>
#include <windows.h>

namespace vesk {

struct BadAllocation : std::bad_alloc {
    const char* what() const noexcept override { return "bad allocation"; }
};

template <class Char>
class basic_string_t {
public:
    using size_type = std::uint32_t;

    basic_string_t() = default;

    /// With no allocator the text lives on the process heap.
    explicit basic_string_t(std::basic_string_view<Char> text, IAllocator* allocator = nullptr) : allocator_(allocator)
    {
        append(text.data(), text.size());
    }

    basic_string_t(const basic_string_t& other) : basic_string_t(other.view(), other.allocator()) {}
    ~basic_string_t() { freeBuffer(); }

    basic_string_t& operator=(const basic_string_t& other)
    {
        if (allocator() != other.allocator()) {
            basic_string_t copy(other);
            freeBuffer();
            allocator_ = copy.allocator_;
            std::ranges::copy(copy.inline_, inline_);
            data_ = copy.data_ == copy.inline_ ? inline_ : std::exchange(copy.data_, copy.inline_);
            size_ = copy.size_;
            capacity_ = copy.capacity_;
        } else if (this != &other) {
            if (other.size_ > size_)
                resize_extra_at(size_, other.size_ - size_);
            std::copy_n(other.data_, other.size_ + 1, data_);
            size_ = other.size_;
        }
        return *this;
    }

    Char* data() { return data_; }
    size_type size() const { return size_; }
    size_type capacity() const { return capacity_; }
    IAllocator* allocator() const { return allocator_.Get(); }
    std::basic_string_view<Char> view() const { return {data_, size_}; }

    void reserve_extra(size_type count) { grow(count, "vesk::basic_string_t::reserve_extra()"); }

    /// Opens a gap of `count` zero characters at `position`.
    void resize_extra_at(size_type position, size_type count)
    {
        grow(count, "vesk::basic_string_t::resize_extra_at");
        std::copy_backward(data_ + position, data_ + size_ + 1, data_ + size_ + 1 + count);
        std::fill_n(data_ + position, count, Char());
        size_ += count;
    }

    void append(const Char* characters, size_type count)
    {
        reserve_extra(count);
        *std::copy_n(characters, count, data_ + size_) = Char();
        size_ += count;
    }

private:
    static constexpr size_type inlineLength = 16 / sizeof(Char);
    static constexpr size_type largestSize = sizeof(Char) == 1 ? 0xFFFFFFFE : 0x7FFFFFFF;

    void grow(size_type count, const char* tooLong)
    {
        if (capacity_ - size_ >= count)
            return;
        if (count >= largestSize - size_)
            throw std::length_error(tooLong);
        const size_type capacity = std::max(size_ + count, capacity_ < largestSize / 2 ? capacity_ * 2 : 0);
        const std::size_t bytes = (std::size_t{capacity} + 1) * sizeof(Char);
        void* buffer = allocator_ ? allocator_->Allocate(bytes) : HeapAlloc(GetProcessHeap(), 0, bytes);
        if (!buffer)
            throw BadAllocation();
        std::copy_n(data_, size_ + 1, static_cast<Char*>(buffer));
        freeBuffer();
        data_ = static_cast<Char*>(buffer);
        capacity_ = capacity;
    }

    void freeBuffer()
    {
        if (data_ == inline_)
            return;
        if (allocator_)
            allocator_->Free(data_);
        else
            HeapFree(GetProcessHeap(), 0, data_);
    }

    Char* data_ = inline_;
    size_type size_ = 0;
    size_type capacity_ = inlineLength - 1;
    ObjectHolder<IAllocator> allocator_;
    Char inline_[inlineLength] = {};
};

using string_t = basic_string_t<char>;
using wstring_t = basic_string_t<wchar_t>;

} // namespace vesk
