#pragma once

#include <exception>

namespace pw {

class Component;

void ReportFault(const Component& component, const std::exception& fault);

/// Runs code on behalf of a component. What it throws is logged with the object's path, and goes no further.
template <class Function>
void Guard(const Component& component, Function&& function) {
    try {
        function();
    } catch (const std::exception& fault) {
        ReportFault(component, fault);
    }
}

} // namespace pw
