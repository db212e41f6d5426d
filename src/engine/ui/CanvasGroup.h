#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Fades, or takes out of play, its object and everything below it.
class CanvasGroup : public Component {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    float GetAlpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha; }
    /// When off, controls still stop the pointer but do not answer it.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    /// When off, the pointer goes through to whatever is behind.
    bool BlocksPointer() const { return m_blocksPointer; }
    void SetBlocksPointer(bool blocks) { m_blocksPointer = blocks; }

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksPointer = true;
};

} // namespace pw
