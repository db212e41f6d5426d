#pragma once

#include <memory>

namespace pw {

/// A nested server object that its document may lack. Testing it says whether the document holds it. Reading it
/// without a test gives the built-in document's in its place, and when there is none either, a group whose fields
/// all have their defaults, which leaves its feature as it is without settings. That one is shared: never write to it.
template <class T>
class Group {
public:
    Group() = default;
    Group(std::nullptr_t) {}
    Group(std::shared_ptr<T> own) : m_own(std::move(own)) {}

    explicit operator bool() const { return m_own != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const { return *Share(); }

    /// What reading gives, for a reader that keeps it past the document's life.
    const std::shared_ptr<T>& Share() const {
        if (m_own) {
            return m_own;
        }
        return m_builtIn ? m_builtIn : Defaults();
    }

    /// The document's own group, which is made if it is missing.
    T& Ensure() {
        if (!m_own) {
            m_own = std::make_shared<T>();
        }
        return *m_own;
    }

    void FallBackOn(const Group& builtIn) {
        m_builtIn = builtIn.m_own;
        if (m_own && m_builtIn) {
            m_own->FallBackOn(*m_builtIn);
        }
    }

private:
    static const std::shared_ptr<T>& Defaults() {
        static const std::shared_ptr<T> defaults = std::make_shared<T>();
        return defaults;
    }

    std::shared_ptr<T> m_own;
    std::shared_ptr<T> m_builtIn;
};

} // namespace pw
