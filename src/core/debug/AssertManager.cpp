/*
 * Keeps a queue of errors and feeds them to a single reused dialog. Both answers end in
 * HandleClosed, which hides the dialog and asks for the next error.
 */
#include "core/debug/AssertManager.h"

#include "core/utils/Encryption.h"
#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"

#include <fmt/format.h>

namespace pw {

PW_REGISTER(AssertManager);

void AssertManager::HandleError(std::string_view system, std::string_view message) {
    const std::string text = fmt::format("{}\n{}", system, message);
    // The digest covers system and message together, so ignoring a message from one system leaves
    // the same words from another visible.
    m_pendingErrors.push_back({text, Encryption::CalculateMD5Hash(text)});
    CheckForNextAssert();
}

void AssertManager::CheckForNextAssert() {
    // The whole queue is swept, so repeats that were waiting when their digest was ignored go too.
    std::erase_if(m_pendingErrors,
                  [this](const ErrorContainer& error) { return m_ignoreAsserts.contains(error.encrypt); });
    const bool isShowing = m_assertDialog && m_assertDialog->Object().IsActive();
    if (!isShowing && !m_pendingErrors.empty()) {
        ShowAssert(std::move(m_pendingErrors.front()));
        m_pendingErrors.pop_front();
    }
}

void AssertManager::ShowAssert(ErrorContainer error) {
    if (!m_assertDialog) {
        m_assertDialog = Instantiate<AssertDialog>(AssertDialog::PREFAB_NAME);
    }
    m_assertDialog->Object().SetActive(true);
    m_assertDialog->Initialise(std::move(error), {this, &AssertManager::HandleClosed},
                               {this, &AssertManager::HandleIgnored});
}

void AssertManager::HandleClosed() {
    // Hide first, or CheckForNextAssert would still see a dialog showing and leave the queue
    // waiting.
    m_assertDialog->Object().SetActive(false);
    CheckForNextAssert();
}

void AssertManager::HandleIgnored(std::string digest) {
    m_ignoreAsserts.insert(std::move(digest));
    HandleClosed();
}

} // namespace pw
