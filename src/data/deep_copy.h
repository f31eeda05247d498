#pragma once
// An independent deep copy of plain data: lists, records, texts, numbers, and
// records held through shared pointers (which a plain copy would share).
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

namespace tg {

struct DeepCopyUtil {
    template <class T>
    static T clone(const T& value)
    {
        return value;  // values (texts, numbers, plain records) copy deeply already
    }

    template <class T>
    static std::shared_ptr<T> clone(const std::shared_ptr<T>& p)
    {
        return p ? std::make_shared<std::remove_const_t<T>>(clone(*p)) : nullptr;
    }

    template <class T, class A>
    static std::vector<T, A> clone(const std::vector<T, A>& list)
    {
        std::vector<T, A> out;
        out.reserve(list.size());
        for (const T& item : list) out.push_back(clone(item));
        return out;
    }

    template <class K, class V, class C, class A>
    static std::map<K, V, C, A> clone(const std::map<K, V, C, A>& m)
    {
        std::map<K, V, C, A> out;
        for (const auto& [k, v] : m) out.emplace(k, clone(v));
        return out;
    }
};

} // namespace tg
