#pragma once

#include "base/json/Json.h"
#include "playtest/Bot.h"

#include <iosfwd>
#include <map>
#include <sstream>

namespace pw {

class Photographer;

/// Reads a policy's name as the command line spells it.
std::optional<Policy> ParsePolicy(std::string_view name);

/// Drives a session by text commands, one a line, and answers each with one line of JSON.
class Script {
public:
    Script(Session& session, Photographer& photographer) : m_session(session), m_photographer(photographer) {}

    /// Until "quit" or the end of the input. False when any command failed.
    bool Run(std::istream& commands, std::ostream& answers);
    /// The answer holds "ok", and "error" when that is false.
    JsonTable Execute(const std::string& line);

private:
    void Frames();
    void Until();
    void ListUi();
    void Tap();
    void Down();
    void Move();
    void Up();
    void Finger();
    void Pinch();
    void Scan();
    void Play();
    void Advert();
    void Network();
    void Clock();
    void Pause() { m_session.App().SetPaused(true); }
    void Resume() { m_session.App().SetPaused(false); }
    void Shot();
    void Render();
    void Progress();
    void Quit() { m_hasQuit = true; }

    /// Fingers are the device's own, in shares of the screen.
    void PlaceFinger(int finger, Vec2 share);
    void LiftFinger(int finger);

    template <class T>
    T Next(std::string_view what);
    std::optional<std::string> NextIfAny();

    Session& m_session;
    Photographer& m_photographer;
    std::istringstream m_words;
    JsonTable m_answer;
    bool m_hasQuit = false;
    static constexpr int FIRST_FINGER = 0;
    static constexpr int SECOND_FINGER = 1;
    /// Those down, in pixels.
    std::map<int, Vec2> m_fingers;
};

} // namespace pw
