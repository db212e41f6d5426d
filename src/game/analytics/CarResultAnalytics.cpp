/*
 * Gathers what happens to a car into one event. Showing a driver opens it, button presses fill it
 * in, and a let-go on patrol or a press in an interrogation sends it. A tally carries the choices
 * between presses and is cleared after each send, so that the next car starts from zero.
 */
#include "game/analytics/CarResultAnalytics.h"

#include "base/EnumNames.h"
#include "base/text/Strings.h"
#include "engine/fields/Fields.h"
#include "game/common/GameplayEvents.h"
#include "game/common/Tuning.h"
#include "game/patrol/drivers/Driver.h"

namespace pw {

PW_REGISTER(CarResultAnalytics);

void CarResultAnalytics::OnCreate() {
    GameplayEvents::ShowDriverInfoEvent.Add(this, &CarResultAnalytics::OnDriverShown);
    GameplayEvents::UIButtonPressEvent.Add(this, &CarResultAnalytics::OnButtonPress);
    GameplayEvents::CarOverridden.Add(this, [this] { m_tally.forcedDriver = true; });
}

void CarResultAnalytics::OnDriverShown(const std::shared_ptr<Driver>& driver) {
    const auto event = m_event.Open();
    event->SetStringParam(0, driver->analyticsName);
    event->SetIntParam(2, CurrentLevel());
}

void CarResultAnalytics::OnButtonPress(PlayerChoice choice, MinigameType type) {
    const auto event = m_event.Fetch();
    if (type == MinigameType::INTERROGATION) {
        event->SetStringParam(2, Strings::ToLower(EnumName(choice)));
        Send(*event);
    } else if (type == MinigameType::PATROL && m_tally.scanChoice == PlayerChoice::NONE) {
        OnFirstChoice(choice, *event);
    } else if (type == MinigameType::PATROL) {
        OnLaterChoice(choice, *event);
    }
}

void CarResultAnalytics::OnFirstChoice(PlayerChoice choice, GenericEvent& event) {
    // Once this is no longer NONE, the next patrol press goes to OnLaterChoice. The first press
    // itself is not counted: RAM followed by RAM reports a ram count of 1.
    m_tally.scanChoice = choice;
    event.SetStringParam(1, choice == PlayerChoice::PA ? "follow" : Strings::ToLower(EnumName(choice)));
    if (choice == PlayerChoice::LET_GO) {
        // A car let go at once has no interrogation verdict, so the slot gets a fixed word and the
        // event goes out here.
        event.SetStringParam(2, NOT_USED_ANALYTIC);
        Send(event);
    }
}

void CarResultAnalytics::OnLaterChoice(PlayerChoice choice, GenericEvent& event) {
    if (choice == PlayerChoice::RAM) {
        ++m_tally.ramCount;
    } else if (choice == PlayerChoice::PA) {
        ++m_tally.paCount;
    } else if (choice == PlayerChoice::LET_GO) {
        ++m_tally.letGoCount;
        event.SetStringParam(1, "following_let_go");
        Send(event);
    }
}

void CarResultAnalytics::Send(GenericEvent& event) {
    // Tells a let-go after an earlier choice from one made at once: the latter never raises the
    // count, so it reports false.
    event.SetBoolParam(0, m_tally.letGoCount == 1);
    event.SetBoolParam(1, m_tally.forcedDriver);
    event.SetIntParam(0, m_tally.paCount);
    event.SetIntParam(1, m_tally.ramCount);
    m_event.Send();
    // Has to come last, since the parameters above are read from the tally.
    Reset();
}

} // namespace pw
