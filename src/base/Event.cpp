#include "base/Event.h"

#include <algorithm>

// A list lives as long as it is current or held. The count of references in it cannot be raised safely by a reader
// that has only just read its address, since a change may free the list in between. So a reader first counts itself
// in the top bits of the word that holds the address, in the same step as it reads it; then it takes a reference, and
// takes its count back out of the word. A change that replaces the list moves the count in the word into the list's
// references, and the reader that then finds another address gives that one back to the list instead.

namespace pw {
namespace {

static_assert(sizeof(std::uintptr_t) == 8, "addresses are taken to have 48 bits");

constexpr int COUNT_SHIFT = 48;
constexpr std::uintptr_t ONE_READER = std::uintptr_t{1} << COUNT_SHIFT;
constexpr std::uintptr_t ADDRESS_BITS = ONE_READER - 1;

std::int64_t ReadersIn(std::uintptr_t word) {
    return static_cast<std::int64_t>(word >> COUNT_SHIFT);
}

std::vector<HandlerList::Handler> LivingIn(const std::vector<HandlerList::Handler>* handlers) {
    std::vector<HandlerList::Handler> living;
    if (handlers) {
        living.reserve(handlers->size() + 1);
        std::ranges::copy_if(*handlers, std::back_inserter(living), &Lifetime::IsAlive,
                             &HandlerList::Handler::receiver);
    }
    return living;
}

} // namespace

struct HandlerList::Node {
    explicit Node(std::vector<Handler> list) : handlers(std::move(list)) {}

    mutable std::atomic<std::int64_t> references = 1; // the event's own, until the list is replaced
    const std::vector<Handler> handlers;
};

HandlerList::View::~View() {
    Release(m_node);
}

const std::vector<HandlerList::Handler>& HandlerList::View::operator*() const {
    return m_node->handlers;
}

HandlerList::HandlerList(const HandlerList& other) {
    View view = other.Hold();
    m_word.store(reinterpret_cast<std::uintptr_t>(std::exchange(view.m_node, nullptr)));
}

HandlerList& HandlerList::operator=(const HandlerList& other) {
    if (this != &other) {
        View view = other.Hold();
        const std::uintptr_t old =
            m_word.exchange(reinterpret_cast<std::uintptr_t>(std::exchange(view.m_node, nullptr)));
        Release(reinterpret_cast<const Node*>(old & ADDRESS_BITS), 1 - ReadersIn(old));
    }
    return *this;
}

HandlerList::~HandlerList() {
    Release(reinterpret_cast<const Node*>(m_word.load() & ADDRESS_BITS));
}

void HandlerList::Release(const Node* node, std::int64_t references) {
    if (node && node->references.fetch_sub(references) == references) {
        delete node;
    }
}

HandlerList::View HandlerList::Hold() const {
    const std::uintptr_t word = m_word.fetch_add(ONE_READER);
    const auto* node = reinterpret_cast<const Node*>(word & ADDRESS_BITS);
    if (node) {
        node->references.fetch_add(1);
    }
    std::uintptr_t current = word + ONE_READER;
    while (true) {
        if ((current & ADDRESS_BITS) != (word & ADDRESS_BITS)) {
            Release(node); // the change that replaced it counted this reader in its references
            break;
        }
        if (m_word.compare_exchange_weak(current, current - ONE_READER)) {
            break;
        }
    }
    return View(node);
}

bool HandlerList::Replace(const Node* expected, Node* next) {
    std::uintptr_t current = m_word.load();
    while (reinterpret_cast<const Node*>(current & ADDRESS_BITS) == expected) {
        if (m_word.compare_exchange_weak(current, reinterpret_cast<std::uintptr_t>(next))) {
            // Its readers move into its references, and the event lets go of its own.
            Release(expected, 1 - ReadersIn(current));
            return true;
        }
    }
    return false;
}

template <class Edit>
void HandlerList::Change(Edit edit) {
    while (true) {
        const View current = Hold();
        std::vector<Handler> next = LivingIn(current ? &*current : nullptr);
        if (!edit(next)) {
            return;
        }
        auto node = std::make_unique<Node>(std::move(next));
        if (Replace(current.m_node, node.get())) {
            node.release();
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
    const View handlers = Hold();
    return handlers && std::ranges::any_of(*handlers, &Lifetime::IsAlive, &Handler::receiver);
}

HandlerList::View HandlerList::Snapshot() const {
    return Statics::IsTearingDown() ? View() : Hold();
}

} // namespace pw
