#pragma once

#include <concepts>
#include <memory>
#include <typeindex>
#include <variant>

namespace pw {

class BaseSchema;
class ClosedSchema;
class OpenSchema;

/// The way to analytics. The analytics manager overrides the virtual half; without one, events go nowhere.
/// An open event is held either as the only one of its class, or under a key.
class AnalyticsAccess {
public:
    static constexpr int NO_KEY = -1;

    virtual ~AnalyticsAccess() = default;

    template <std::derived_from<ClosedSchema> T>
    void AddEvent(const T& event) {
        AddInstantEvent(event);
    }

    template <std::derived_from<OpenSchema> T>
    void AddEvent(T event) {
        AddOpenEvent(std::make_shared<T>(std::move(event)));
    }

    /// The debug forms add the event only while the settings ask for it.
    template <std::derived_from<OpenSchema> T>
    void AddDebugEvent(T event) {
        AddOpenDebugEvent(std::make_shared<T>(std::move(event)));
    }

    template <std::derived_from<OpenSchema> T>
    int AddEventWithKey(T event) {
        return AddOpenEventWithKey(std::make_shared<T>(std::move(event)));
    }

    template <std::derived_from<OpenSchema> T>
    int AddDebugEventWithKey(T event) {
        return AddOpenDebugEventWithKey(std::make_shared<T>(std::move(event)));
    }

    /// The open event, which is made if there is none.
    template <class T>
    std::shared_ptr<T> GetOrJoinEvent() {
        return GetOrJoin<T>(typeid(T));
    }

    template <class T>
    std::shared_ptr<T> GetOrJoinEventWithKey(int key) {
        return GetOrJoin<T>(key);
    }

    /// Sends the event, if it is open.
    template <class T>
    void CloseEvent() {
        Close<T>(typeid(T));
    }

    template <class T>
    void CloseEventWithKey(int key) {
        Close<T>(key);
    }

    virtual void FlushSession() {}

protected:
    using OpenEvent = std::shared_ptr<OpenSchema>;
    /// Where an open event is held: by its class, or by its key.
    using Slot = std::variant<std::type_index, int>;

    virtual void AddInstantEvent(const BaseSchema& /*event*/) {}
    virtual void AddOpenEvent(const OpenEvent& /*event*/) {}
    virtual void AddOpenDebugEvent(const OpenEvent& /*event*/) {}
    virtual int AddOpenEventWithKey(const OpenEvent& /*event*/) { return NO_KEY; }
    virtual int AddOpenDebugEventWithKey(const OpenEvent& /*event*/) { return NO_KEY; }
    virtual OpenEvent GetOpenEvent(Slot /*slot*/) const { return nullptr; }
    /// Puts the event there, in place of any other, and leaves its join id alone.
    virtual void JoinOpenEvent(Slot /*slot*/, const OpenEvent& /*event*/) {}
    /// Called only for a slot that holds an event.
    virtual void CloseOpenEvent(Slot /*slot*/) {}

private:
    template <class T>
    std::shared_ptr<T> GetOrJoin(Slot slot) {
        std::shared_ptr<T> event = std::dynamic_pointer_cast<T>(GetOpenEvent(slot));
        if (!event) {
            event = std::make_shared<T>();
            JoinOpenEvent(slot, event);
        }
        return event;
    }

    template <class T>
    void Close(Slot slot) {
        if (std::dynamic_pointer_cast<T>(GetOpenEvent(slot))) {
            CloseOpenEvent(slot);
        }
    }
};

} // namespace pw
