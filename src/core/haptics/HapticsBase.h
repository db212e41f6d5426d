#pragma once

namespace pw {

enum class HapticType { SELECTION, LIGHT, MEDIUM, HEAVY, NOTIFICATION, SUCCESS, WARNING, FAIL };

/// How one kind of device vibrates.
class HapticsBase {
public:
    virtual ~HapticsBase() = default;
    virtual bool IsSupported() const = 0;
    virtual void Trigger(HapticType type) = 0;
};

} // namespace pw
