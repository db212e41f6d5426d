#include "base/Event.h"

#include <algorithm>

namespace pw {

void HandlerList::Add(Handler handler) {
    std::vector<Handler> next = Living();
    next.push_back(std::move(handler));
    m_handlers = std::make_shared<std::vector<Handler>>(std::move(next));
}

void HandlerList::RemoveLast(Lifetime receiver, MethodId method) {
    std::vector<Handler> next = Living();
    const auto last = std::find_if(next.rbegin(), next.rend(), [&](const Handler& handler) {
        return handler.receiver == receiver && handler.method == method;
    });
    if (last != next.rend()) {
        next.erase(std::next(last).base());
        m_handlers = std::make_shared<std::vector<Handler>>(std::move(next));
    }
}

void HandlerList::RemoveAll(Lifetime receiver) {
    std::vector<Handler> next = Living();
    std::erase_if(next, [&](const Handler& handler) { return handler.receiver == receiver; });
    m_handlers = std::make_shared<std::vector<Handler>>(std::move(next));
}

bool HandlerList::HasLiving() const {
    return m_handlers && std::ranges::any_of(*m_handlers, &Lifetime::IsAlive, &Handler::receiver);
}

std::shared_ptr<const std::vector<HandlerList::Handler>> HandlerList::Snapshot() const {
    return Statics::IsTearingDown() ? nullptr : m_handlers;
}

std::vector<HandlerList::Handler> HandlerList::Living() const {
    std::vector<Handler> living;
    if (m_handlers) {
        living.reserve(m_handlers->size() + 1);
        std::ranges::copy_if(*m_handlers, std::back_inserter(living), &Lifetime::IsAlive, &Handler::receiver);
    }
    return living;
}

} // namespace pw
