#include "platform/sdk/Values.h"

#include "platform/sdk/SdkObject.h"

#include <map>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

namespace QZPAR {
namespace {

[[noreturn]] void Fail(int code, const std::wstring& detail, std::source_location at = std::source_location::current())
{
    QZERR_throwError(QZERR::StandardModule, code, "Values", at.line(), nullptr, detail.c_str());
}

template <class T>
InterfaceRef<T> CloneOf(const InterfaceRef<T>& original)
{
    InterfaceRef<T> copy;
    if (original)
        original->Clone(copy.put());
    return copy;
}

template <class T>
T CloneOf(const T& original)
{
    return original;
}

template <class T>
std::vector<InterfaceRef<T>> CloneOf(const std::vector<InterfaceRef<T>>& originals)
{
    std::vector<InterfaceRef<T>> copies;
    copies.reserve(originals.size());
    for (const auto& original : originals)
        copies.push_back(CloneOf(original));
    return copies;
}

template <class Self, class Kind, class Content>
class ValueImpl : public SdkObject<Kind> {
public:
    Value::Types GetType() const override { return Kind::type; }

    void Clone(Value** copy) const override
    {
        InterfaceRef<Self> made(new Self);
        made->content_ = CloneOf(content_);
        *copy = made.detach();
    }

protected:
    Content content_{};
};

template <class Kind, class T = decltype(std::declval<Kind&>().GetValue())>
class NumberImpl final : public ValueImpl<NumberImpl<Kind>, Kind, T> {
public:
    void SetValue(T value) override { this->content_ = value; }
    T GetValue() const override { return this->content_; }
};

class StringImpl final : public ValueImpl<StringImpl, StringValue, std::optional<std::wstring>> {
public:
    void SetValue(const wchar_t* text) override { content_ = text ? std::optional<std::wstring>(text) : std::nullopt; }
    const wchar_t* GetValue() const override { return content_ ? content_->c_str() : nullptr; }
};

class DateImpl final : public ValueImpl<DateImpl, DateValue, std::string> {
public:
    void SetValue(const char* text) override { content_ = text ? text : ""; }
    const char* GetValue() const override { return content_.c_str(); }
};

class BinaryImpl final : public ValueImpl<BinaryImpl, BinaryValue, std::vector<std::byte>> {
public:
    void SetValue(const void* data, std::size_t size) override
    {
        const auto* first = static_cast<const std::byte*>(data);
        content_ = std::vector(first, first + size);
    }

    const void* GetValue() const override { return content_.data(); }
    std::size_t GetSize() const override { return content_.size(); }
};

class ParamsValueImpl final : public ValueImpl<ParamsValueImpl, ParamsValue, InterfaceRef<Params>> {
public:
    void SetValue(Params* params) override { content_ = InterfaceRef<Params>::share(params); }
    Params* GetValue() const override { return content_.get(); }
};

class ArrayImpl final : public ValueImpl<ArrayImpl, ArrayValue, std::vector<InterfaceRef<Value>>> {
public:
    void SetSize(std::size_t size) override { content_.resize(size); }
    std::size_t GetSize() const override { return content_.size(); }
    void SetAt(std::size_t index, Value* value) override
    {
        content_[checked(index)] = InterfaceRef<Value>::share(value);
    }
    Value* PeekAt(std::size_t index) const override { return content_[checked(index)].get(); }
    void GetAt(std::size_t index, Value** value) const override
    {
        *value = InterfaceRef(content_[checked(index)]).detach();
    }

private:
    std::size_t checked(std::size_t index) const
    {
        if (index >= content_.size())
            Fail(QZERR::BadIndex, std::to_wstring(index));
        return index;
    }
};

class ParamsImpl final : public SdkObject<Params> {
public:
    void Clone(Params** copy) const override
    {
        InterfaceRef<ParamsImpl> made(new ParamsImpl);
        for (const auto& [name, value] : values_)
            made->values_.emplace_hint(made->values_.end(), name, CloneOf(value));
        *copy = made.detach();
    }

    void AddValue(const wchar_t* name, Value* value) override
    {
        if (DoesExist(name))
            Fail(QZERR::AlreadyExists, name);
        SetValue(name, value);
    }

    void SetValue(const wchar_t* name, Value* value) override
    {
        if (!value)
            Fail(QZERR::BadArgument, std::wstring(checked(name)));
        values_.insert_or_assign(std::wstring(checked(name)), InterfaceRef<Value>::share(value));
    }

    void GetValue(const wchar_t* name, Value** value) const override
    {
        if (!GetValueNoThrow(name, value))
            Fail(QZERR::NotFound, name);
    }

    bool GetValueNoThrow(const wchar_t* name, Value** value) const override
    {
        const auto found = values_.find(checked(name));
        *value = found == values_.end() ? nullptr : InterfaceRef(found->second).detach();
        return *value != nullptr;
    }

    void GetNames(QZSTD::QVWSTRARR& names) const override
    {
        std::vector<const wchar_t*> texts;
        texts.reserve(values_.size());
        for (const auto& named : values_)
            texts.push_back(named.first.c_str());
        QZSTD_AllocArrayWSTR(texts.data(), texts.size(), names);
    }

    bool DoesExist(const wchar_t* name) const override { return values_.contains(checked(name)); }

private:
    static std::wstring_view checked(const wchar_t* name)
    {
        if (!name)
            Fail(QZERR::BadArgument, L"name");
        return name;
    }

    std::map<std::wstring, InterfaceRef<Value>, std::less<>> values_;
};

class FactoryImpl final : public SdkObject<ValuesFactory> {
public:
    void Create(StringValue** value) override { *value = new StringImpl; }
    void Create(BoolValue** value) override { *value = new NumberImpl<BoolValue>; }
    void Create(IntValue** value) override { *value = new NumberImpl<IntValue>; }
    void Create(LongValue** value) override { *value = new NumberImpl<LongValue>; }
    void Create(DateTimeValue** value) override { *value = new NumberImpl<DateTimeValue>; }
    void Create(DateValue** value) override { *value = new DateImpl; }
    void Create(BinaryValue** value) override { *value = new BinaryImpl; }
    void Create(FloatValue** value) override { *value = new NumberImpl<FloatValue>; }
    void Create(DoubleValue** value) override { *value = new NumberImpl<DoubleValue>; }
    void Create(ParamsValue** value) override { *value = new ParamsValueImpl; }
    void Create(ArrayValue** value) override { *value = new ArrayImpl; }
};

} // namespace

void CreateValue(const binary_wrapper_t& bytes, BinaryValue** value)
{
    InterfaceRef<BinaryValue> made(new BinaryImpl);
    made->SetValue(bytes.data, bytes.size);
    *value = made.detach();
}

} // namespace QZPAR

void QZPAR_CreateValuesFactory(QZPAR::ValuesFactory** factory)
{
    *factory = new QZPAR::FactoryImpl;
}

void QZPAR_CreateParams(QZPAR::Params** params)
{
    *params = new QZPAR::ParamsImpl;
}
