#include "base/Event.h"

#include <algorithm>

namespace pw {
namespace {

std::vector<HandlerList::Handler> LivingIn(const std::vector<HandlerList::Handler>* handlers) {
    std::vector<HandlerList::Handler> living;
    if (handlers) {
        living.reserve(handlers->size() + 1);
        std::ranges::copy_if(*handlers, std::back_inserter(living), &Lifetime::IsAlive, &HandlerList::Handler::receiver);
    }
    return living;
}

} // namespace

template <class Edit>
void HandlerList::Change(Edit edit) {
    List current = m_handlers.load();
    while (true) {
        std::vector<Handler> next = LivingIn(current.get());
        if (!edit(next)) {
            return;
        }
        // On failure the exchange reloads the list that won, and the edit is made again on that one.
        if (m_handlers.compare_exchange_weak(current, std::make_shared<const std::vector<Handler>>(std::move(next)))) {
            return;
        }
    }
}

void HandlerList::Add(Handler handler) {
    Change([&](std::vector<Handler>& next) {
        next.push_back(handler);
        return true;
    });
}

void HandlerList::RemoveLast(Lifetime receiver, MethodId method) {
    Change([&](std::vector<Handler>& next) {
        const auto last = std::find_if(next.rbegin(), next.rend(), [&](const Handler& handler) {
            return handler.receiver == receiver && handler.method == method;
        });
        if (last == next.rend()) {
            return false;
        }
        next.erase(std::next(last).base());
        return true;
    });
}

void HandlerList::RemoveAll(Lifetime receiver) {
    Change([&](std::vector<Handler>& next) {
        std::erase_if(next, [&](const Handler& handler) { return handler.receiver == receiver; });
        return true;
    });
}

bool HandlerList::HasLiving() const {
    const List handlers = m_handlers.load();
    return handlers && std::ranges::any_of(*handlers, &Lifetime::IsAlive, &Handler::receiver);
}

std::shared_ptr<const std::vector<HandlerList::Handler>> HandlerList::Snapshot() const {
    return Statics::IsTearingDown() ? nullptr : m_handlers.load();
}

} // namespace pw
