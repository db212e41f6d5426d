#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace pw {

/// A competitor, who is in the ranking for as long as this component exists. Only adding and setting points re-sorts.
class RankedPlayer : public Component {
public:
    static void Describe(Fields<RankedPlayer>& fields);

    /// Also takes the points back to 0.
    void Init(std::string name, bool isLocalPlayer);
    /// The competitor's, and not the object's.
    const std::string& GetName() const { return m_name; }
    void ChangeName(std::string name) { m_name = std::move(name); }
    bool IsLocalPlayer() const { return m_isLocalPlayer; }

    int Points() const { return m_points; }
    void AddPoints(int points) { SetPoints(m_points + points); }
    void SetPoints(int points);
    void Reset() { m_points = 0; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    int m_points = 0;
    std::string m_name;
    bool m_isLocalPlayer = false;
};

} // namespace pw
